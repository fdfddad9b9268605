/*
 * Judges the running scene once per call of Check(), which goes through the log, the camera, the
 * clocks and the cube and returns a description of the first rule broken. Between calls a watcher
 * on the event recorder keeps the tallies of turns and completions up to date, so the cube check
 * can compare them with the game's own counters. The same watcher marks the blocks as unread,
 * which decides when the costlier comparison of blocks and sticker buffer runs. Grace counters
 * count calls, so Check() has to follow each frame.
 */
#include "tests/soak/SceneInvariants.h"

#include "tests/play/CubeReader.h"

#include "game/camera/CameraRotate.h"
#include "game/flow/DataManager.h"
#include "game/flow/SceneGame.h"
#include "game/flow/TimeCounter.h"
#include "game/ui/PanelComplete.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <exception>
#include <sstream>
#include <vector>

namespace Soak {

namespace {

using Kind = TestSupport::EventKind;

// Beyond this many recorded events or log entries the read ones are dropped.
constexpr std::size_t KEEP_AT_MOST = 4096;

bool Finite(float value) { return std::isfinite(value); }

template <glm::length_t L>
bool Finite(const glm::vec<L, float>& v)
{
    for (glm::length_t i = 0; i < L; ++i) {
        if (!std::isfinite(v[i])) {
            return false;
        }
    }
    return true;
}

bool Finite(const glm::quat& q) { return Finite(glm::vec4(q.x, q.y, q.z, q.w)); }

bool Finite(const glm::mat4& m)
{
    for (int column = 0; column < 4; ++column) {
        if (!Finite(m[column])) {
            return false;
        }
    }
    return true;
}

// Every face shows one colour.
bool Solved(const std::vector<int>& colors, int n)
{
    // The colours lie face after face, n*n to a face, and i - i % perFace is the index of the
    // first sticker on the same face. With n = 3, sticker 13 is compared with sticker 9, where the
    // second face starts. Which colour a face has does not matter, so a solved cube turned as a
    // whole still counts as solved.
    const auto perFace = static_cast<std::size_t>(n * n);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (colors[i] != colors[i - i % perFace]) {
            return false;
        }
    }
    return true;
}

// The first component of that type in the scene, active or not.
template <class T>
const T* Find()
{
    // Null when no object has the component; the checks that use the result are then skipped. The
    // scene has to exist before this is called.
    for (const Engine::SceneObject* object : Engine::Scene::Current()->Objects()) {
        if (const T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Both components are looked up once and kept as plain pointers, so they have to live as long as
// this object.
SceneInvariants::SceneInvariants(PlayTest::PlayDriver& play)
    : play(play), orbit(Find<Glimmet::CameraRotate>()), clock(Find<Glimmet::TimeCounter>())
{
    play.Events().Watch([this](const TestSupport::RecordedEvent& event) {
        // Marked for every kind of event, even those that cannot move a block: an extra reading
        // only costs time, while a missed one would leave solvedShown out of date.
        blocksUnread = true;
        switch (event.kind) {
        case Kind::BlockRotationStart:
            ++layerTurnsThisGame;
            ++layerTurns;
            break;
        // The completion flag is cleared along with the count: a panel seen in the last game would
        // otherwise excuse a solved cube in this one.
        case Kind::GameSceneEntry:
            layerTurnsThisGame = 0;
            completionShownThisGame = false;
            solvedFramesWithoutPanel = 0;
            break;
        case Kind::CubeComplete:
            ++completions;
            break;
        default:
            break;
        }
    });
    // What was logged before the watch began is not held against the scene.
    logRead = play.Log().Entries().size();
    // A game already under way counts from where it is.
    layerTurnsThisGame = play.Objects().dataManager->RotationCount();
}

// The watcher holds this pointer, so it is taken away before the object goes; the next event would
// otherwise call into a destroyed object.
SceneInvariants::~SceneInvariants() { play.Events().Watch(nullptr); }

std::string SceneInvariants::Check()
{
    // The log is read first and on every call, so its read position keeps up even when a later
    // check fails. Once something is broken the remaining checks do not run.
    std::string broken = CheckLog();
    if (broken.empty()) {
        broken = CheckCamera();
    }
    if (broken.empty()) {
        broken = CheckClock();
    }
    if (broken.empty()) {
        broken = CheckCube();
    }
    // The tallies come from the watcher and not from this list, so dropping the events loses no
    // count.
    if (play.Events().Events().size() > KEEP_AT_MOST) {
        play.Events().Clear();
    }
    return broken;
}

std::string SceneInvariants::CheckLog()
{
    const auto& entries = play.Log().Entries();
    std::string thrown;
    // Several exceptions from one frame are joined, one per line. Their text is copied before the
    // log may be cleared below.
    for (; logRead < entries.size(); ++logRead) {
        if (entries[logRead].type == Engine::LogType::Exception) {
            thrown += entries[logRead].text + "\n";
        }
    }
    if (entries.size() > KEEP_AT_MOST) {
        play.Log().Clear();
        // Has to go back with the clearing: a position left at 4097 would skip the next 4097
        // entries.
        logRead = 0;
    }
    return thrown.empty() ? std::string() : "an exception escaped: " + thrown;
}

std::string SceneInvariants::CheckCamera() const
{
    const Glimmet::GameSceneObjects& objects = play.Objects();
    const Engine::Transform& yaw = objects.cameraRig->GetTransform();
    const Engine::Transform& pitch = objects.cameraPitch->GetTransform();
    const Engine::Transform& camera = objects.camera->GetSceneObject().GetTransform();
    if (!Finite(yaw.LocalRotation())) {
        return "the camera rig's yaw is not finite";
    }
    if (!Finite(pitch.LocalRotation())) {
        return "the camera rig's pitch is not finite";
    }
    // The length is checked as well as its parts, since finite parts can still overflow: a
    // coordinate of 1e20 squares to infinity in a float. The finite checks are also what catches
    // NaN, for which distance <= 0 is false.
    const float distance = glm::length(camera.LocalPosition());
    if (!Finite(camera.LocalPosition()) || !Finite(distance) || distance <= 0.0f) {
        return "the camera's distance is not a finite positive length";
    }
    // The matrices also take in the parents' transforms, so they can fail where the local values
    // above are all finite.
    if (!Finite(camera.LocalToWorldMatrix()) || !Finite(objects.camera->ViewMatrix())) {
        return "the camera's transform is not finite";
    }
    if (orbit != nullptr) {
        if (!Finite(orbit->RotationAngle()) || !Finite(orbit->CurrentAngle())) {
            return "the orbit's angles are not finite";
        }
        // x is the pitch, limited both ways; the small slack allows for rounding at the limit
        // itself.
        if (std::abs(orbit->CurrentAngle().x) > Glimmet::CameraRotate::PITCH_LIMIT + 1e-3f) {
            return "the orbit's pitch is beyond its limit";
        }
    }
    return {};
}

std::string SceneInvariants::CheckClock() const
{
    // A frame time of exactly zero passes. NaN needs the finite check, as it is not less than
    // zero.
    if (!Finite(Engine::Time::DeltaTime()) || Engine::Time::DeltaTime() < 0.0f ||
        !std::isfinite(Engine::Time::TimeSinceStart())) {
        std::ostringstream text;
        text << "the frame clock is not finite and forward: frame time " << Engine::Time::DeltaTime()
             << ", time since start " << Engine::Time::TimeSinceStart();
        return text.str();
    }
    if (clock != nullptr) {
        if (!std::isfinite(clock->Timer()) || clock->Timer() < 0.0) {
            return "the game clock reads " + std::to_string(clock->Timer());
        }
    }
    const float clearTime = play.Objects().dataManager->ClearTime();
    if (!Finite(clearTime) || clearTime < 0.0f) {
        return "the stored game time reads " + std::to_string(clearTime);
    }
    return {};
}

std::string SceneInvariants::CheckCube()
{
    const Glimmet::DataManager& data = *play.Objects().dataManager;
    // Compared in every frame, also while a layer moves. The tally grows when a turn starts, so
    // the counter has to have grown by the end of that same frame, not when the turn finishes.
    if (data.RotationCount() != layerTurnsThisGame) {
        return "the move counter shows " + std::to_string(data.RotationCount()) + " after " +
               std::to_string(layerTurnsThisGame) + " layer turns in this game";
    }
    // A layer in motion is not compared with the buffer. The blocks stay marked as unread, so the
    // first frame at rest reads them.
    if (play.AnyTurnAnimating()) {
        solvedFramesWithoutPanel = 0;
        blocksUnread = true;
        return {};
    }
    const Glimmet::Cube& cube = play.SelectedCube();
    // Blocks move in turns and resets, which send events: they are read
    // again after any event, after a turn, and every so often besides.
    if (blocksUnread || &cube != lastCubeRead || ++framesSinceRead >= READ_BLOCKS_AT_LEAST_EVERY) {
#if __cpp_exceptions
        try {
#endif
            // Without exceptions, blocks that cannot be read stop the program.
            const std::vector<int> shown = PlayTest::CubeReader::ShownColors(cube);
            // A mismatch returns before the marks below are updated, so the next call at rest
            // reads the blocks again instead of relying on an old result.
            if (shown != PlayTest::CubeReader::BufferColors(cube.GetColorBuffer())) {
                return "the blocks and the sticker buffer differ";
            }
            solvedShown = Solved(shown, cube.CubeSize());
#if __cpp_exceptions
        } catch (const std::exception& error) {
            return std::string("the blocks cannot be read: ") + error.what();
        }
#endif
        blocksUnread = false;
        lastCubeRead = &cube;
        framesSinceRead = 0;
    }
    // Once seen, the panel counts for the rest of the game, so closing it over the solved cube is
    // no failure.
    completionShownThisGame = completionShownThisGame || play.Objects().panelComplete->IsShown();
    const bool inGame = play.CurrentState() == Glimmet::SceneGame::Instance();
    // A turn that ends while the cube is hidden (the hint panel shows) is
    // judged when the cube shows again.
    if (inGame && !completionShownThisGame && solvedShown && cube.GetSceneObject().IsActiveInHierarchy()) {
        // With a grace of 2, the first two solved frames pass and the third fails. A frame that
        // breaks the condition starts the wait anew.
        if (++solvedFramesWithoutPanel > COMPLETION_GRACE_FRAMES) {
            std::string scramble;
            for (const std::string& move : cube.ShuffleList()) {
                scramble += " " + move;
            }
            return "the cube is solved in a game but the completion panel has not opened (the game's scramble:" +
                   scramble + ", " + std::to_string(layerTurnsThisGame) + " layer turns since)";
        }
    } else {
        solvedFramesWithoutPanel = 0;
    }
    return {};
}

} // namespace Soak
