// The monkey's invariants catch what they watch for: a game played
// correctly keeps them all, and each kind of broken scene is named.

#include "tests/play/PlayDriver.h"
#include "tests/soak/SceneInvariants.h"

#include "game/cube/play/CubeBlocks.h"
#include "game/flow/DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <glm/gtc/quaternion.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using Glimmet::CubeType;
using PlayTest::PlayDriver;

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

class SceneInvariantsTest : public testing::Test {
protected:
    // The members are built before this body runs, so the watcher already hears the game entry
    // below. The seed comes before that entry, so random choices made there repeat from run to
    // run.
    SceneInvariantsTest()
    {
        Engine::Random::Seed(3);
        driver.Objects().dataManager->SetShuffleCount(8);
        driver.EnterTitle();
        driver.EnterGame();
        driver.Step();
    }

    // The first failure within a few frames, empty if none.
    std::string FirstFailure(int frames)
    {
        // One check per step, because the grace and re-reading counters inside the invariants
        // count calls.
        for (int frame = 0; frame < frames; ++frame) {
            driver.Step();
            const std::string broken = invariants.Check();
            if (!broken.empty()) {
                return broken;
            }
        }
        return {};
    }

    // The driver is declared first so that it is destroyed last: the invariants take their watcher
    // off its recorder in their destructor.
    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    Soak::SceneInvariants invariants{driver};
};

TEST_F(SceneInvariantsTest, AGamePlayedByTheRulesKeepsThemAll)
{
    EXPECT_EQ(FirstFailure(10), "");
    driver.FinishDrag(Glimmet::Face::Front, 0, 0, Glimmet::DragDirection::Up);
    EXPECT_EQ(FirstFailure(60), "");
    // The long press adds nothing to the turn count, which is still 1 from the drag before it. The
    // 60 frames leave time for the motion to end, so the blocks are also compared at rest.
    driver.LongPress(Glimmet::Face::Left);
    EXPECT_EQ(FirstFailure(60), "");
    EXPECT_EQ(invariants.LayerTurnsThisGame(), 1);
    driver.EnterTitle();
    driver.EnterGame();
    EXPECT_EQ(FirstFailure(10), "");
    EXPECT_EQ(invariants.LayerTurnsThisGame(), 0);
}

// One way to break the scene: name becomes part of the test's name, what is printed if the test
// fails, and named is the text the reported failure has to contain.
struct Breakage {
    const char* name;
    const char* what;
    std::function<void(PlayDriver&)> breakScene;
    const char* named;
};

class SceneInvariantsBreakageTest : public SceneInvariantsTest, public testing::WithParamInterface<Breakage> {};

TEST_P(SceneInvariantsBreakageTest, IsNamed)
{
    // Shows that the scene was whole beforehand, so the failure found below comes from the
    // breakage. It also gets the blocks read, which leaves a silent change to the periodic
    // reading.
    ASSERT_EQ(FirstFailure(3), "");
    GetParam().breakScene(driver);
    // Blocks moved without an event are seen at the next periodic reading.
    EXPECT_THAT(FirstFailure(Soak::SceneInvariants::READ_BLOCKS_AT_LEAST_EVERY + 1),
                testing::HasSubstr(GetParam().named))
        << GetParam().what;
}

// Each entry starts from the fixture's fresh game with no layer turned, which is why the
// miscounted move reads as 1 after 0.
const Breakage BREAKAGES[] = {
    {"BlocksTurnedAlone", "blocks turned behind the sticker buffer's back",
     [](PlayDriver& play) {
         play.SelectedCube().GetSceneObject().GetComponent<Glimmet::CubeBlocks>()->RotateWithoutAnimation(
             Glimmet::RotationVector::Up, 0);
     },
     "the blocks and the sticker buffer differ"},
    {"MoveWithoutTurn", "a move counted without a turn", [](PlayDriver& play) { play.Objects().dataManager->RotationCountIncrement(); },
     "the move counter shows 1 after 0 layer turns"},
    {"SolvedWithoutCompletion", "the cube solved in a game, no completion",
     [](PlayDriver& play) { play.ExitGame(); }, // resets the cube; the state stays
     "the completion panel has not opened"},
    {"YawNotANumber", "a yaw that is not a number",
     [](PlayDriver& play) {
         // The constructor takes w first, so the NaN is in w and the other three parts are finite;
         // one bad part has to be enough.
         play.Objects().cameraRig->GetTransform().SetLocalRotation(glm::quat(NOT_A_NUMBER, 0.0f, 1.0f, 0.0f));
     },
     "yaw is not finite"},
    {"CameraAtCentre", "the camera at the rig's centre",
     [](PlayDriver& play) { play.Objects().camera->GetSceneObject().GetTransform().SetLocalPosition(glm::vec3(0.0f)); },
     "distance is not a finite positive length"},
    {"ExceptionLogged", "an exception logged", [](PlayDriver&) { Engine::Logger::Default().LogException("thrown in a handler"); },
     "an exception escaped: thrown in a handler"},
};

// GoogleTest wants these names unique and made of letters and digits, so a new entry's name has to
// keep to that.
std::string BreakageName(const testing::TestParamInfo<Breakage>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Each, SceneInvariantsBreakageTest, testing::ValuesIn(BREAKAGES), BreakageName);

} // namespace
