// The overlay panels and the dialog on the real scene, played through the
// screens: a whole game that pauses, asks and cancels, pages the hint book,
// pins a step, reads the help and leaves by the dialog; the back request;
// a solving turn that ends behind a panel; panels that take every touch.
#include "tests/play/FlowDriver.h"
#include "tests/play/PlaySupport.h"
#include "tests/support/CatalogueRecorder.h"

#include "game/flow/DataManager.h"
#include "game/flow/SceneTitle.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Kind = TestSupport::CatalogueRecorder::Kind;

class PanelsPlayTest : public testing::Test {
protected:
    PanelsPlayTest() { Engine::Random::Seed(31); }
    ~PanelsPlayTest() override
    {
        Engine::Input::Reset();
        EXPECT_EQ(driver.LoggedExceptions(), "");
    }

    const Glimmet::GameSceneObjects& Objects() const { return driver.Objects(); }
    bool PauseShown() const { return Objects().panelPause->IsShown(); }
    bool DialogShown() const { return Objects().dialogWindow->IsShown(); }
    bool HintShown() const { return Objects().panelHint->IsShown(); }
    bool HelpShown() const { return Objects().panelHelp->IsShown(); }
    int Page() const { return Objects().panelHint->GetSceneObject().GetComponent<Glimmet::PanelPager>()->PageSelected(); }
    // The pinned entry of the bar, -1 for none.
    int Pinned() const
    {
        const auto& hints = Objects().hintBars->hints;
        for (std::size_t i = 0; i < hints.size(); ++i) {
            if (hints[i]->ActiveSelf()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Whether the topmost UI element at the screen's corners and centre is
    // the named panel content or inside it: nothing beneath gets the touch.
    // Read without tapping: a tap beside a panel would close it.
    static testing::AssertionResult OnTopEverywhere(const std::string& content)
    {
        const glm::vec2 size(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
        Engine::GraphicRaycaster raycaster;
        for (const glm::vec2 point : {glm::vec2(0.5f), size - glm::vec2(0.5f), glm::vec2(size.x - 0.5f, 0.5f),
                                      glm::vec2(0.5f, size.y - 0.5f), size * 0.5f}) {
            const Engine::Graphic* hit = raycaster.Raycast(*Engine::Scene::Current(), point);
            const Engine::Transform* at = hit != nullptr ? &hit->GetTransform() : nullptr;
            while (at != nullptr && at->GetSceneObject().Name() != content) {
                at = at->Parent();
            }
            if (at == nullptr) {
                return testing::AssertionFailure() << "at (" << point.x << ", " << point.y << ") "
                                                   << (hit != nullptr ? hit->GetSceneObject().Name() : "nothing")
                                                   << " is on top, not " << content;
            }
        }
        return testing::AssertionSuccess();
    }
    void Back(int frames = 2)
    {
        Engine::Input::RequestBack();
        driver.Step(frames);
    }

    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    FlowDriver flow{driver};
};

TEST_F(PanelsPlayTest, AWholeGamePausesCancelsReadsTheHintsPinsAStepAndLeavesByTheDialog)
{
    flow.StartGame(CubeType::Cube2X2X2, 3);
    const float startedAt = Objects().dataManager->ClearTime();

    flow.Tap("PauseButton");
    ASSERT_TRUE(PauseShown());
    EXPECT_TRUE(OnTopEverywhere("PausePanel"));
    flow.Tap("TitleButton");
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(flow.Label("Message"), "BACK TO TITLE, OK?");
    EXPECT_EQ(Objects().dialogWindow->okButtonLabel->GetText(), "OK");
    EXPECT_EQ(Objects().dialogWindow->cancelButtonLabel->GetText(), "CANCEL");
    EXPECT_TRUE(OnTopEverywhere("Dialog"));
    driver.Log().Clear();
    flow.Tap("DialogCancelButton");
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(PauseShown()) << "cancel keeps the pause panel";
    EXPECT_EQ(driver.Log().Texts(Engine::LogType::Message), std::vector<std::string>{"Press Cancel"});
    EXPECT_GT(Objects().dataManager->ClearTime(), startedAt) << "the clock ran on behind the panel";
    flow.Tap("PauseCloseButton");
    EXPECT_FALSE(PauseShown());

    flow.Tap("HintButton");
    ASSERT_TRUE(HintShown());
    EXPECT_EQ(Page(), 0);
    EXPECT_FALSE(Objects().cubeRoot->ActiveSelf()) << "the cube hides behind the book";
    flow.Tap("PageButton3");
    EXPECT_EQ(Page(), 3);
    flow.Tap("NextButton");
    EXPECT_EQ(Page(), 4);
    flow.Tap("PinButton");
    EXPECT_EQ(Pinned(), 3) << "page 4's pin pins step 4";
    flow.Tap("HintCloseButton");
    EXPECT_FALSE(HintShown());
    EXPECT_TRUE(Objects().cubeRoot->ActiveSelf());
    EXPECT_TRUE(flow.IsActive("HintBar"));

    flow.Tap("HelpButton");
    ASSERT_TRUE(HelpShown());
    flow.Tap("HelpCloseButton");
    EXPECT_FALSE(HelpShown());

    flow.Tap("PauseButton");
    flow.Tap("TitleButton");
    flow.Tap("DialogOkButton");
    EXPECT_EQ(flow.State(), "title");
    EXPECT_FALSE(PauseShown());
    EXPECT_FALSE(DialogShown());

    flow.StartGame(CubeType::Cube3X3X3, 2);
    EXPECT_EQ(flow.State(), "game");
    EXPECT_FALSE(PauseShown());
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Pinned(), 3) << "the pinned step stays pinned into the next game";
    EXPECT_EQ(Objects().dataManager->RotationCount(), 0);
}

TEST_F(PanelsPlayTest, TheBackRequestClosesTheTopmostAndPausesAGameWithNothingOpen)
{
    Back();
    EXPECT_EQ(flow.State(), "title") << "the title has nothing to close";
    EXPECT_FALSE(PauseShown());

    flow.StartGame(CubeType::Cube2X2X2, 2);
    Back();
    EXPECT_TRUE(PauseShown()) << "in play it pauses";
    flow.Tap("TitleButton");
    Back();
    EXPECT_FALSE(DialogShown()) << "the dialog goes first, as its cancel";
    EXPECT_TRUE(PauseShown());
    Back();
    EXPECT_FALSE(PauseShown());

    flow.Tap("HintButton");
    driver.Events().Clear();
    Back();
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(PauseShown()) << "one request closes one thing";
    EXPECT_EQ(driver.Events().Count(Kind::HintPanelClose), 1);

    flow.Tap("HelpButton");
    Back();
    EXPECT_FALSE(HelpShown());
    EXPECT_FALSE(PauseShown());
}

TEST_F(PanelsPlayTest, ASolvingTurnThatEndsBehindThePausePanelLeavesOnlyTheCompletionPanel)
{
    flow.StartGame(CubeType::Cube2X2X2, 1);
    flow.UndoLastScrambleMove();
    driver.Step(2); // the solving turn starts; it takes 0.3 s
    ASSERT_TRUE(driver.AnyTurnAnimating());
    flow.Tap("PauseButton");
    flow.Tap("TitleButton");
    ASSERT_TRUE(DialogShown());
    ASSERT_FALSE(Objects().panelComplete->IsShown()) << "the turn ends behind the panel and the dialog";
    flow.StepUntilCompletePanel();
    EXPECT_FALSE(PauseShown());
    EXPECT_FALSE(DialogShown()) << "the question no longer stands";
    EXPECT_EQ(flow.State(), "game");
}

TEST_F(PanelsPlayTest, AnOpenPanelTakesEveryTouchFromTheCubeAndTheCamera)
{
    flow.StartGame(CubeType::Cube3X3X3, 2);
    struct Case {
        const char* button;
        const char* content;
    };
    for (const Case& c : {Case{"PauseButton", "PausePanel"}, Case{"HintButton", "HintPanel"},
                          Case{"HelpButton", "HelpPanel"}}) {
        // A drag on a sticker, then one beside the cube: each starts on the
        // panel's mask, so at most it closes the panel (a tap beside it
        // does); the cube and the camera never see it.
        for (const bool onTheCube : {true, false}) {
            flow.Tap(c.button);
            ASSERT_TRUE(OnTopEverywhere(c.content));
            const int moves = Objects().dataManager->RotationCount();
            const glm::vec3 rig = Objects().cameraRig->GetTransform().LocalEulerAngles();
            if (onTheCube) {
                flow.Touch().Drag(Glimmet::Face::Front, 1, 1, Glimmet::DragDirection::Right);
            } else {
                flow.Touch().Press(TouchDriver::BesideTheCube());
                flow.Touch().MoveTo(TouchDriver::BesideTheCube() + glm::vec2(300.0f, 0.0f), 4);
                flow.Touch().Lift();
            }
            driver.Step(30);
            EXPECT_EQ(Objects().dataManager->RotationCount(), moves) << c.content;
            EXPECT_FALSE(driver.AnyTurnAnimating()) << c.content;
            EXPECT_EQ(Objects().cameraRig->GetTransform().LocalEulerAngles(), rig) << c.content;
            if (flow.IsActive(c.content)) {
                Back();
            }
            ASSERT_FALSE(flow.IsActive(c.content));
        }
    }
}

} // namespace
