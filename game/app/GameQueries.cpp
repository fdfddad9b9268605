/*
 * Answers questions about the running game as JSON text. Each handler looks its objects up in the
 * current scene when called and keeps nothing between calls, so queries may come in any order and
 * before the scene exists. The literal null stands for a missing object or an argument that can't
 * be read. Questions about the cube go through SelectedCube, which joins the cube handler with the
 * size in the settings; the event query walks the ring of GameEventLog.
 */
#include "game/app/GameQueries.h"

#include "game/app/GameEventLog.h"
#include "game/camera/CameraAutoRotation.h"
#include "game/camera/CameraRotate.h"
#include "game/cube/model/CPUtility.h"
#include "game/cube/model/FaceFrames.h"
#include "game/cube/model/RotationArgument.h"
#include "game/cube/model/RotationVectorUtility.h"
#include "game/cube/play/Cube.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/cube/play/CubeHandler.h"
#include "game/flow/DataManager.h"
#include "game/flow/SceneGame.h"
#include "game/flow/SceneTitle.h"
#include "game/framework/SceneController.h"
#include "game/input/RotateController.h"

#include "engine/core/NumberText.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/platform/JsonWriter.h"
#include "engine/platform/Probe.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

#include <charconv>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Glimmet {

namespace {

using Engine::Probe;

// Indexed by the sticker's colour value, so the order of the letters must follow the order of the
// colour numbers.
constexpr std::string_view COLOR_LETTERS = "WOYRBG";

std::string Quoted(std::string_view text) { return Probe::Quoted(text); }

// The first component of type T on an object of the current scene that is
// active in the hierarchy; nullptr without one.
template <class T>
const T* Find()
{
    const Engine::Scene* scene = Engine::Scene::Current();
    return scene != nullptr ? scene->FindObjectOfType<T>() : nullptr;
}

// The selected size's cube controller, whether or not it is shown.
const Cube* SelectedCube()
{
    const CubeHandler* handler = Find<CubeHandler>();
    const DataManager* data = Find<DataManager>();
    if (handler == nullptr || data == nullptr) {
        return nullptr;
    }
    // The size setting doubles as the index into the handler's cubes; at() throws if the two ever
    // disagree, instead of reading past the end.
    return handler->cubes.at(static_cast<std::size_t>(data->CubeType())).Get();
}

std::string State(std::string_view)
{
    const auto* controller = Find<Orvane::Scenes::SceneController>();
    const Orvane::Scenes::ISceneState* state = controller != nullptr ? controller->CurrentState() : nullptr;
    // States are told apart by identity, not by type. The null test matters: Find also returns
    // null when no active object has the component, and two nulls would compare equal and report a
    // title that isn't there.
    if (state != nullptr && state == Find<SceneTitle>()) {
        return Quoted("title");
    }
    if (state != nullptr && state == Find<SceneGame>()) {
        return Quoted("game");
    }
    return "null";
}

std::string Stickers(std::string_view)
{
    const Cube* cube = SelectedCube();
    if (cube == nullptr) {
        return "null";
    }
    const ColorBuffer& buffer = cube->GetColorBuffer();
    const int n = buffer.CubeSize();
    std::string letters;
    for (int face = 0; face < ColorBuffer::NumberOfFaces; ++face) {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const int color = buffer(face, x, y);
                // An out-of-range colour becomes a question mark rather than being dropped, so the
                // text keeps its length and a reader can still find a sticker by position: on a
                // size 3 cube, face f, column x, row y is letter 9f + 3y + x.
                letters += color >= 0 && color < static_cast<int>(COLOR_LETTERS.size())
                               ? COLOR_LETTERS[static_cast<std::size_t>(color)]
                               : '?';
            }
        }
    }
    return Quoted(letters);
}

std::string Scramble(std::string_view)
{
    const Cube* cube = SelectedCube();
    if (cube == nullptr) {
        return "null";
    }
    Engine::JsonWriter json;
    json.BeginArray();
    for (const std::string& move : cube->ShuffleList()) {
        json.String(move);
    }
    return json.EndArray().Text();
}

// "x,y" in screen pixels, blanks allowed around either number.
std::optional<glm::vec2> ScreenPoint(std::string_view text)
{
    // Each pass skips blanks, reads one number and skips blanks again; the first pass must then
    // find a comma. " 12 , 34" gives (12, 34), while "12 34" fails at the comma.
    glm::vec2 point{0.0f};
    for (int i = 0; i < 2; ++i) {
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
        const Engine::ParsedNumber number = Engine::ParseNumber(text);
        if (number.length == 0) {
            return std::nullopt;
        }
        point[i] = static_cast<float>(number.value);
        text.remove_prefix(number.length);
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
        if (i == 0) {
            if (text.empty() || text.front() != ',') {
                return std::nullopt;
            }
            text.remove_prefix(1);
        }
    }
    // Anything left after the second number refuses the whole text, so "12,34,5" isn't taken for a
    // point.
    if (!text.empty()) {
        return std::nullopt;
    }
    return point;
}

std::string Hit(std::string_view argument)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    const std::optional<glm::vec2> point = ScreenPoint(argument);
    if (camera == nullptr || !point) {
        return "null";
    }
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(*point), hit) || hit.transform == nullptr) {
        return "null";
    }
    return Quoted(hit.transform->GetSceneObject().Name());
}

// Works out the turn without making it, using the cube model's own axis and layer helpers. The
// result has the same form as a scramble move, so the two can be compared as text.
std::string DragTurn(std::string_view argument)
{
    const std::size_t blank = argument.find(' ');
    const Cube* cube = SelectedCube();
    // Demands exactly one character after the first blank: for a name of length 5, blank is 5 and
    // the whole argument must be 7 long.
    if (cube == nullptr || blank == std::string_view::npos || blank + 2 != argument.size()) {
        return "null";
    }
    const std::string_view name = argument.substr(0, blank);
    const DragDirection direction = RotateController::DirectionOfName(argument.substr(blank + 1));
    if (direction == DragDirection::None) {
        return "null";
    }
    // Must come before the face and position are taken from the name, since those readers are
    // given just names that pass this test.
    if (!CPUtility::IsFaceColliderName(name)) {
        return "null";
    }
    const Face face = CPUtility::GetFace(name);
    const int x = CPUtility::GetPositionX(name);
    const int y = CPUtility::GetPositionY(name);
    const int n = cube->CubeSize();
    // A well-formed name can still belong to a larger cube: position 2 exists at size 3 but not at
    // size 2, where n is 2.
    if (x >= n || y >= n) {
        return "null";
    }
    const RotationVector axis = RotationVectorUtility::GetAxis(face, direction);
    // The last two arguments are the same position counted from the opposite edges; for n = 3 and
    // x = 0 the mirrored value is 2. Which of the four is the layer depends on face and direction.
    const int position = RotationArgument::SelectParameter(face, direction, x, y, n - 1 - x, n - 1 - y);
    // Digits are joined as text, not added: axis 3 and position 1 give "31".
    return Quoted(std::to_string(static_cast<int>(axis)) + std::to_string(position));
}

std::string Turning(std::string_view)
{
    const Cube* cube = SelectedCube();
    const auto* blocks = cube != nullptr ? cube->GetSceneObject().GetComponent<CubeBlocks>() : nullptr;
    if (blocks == nullptr) {
        return "null";
    }
    // Written bare, so the answer is a JSON boolean and not a string.
    return blocks->InBlockRotationAnimation() ? "true" : "false";
}

std::string TouchMode(std::string_view)
{
    const auto* controller = Find<RotateController>();
    if (controller == nullptr) {
        return "null";
    }
    Engine::JsonWriter json;
    json.BeginObject().Key("mode").String(RotateController::ModeName(controller->RotateMode())).Key("pending");
    const RotateController::Mode pending = controller->RotateModeNext();
    // No pending mode is written as null rather than as the name of None, so a reader can test for
    // it directly.
    if (pending != RotateController::Mode::None) {
        json.String(RotateController::ModeName(pending));
    } else {
        json.Null();
    }
    return json.EndObject().Text();
}

// An angle read back from a transform (0 to 360) as a signed one.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

std::string CameraPose(std::string_view)
{
    const auto* orbit = Find<CameraRotate>();
    const auto* spin = Find<CameraAutoRotation>();
    const Engine::Camera* camera = Engine::Camera::Main();
    const Cube* cube = SelectedCube();
    if (orbit == nullptr || camera == nullptr || cube == nullptr) {
        return "null";
    }
    Engine::JsonWriter json;
    json.BeginObject();
    json.Key("yaw").Number(orbit->rotateY->LocalEulerAngles().y);
    json.Key("pitch").Number(Signed(orbit->rotateX->LocalEulerAngles().x));
    json.Key("distance").Number(glm::distance(camera->GetTransform().Position(), cube->GetTransform().Position()));
    // Compared with exactly zero, so even a tiny remaining angle counts as unsettled.
    json.Key("settled").Boolean(orbit->RotationAngle() == glm::vec2(0.0f));
    // A missing spin component reads as false instead of making the whole answer null, unlike the
    // orbit, camera and cube above.
    json.Key("spinning").Boolean(spin != nullptr && spin->IsAutoRotation());
    return json.EndObject().Text();
}

std::string Settings(std::string_view)
{
    const DataManager* data = Find<DataManager>();
    const Cube* cube = SelectedCube();
    if (data == nullptr || cube == nullptr) {
        return "null";
    }
    Engine::JsonWriter json;
    json.BeginObject();
    json.Key("cubeSize").Number(cube->CubeSize());
    json.Key("shuffleCount").Number(data->ShuffleCount());
    json.Key("soundOn").Boolean(data->IsSoundOn());
    json.Key("moves").Number(data->RotationCount());
    json.Key("clearTime").Number(data->ClearTime());
    return json.EndObject().Text();
}

void WriteEvent(Engine::JsonWriter& json, const GameEventLog::Entry& entry)
{
    using Kind = GameEventLog::Kind;
    // The writer is given a double, which holds whole frame numbers exactly up to 2^53.
    json.BeginObject().Key("frame").Number(static_cast<double>(entry.frame)).Key("event");
    switch (entry.kind) {
    case Kind::Drag:
        json.String("drag").Key("collider").String(entry.Collider()).Key("direction");
        // None has to be split off first, because the direction's value is used as an index into
        // the names.
        if (entry.direction != DragDirection::None) {
            // By its detector collider's name: U, D, L or R.
            json.String(RotateController::DIRECTION_NAMES.substr(static_cast<std::size_t>(entry.direction), 1));
        } else {
            json.Null();
        }
        break;
    case Kind::TurnStart:
        json.String("turnStart").Key("axis").Number(static_cast<int>(entry.axis));
        break;
    case Kind::TurnEnd:
        json.String("turnEnd");
        break;
    case Kind::CubeTurn:
        json.String("cubeTurn").Key("face").String(FaceFrames::Name(entry.face));
        break;
    case Kind::Complete:
        json.String("complete");
        break;
    }
    json.EndObject();
}

std::string Events(std::string_view argument)
{
    const GameEventLog* log = Find<GameEventLog>();
    if (log == nullptr) {
        return "null";
    }
    unsigned long long after = 0;
    // On text that isn't a number, or one too large, from_chars leaves after at 0.
    std::from_chars(argument.data(), argument.data() + argument.size(), after);
    Engine::JsonWriter json;
    json.BeginArray();
    for (std::size_t i = 0; i < log->Count(); ++i) {
        const GameEventLog::Entry& entry = log->At(i);
        // The comparison is strict: "120" returns frames from 121 on. An empty argument is tested
        // separately because after is 0 then too, and an event in frame 0 would be lost.
        if (argument.empty() || entry.frame > after) {
            WriteEvent(json, entry);
        }
    }
    return json.EndArray().Text();
}

} // namespace

// Registers plain functions bound to no scene, which lets the program call this before the scene
// is built.
void GameQueries::Register()
{
    Probe::AddQuery("state", State);
    Probe::AddQuery("stickers", Stickers);
    Probe::AddQuery("scramble", Scramble);
    Probe::AddQuery("hit", Hit);
    Probe::AddQuery("dragTurn", DragTurn);
    Probe::AddQuery("turning", Turning);
    Probe::AddQuery("touchMode", TouchMode);
    Probe::AddQuery("camera", CameraPose);
    Probe::AddQuery("settings", Settings);
    Probe::AddQuery("events", Events);
}

} // namespace Glimmet
