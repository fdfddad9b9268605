// Which cube is shown: only the selected one, and none while the hint panel
// covers the screen.

#include "tests/play/PlaySupport.h"

#include "game/flow/DataManager.h"

#include <gtest/gtest.h>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using TestSupport::CUBE_EVENTS;

// One flag per cube in the order of CUBE_TYPES, which the expectations below read as 2x2x2, 3x3x3,
// 4x4x4. It asks for activity in the hierarchy, so a cube under an inactive root counts as hidden
// even if its own flag is still set.
std::vector<bool> Shown(const PlayDriver& driver)
{
    std::vector<bool> shown;
    for (CubeType type : CUBE_TYPES) {
        shown.push_back(driver.CubeOf(type).GetSceneObject().IsActiveInHierarchy());
    }
    return shown;
}

TEST(CubeSelection, TitleEntryShowsTheSelectedCubeAndASizeChangeSwitchesAtOnce)
{
    PlayDriver driver({CubeType::Cube4X4X4, false});
    driver.EnterTitle();
    EXPECT_EQ(Shown(driver), (std::vector<bool>{false, false, true}));
    driver.ChangeCube(CubeType::Cube2X2X2);
    EXPECT_EQ(Shown(driver), (std::vector<bool>{true, false, false}));
    // Choosing the size already shown must change nothing, rather than toggle the cube off.
    driver.ChangeCube(CubeType::Cube2X2X2);
    EXPECT_EQ(Shown(driver), (std::vector<bool>{true, false, false}));
    driver.ChangeCube(CubeType::Cube3X3X3);
    EXPECT_EQ(Shown(driver), (std::vector<bool>{false, true, false}));
}

TEST(CubeSelection, TheHintPanelHidesEveryCubeAndClosingItShowsTheSameOne)
{
    PlayDriver driver({CubeType::Cube3X3X3, false});
    driver.EnterTitle();
    driver.EnterGame();
    driver.OpenHintPanel();
    // The panel hides the cubes through their common root.
    EXPECT_FALSE(driver.Objects().cubeRoot->ActiveSelf());
    EXPECT_EQ(Shown(driver), (std::vector<bool>{false, false, false}));
    driver.FinishDrag(Glimmet::Face::Front, 0, 0, Glimmet::DragDirection::Up);
    EXPECT_TRUE(driver.Events().Of(CUBE_EVENTS).empty()) << "a hidden cube takes no turns";
    driver.CloseHintPanel();
    EXPECT_EQ(Shown(driver), (std::vector<bool>{false, true, false}));
}

TEST(CubeSelection, AHiddenCubeIgnoresTheGameEvents)
{
    PlayDriver driver({CubeType::Cube2X2X2, false});
    driver.EnterTitle();
    driver.EnterGame();
    const Glimmet::Cube& hidden = driver.CubeOf(CubeType::Cube3X3X3);
    // The drag names a collider of the hidden 3x3x3 itself, while the 2x2x2 is the one in play.
    driver.FinishDrag(driver.FaceCollider(CubeType::Cube3X3X3, Glimmet::Face::Front, 1, 1),
                      Glimmet::DragDirection::Up);
    driver.LongPress(Glimmet::Face::Front);
    // Lets any turn that had wrongly begun run to its end, so that the checks below would see it.
    driver.StepUntilRested();
    // Entering the game must not have shuffled this cube either: its list is empty, its colours
    // are still solved and its blocks agree with them.
    EXPECT_TRUE(hidden.ShuffleList().empty());
    EXPECT_TRUE(hidden.GetColorBuffer().CheckComplete());
    EXPECT_TRUE(BlocksMatchBuffer(hidden));
}

} // namespace
