// The inspection hook's game queries on the real scene: what an automated
// player reads to play a whole game.

#include "tests/play/FlowDriver.h"
#include "tests/play/PlaySupport.h"

#include "game/app/GameEventLog.h"
#include "game/cube/model/RotationArgument.h"
#include "game/cube/model/RotationVectorUtility.h"
#include "game/cube/play/Cube.h"
#include "game/flow/DataManager.h"
#include "game/scene/FaceColliderBuilder.h"
#include "game/scene/TitleScreenBuilder.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Probe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace PlayTest;
using Engine::Probe;
using Glimmet::CubeType;
using Glimmet::DragDirection;
using Glimmet::Face;

// The raw value of a field of a flat JSON object; empty when it is missing.
std::string Field(const std::string& object, const std::string& name)
{
    const std::string key = "\"" + name + "\":";
    const std::size_t start = object.find(key);
    if (start == std::string::npos) {
        return "";
    }
    const std::size_t from = start + key.size();
    return object.substr(from, object.find_first_of(",}", from) - from);
}

double Number(const std::string& object, const std::string& name) { return std::stod(Field(object, name)); }

// The objects of a JSON array of flat objects.
std::vector<std::string> Elements(const std::string& array)
{
    std::vector<std::string> objects;
    for (std::size_t open = array.find('{'); open != std::string::npos; open = array.find('{', open + 1)) {
        objects.push_back(array.substr(open, array.find('}', open) - open + 1));
    }
    return objects;
}

std::string Frame() { return std::to_string(Engine::Time::FrameCount()); }

class GameQueriesTest : public testing::Test {
protected:
    GameQueriesTest() { Engine::Random::Seed(9); }
    ~GameQueriesTest() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

    static std::string Point(glm::vec2 point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    FlowDriver flow{driver};
};

TEST_F(GameQueriesTest, StateFollowsTheSceneController)
{
    EXPECT_EQ(Probe::Query("state"), "\"title\"");
    flow.Tap("StartButton");
    EXPECT_EQ(Probe::Query("state"), "\"game\"");
}

TEST_F(GameQueriesTest, LabelShownFollowsTheScreens)
{
    struct Case {
        const char* name;
        bool onTitle;
    };
    const Case cases[] = {
        {"GameName", true}, {"ShuffleCount", true}, {"RotationCounter", false}, {"TimeCounter", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Probe::Query("labelShown", c.name), c.onTitle ? "true" : "false") << c.name << " on the title";
    }
    flow.Tap("StartButton");
    for (const Case& c : cases) {
        EXPECT_EQ(Probe::Query("labelShown", c.name), c.onTitle ? "false" : "true") << c.name << " in the game";
    }
    EXPECT_EQ(Probe::Query("labelShown", "NoSuchLabel"), "null");
    EXPECT_EQ(Probe::Query("labelShown", "StartButton"), "null") << "a button, not a label";
}

TEST_F(GameQueriesTest, LabelReadsANamedLabelAndNullForNone)
{
    EXPECT_EQ(Probe::Query("label", "ShuffleCount"), "\"100\"");
    EXPECT_EQ(Probe::Query("label", "GameName"), "\"Glimmet Cube\"");
    EXPECT_EQ(Probe::Query("label", "NoSuchLabel"), "null");
    // A label on a hidden screen still reads.
    EXPECT_EQ(Probe::Query("label", "RotationCounter"), "\"MOVE:0000\"");
}

TEST_F(GameQueriesTest, StickersAndScrambleDescribeTheSelectedCube)
{
    EXPECT_EQ(Probe::Query("stickers"),
              "\"WWWWWWWWWOOOOOOOOOYYYYYYYYYRRRRRRRRRBBBBBBBBBGGGGGGGGG\"");
    EXPECT_EQ(Probe::Query("scramble"), "[]");

    flow.StartGame(CubeType::Cube4X4X4, 3);
    const Glimmet::Cube& cube = driver.SelectedCube();
    const auto& moves = cube.ShuffleList();
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(Probe::Query("scramble"), "[\"" + moves[0] + "\",\"" + moves[1] + "\",\"" + moves[2] + "\"]");

    // DumpBuffer's order: face by face, row y from the bottom, x from the left.
    std::string letters;
    for (int face = 0; face < 6; ++face) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                letters += "WOYRBG"[cube.GetColorBuffer()(face, x, y)];
            }
        }
    }
    EXPECT_EQ(Probe::Query("stickers"), "\"" + letters + "\"");
    EXPECT_EQ(letters.size(), 6u * 16u);
}

TEST_F(GameQueriesTest, HitNamesTheColliderUnderAScreenPointAndNullBesideTheCube)
{
    flow.Tap("StartButton");
    const Engine::Transform& sticker = flow.Touch().Sticker(Face::Front, 1, 2);
    const glm::vec2 point = flow.Touch().ScreenPoint(sticker.Position());
    EXPECT_EQ(Probe::Query("hit", Point(point)), "\"" + sticker.GetSceneObject().Name() + "\"");
    EXPECT_EQ(Probe::Query("hit", Point(TouchDriver::BesideTheCube())), "null");
    EXPECT_EQ(Probe::Query("hit", "not a point"), "null");
}

TEST_F(GameQueriesTest, DragTurnNamesTheTurnTheCubeMakes)
{
    struct Case {
        Face face;
        int x;
        int y;
        DragDirection direction;
        const char* letter;
    };
    const Case cases[] = {
        {Face::Front, 0, 0, DragDirection::Up, "U"},  {Face::Right, 2, 1, DragDirection::Left, "L"},
        {Face::Top, 1, 0, DragDirection::Down, "D"},  {Face::Bottom, 0, 2, DragDirection::Right, "R"},
        {Face::Back, 2, 2, DragDirection::Up, "U"},   {Face::Left, 1, 1, DragDirection::Right, "R"},
    };
    for (const Case& c : cases) {
        const std::string name = Glimmet::FaceColliderBuilder::ColliderName(static_cast<int>(c.face), c.x, c.y);
        const int axis = static_cast<int>(Glimmet::RotationVectorUtility::GetAxis(c.face, c.direction));
        const int position =
            Glimmet::RotationArgument::SelectParameter(c.face, c.direction, c.x, c.y, 2 - c.x, 2 - c.y);
        EXPECT_EQ(Probe::Query("dragTurn", name + " " + c.letter),
                  "\"" + std::to_string(axis) + std::to_string(position) + "\"")
            << name << " " << c.letter;
    }
    EXPECT_EQ(Probe::Query("dragTurn", "Face011"), "null") << "no direction";
    EXPECT_EQ(Probe::Query("dragTurn", "Face011 X"), "null");
    EXPECT_EQ(Probe::Query("dragTurn", "Face099 U"), "null") << "off this cube";
    EXPECT_EQ(Probe::Query("dragTurn", "Block000 U"), "null");
}

// The queries alone are enough to solve a one-move scramble: read the move,
// find a sticker in view whose drag turns the move back, drag it.
TEST_F(GameQueriesTest, TheUndoingDragFoundThroughTheQueriesSolvesTheCube)
{
    flow.StartGame(CubeType::Cube2X2X2, 1);
    const std::string scramble = Probe::Query("scramble");
    ASSERT_EQ(scramble.size(), 6u); // ["ap"]
    const std::string move = scramble.substr(2, 2);
    const std::string undo = std::to_string((move[0] - '0') ^ 1) + move[1];
    const std::optional<Drag> drag = flow.VisibleUndoDrag();
    ASSERT_TRUE(drag.has_value());
    const std::string name = Glimmet::FaceColliderBuilder::ColliderName(static_cast<int>(drag->face), drag->x, drag->y);
    EXPECT_EQ(Probe::Query("dragTurn", name + " " + std::string(1, "UDLR"[static_cast<int>(drag->direction)])),
              "\"" + undo + "\"");
    flow.UndoLastScrambleMove();
    flow.StepUntilCompletePanel();
    EXPECT_EQ(Probe::Query("stickers"), "\"WWWWOOOOYYYYRRRRBBBBGGGG\"");
}

TEST_F(GameQueriesTest, TurningHoldsForTheWholeAnimationOfALayerOrCubeTurn)
{
    flow.Tap("StartButton");
    const int turnFrames = static_cast<int>(Glimmet::Cube::ROTATION_DURATION * 60.0f);
    struct Case {
        const char* what;
        std::function<void()> start;
        int frames;
    };
    const Case cases[] = {
        {"a layer drag", [this] { driver.FinishDrag(Face::Front, 0, 0, DragDirection::Up); }, turnFrames},
        {"a long press on Front", [this] { driver.LongPress(Face::Front); }, turnFrames - 1},
        {"a long press on Bottom: a half turn", [this] { driver.LongPress(Face::Bottom); }, 2 * turnFrames - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Probe::Query("turning"), "false") << "before " << c.what;
        c.start();
        int frames = 0;
        while (Probe::Query("turning") == "true" && frames <= 3 * turnFrames) {
            EXPECT_TRUE(driver.AnyTurnAnimating()) << c.what;
            driver.Step();
            ++frames;
        }
        EXPECT_FALSE(driver.AnyTurnAnimating()) << c.what;
        EXPECT_NEAR(frames, c.frames, 1) << c.what;
    }
}

TEST_F(GameQueriesTest, TouchModeNamesTheModeAndThePendingOneThroughALongPress)
{
    const auto mode = [](const char* now, const char* pending) {
        return std::string("{\"mode\":\"") + now + "\",\"pending\":" +
               (pending != nullptr ? "\"" + std::string(pending) + "\"" : "null") + "}";
    };
    EXPECT_EQ(Probe::Query("touchMode"), mode("Lock", nullptr)) << "the title";
    flow.Tap("StartButton");
    EXPECT_EQ(Probe::Query("touchMode"), mode("Idle", nullptr));

    flow.Touch().PressSticker(Face::Front, 1, 1);
    EXPECT_EQ(Probe::Query("touchMode"), mode("SelectDirection", nullptr));
    int held = 0;
    while (Probe::Query("touchMode") == mode("SelectDirection", nullptr) && held < 200) {
        driver.Step();
        ++held;
    }
    // The press passes the threshold in the frame the long press fires; its
    // drag ends in the next update.
    EXPECT_EQ(Probe::Query("touchMode"), mode("SelectDirection", "RotateBlock"));
    EXPECT_NEAR(held, Glimmet::DataManager::Instance()->LongPressThreshold() * 60.0f, 1.0f);
    driver.Step();
    EXPECT_EQ(Probe::Query("touchMode"), mode("RotateBlock", nullptr));
    driver.Step();
    EXPECT_EQ(Probe::Query("touchMode"), mode("Lock", nullptr)) << "waiting for the whole-cube turn";
    while (Probe::Query("turning") == "true") {
        driver.Step();
    }
    EXPECT_EQ(Probe::Query("touchMode"), mode("Lock", "Idle")) << "the turn's end frees it in the next update";
    flow.Touch().Lift();
    driver.Step();
    EXPECT_EQ(Probe::Query("touchMode"), mode("Idle", nullptr));
}

TEST_F(GameQueriesTest, CameraPoseFollowsAnOrbitDragAndSettles)
{
    EXPECT_EQ(Field(Probe::Query("camera"), "spinning"), "true") << "the title spins";
    flow.Tap("StartButton");
    const std::string home = Probe::Query("camera");
    EXPECT_EQ(Field(home, "settled"), "true");
    EXPECT_EQ(Field(home, "spinning"), "false");
    const Glimmet::DataManager& data = *Glimmet::DataManager::Instance();
    EXPECT_NEAR(Number(home, "distance"), data.CameraDistanceInGame()[static_cast<std::size_t>(CubeType::Cube3X3X3)],
                1e-3);
    const glm::vec3 homeAngles = flow.Touch().Orbit().HomePosition();
    EXPECT_NEAR(Number(home, "yaw"), homeAngles.y, 1e-3);
    EXPECT_NEAR(Number(home, "pitch"), homeAngles.x, 1e-3);

    // Right and up: the yaw grows, the pitch falls, a full screen width a
    // full turn.
    const glm::vec2 move{216.0f, 108.0f};
    const float degreesPerPixel = 360.0f / static_cast<float>(Engine::Screen::Width());
    TouchDriver& touch = flow.Touch();
    touch.Press(TouchDriver::BesideTheCube());
    driver.Step();
    touch.MoveTo(TouchDriver::BesideTheCube() + move, 4);
    EXPECT_EQ(Field(Probe::Query("camera"), "settled"), "false");
    touch.Lift();
    int frames = 0;
    while (Field(Probe::Query("camera"), "settled") == "false" && frames < 120) {
        driver.Step();
        ++frames;
    }
    const std::string settled = Probe::Query("camera");
    EXPECT_EQ(Field(settled, "settled"), "true") << "after " << frames << " frames";
    const double turned = std::fmod(Number(settled, "yaw") - Number(home, "yaw") + 360.0, 360.0);
    EXPECT_NEAR(turned, move.x * degreesPerPixel, 0.2);
    EXPECT_NEAR(Number(settled, "pitch") - Number(home, "pitch"), -move.y * degreesPerPixel, 0.2);
    EXPECT_EQ(Field(settled, "distance"), Field(home, "distance")) << "an orbit keeps the distance";
    driver.Step(5);
    EXPECT_EQ(Probe::Query("camera"), settled) << "a settled orbit stays put";
}

TEST_F(GameQueriesTest, SettingsAreNumbersThatFollowTheTitleControlsAndTheGame)
{
    EXPECT_EQ(Probe::Query("settings"),
              "{\"cubeSize\":3,\"shuffleCount\":100,\"soundOn\":true,\"moves\":0,\"clearTime\":0}");
    flow.Tap(Glimmet::TitleScreenBuilder::SizeButtonName(CubeType::Cube4X4X4));
    flow.TapSliderEnd(true);
    flow.Tap("SoundToggle");
    EXPECT_EQ(Probe::Query("settings"),
              "{\"cubeSize\":4,\"shuffleCount\":200,\"soundOn\":false,\"moves\":0,\"clearTime\":0}");

    flow.StartGame(CubeType::Cube2X2X2, 1);
    flow.UndoLastScrambleMove();
    flow.StepUntilCompletePanel();
    const std::string done = Probe::Query("settings");
    EXPECT_EQ(Field(done, "cubeSize"), "2");
    EXPECT_EQ(Field(done, "shuffleCount"), "1");
    EXPECT_EQ(Field(done, "moves"), "1");
    const float clearTime = Glimmet::DataManager::Instance()->ClearTime();
    EXPECT_GT(clearTime, 0.0f);
    EXPECT_NEAR(Number(done, "clearTime"), clearTime, 1e-4);
}

TEST_F(GameQueriesTest, TheEventLogHasTheSolvingDragTurnAndCompletionInFrameOrder)
{
    flow.StartGame(CubeType::Cube2X2X2, 1);
    const std::string started = Frame();
    EXPECT_EQ(Probe::Query("events", started), "[]") << "the scramble turns without animation or events";
    const std::optional<Drag> drag = flow.VisibleUndoDrag();
    ASSERT_TRUE(drag.has_value());
    const std::string move = driver.SelectedCube().ShuffleList().back();
    flow.UndoLastScrambleMove();
    flow.StepUntilCompletePanel();

    const std::vector<std::string> events = Elements(Probe::Query("events", started));
    ASSERT_EQ(events.size(), 4u) << Probe::Query("events", started);
    // Heard after the scene's receivers: what they send while handling an
    // event comes first.
    EXPECT_EQ(Field(events[0], "event"), "\"turnStart\"");
    EXPECT_EQ(Field(events[0], "axis"), std::to_string((move[0] - '0') ^ 1));
    EXPECT_EQ(Field(events[1], "event"), "\"drag\"");
    EXPECT_EQ(Field(events[1], "collider"),
              "\"" + Glimmet::FaceColliderBuilder::ColliderName(static_cast<int>(drag->face), drag->x, drag->y) + "\"");
    EXPECT_EQ(Field(events[1], "direction"),
              "\"" + std::string(1, "UDLR"[static_cast<std::size_t>(drag->direction)]) + "\"");
    EXPECT_EQ(Field(events[2], "event"), "\"complete\"");
    EXPECT_EQ(Field(events[3], "event"), "\"turnEnd\"");

    const double dragFrame = Number(events[1], "frame");
    EXPECT_GT(dragFrame, std::stod(started));
    EXPECT_EQ(Number(events[0], "frame"), dragFrame);
    EXPECT_NEAR(Number(events[3], "frame") - dragFrame, Glimmet::Cube::ROTATION_DURATION * 60.0f, 1.0);
    EXPECT_EQ(Number(events[2], "frame"), Number(events[3], "frame"));
    EXPECT_EQ(Probe::Query("events", Field(events[3], "frame")), "[]") << "nothing after the last";
    EXPECT_EQ(Elements(Probe::Query("events", Field(events[0], "frame"))).size(), 2u) << "only the later frame's";
}

TEST_F(GameQueriesTest, TheEventLogNamesTheFaceOfAWholeCubeTurnAndKeepsTheLatestEntries)
{
    flow.Tap("StartButton");
    const std::string before = Frame();
    driver.Step();
    driver.LongPress(Face::Left);
    driver.StepUntilRested();
    const std::vector<std::string> turn = Elements(Probe::Query("events", before));
    ASSERT_EQ(turn.size(), 3u) << Probe::Query("events", before);
    EXPECT_EQ(Field(turn[0], "event"), "\"cubeTurn\"");
    EXPECT_EQ(Field(turn[0], "face"), "\"Left\"");
    EXPECT_EQ(Field(turn[1], "event"), "\"drag\"");
    EXPECT_EQ(Field(turn[1], "direction"), "null") << "a long press ends its drag without a direction";
    EXPECT_EQ(Field(turn[2], "event"), "\"turnEnd\"");

    // Taps on a sticker, one a frame: each a drag without a direction.
    constexpr int TAPS = 70;
    std::vector<std::string> tapFrames;
    for (int i = 0; i < TAPS; ++i) {
        driver.Step();
        tapFrames.push_back(Frame());
        driver.FinishDrag(Face::Front, 0, 0, DragDirection::None);
    }
    const std::vector<std::string> kept = Elements(Probe::Query("events"));
    ASSERT_EQ(kept.size(), Glimmet::GameEventLog::CAPACITY);
    EXPECT_EQ(Field(kept.front(), "frame"), tapFrames[TAPS - Glimmet::GameEventLog::CAPACITY]) << "the oldest dropped";
    EXPECT_EQ(Field(kept.back(), "frame"), tapFrames.back());
}

} // namespace
