// The title screen's controls on the real scene, pressed with the finger:
// the shuffle count's slider and step buttons, the size buttons and the
// sound toggle, and what the title state redraws on entry.

#include "engine/core/Throw.h"
#include "tests/play/FlowDriver.h"
#include "tests/support/CatalogueRecorder.h"

#include "game/flow/CubeRadioButton.h"
#include "game/flow/DataManager.h"
#include "game/scene/TitleScreenBuilder.h"

#include "engine/core/Scene.h"
#include "engine/platform/Probe.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using TestSupport::CatalogueRecorder;
using TestSupport::SCREEN_EVENTS;
using Kind = CatalogueRecorder::Kind;

// Exercises the title screen's settings through simulated taps and compares what the data manager
// stores with what the labels, slider and images show. PlayDriver holds the running scene,
// FlowDriver turns names of controls into taps and label reads, and a CatalogueRecorder placed in
// the same scene notes the broadcasts that the taps cause. Tests that count or order events clear
// the recorder just before the tap, so that earlier events do not mix in. Each test builds its own
// fixture, so settings changed by one test are not seen through the next one's driver.
class TitleControlsTest : public testing::Test {
protected:
    TitleControlsTest()
    {
        // Members are constructed before this body runs, so the driver's scene is already there to
        // take the object. The scene owns the recorder; the fixture keeps only a pointer to it.
        recorder = &Engine::Scene::Current()->CreateObject("Recorder").AddComponent<CatalogueRecorder>();
    }
    // The body runs before the members are destroyed, so the driver can still be asked. A test
    // whose own checks pass still fails here if an exception was logged.
    ~TitleControlsTest() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

    Glimmet::DataManager& Data() const { return *driver.Objects().dataManager; }
    Engine::Slider& Slider() const { return *driver.Objects().shuffleCountSelector->sliderShuffleCount; }
    // Scans the scene's objects and takes the first whose name matches the builder's name for that
    // size. That object must carry a CubeRadioButton, since the component is dereferenced at once.
    // An unknown name throws, which ends the test with the name in the message.
    const Glimmet::CubeRadioButton& SizeButton(CubeType type) const
    {
        const std::string name = Glimmet::TitleScreenBuilder::SizeButtonName(type);
        for (const Engine::SceneObject* object : Engine::Scene::Current()->Objects()) {
            if (object->Name() == name) {
                return *object->GetComponent<Glimmet::CubeRadioButton>();
            }
        }
        Engine::Throw(std::logic_error("no size button " + name));
    }
    // Asks the image itself and not the data manager, so a stored size that is not drawn makes the
    // test fail.
    bool MarkShown(CubeType type) const
    {
        return SizeButton(type).imageOn->IsActiveAndEnabled();
    }

    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    // Holds on to the driver above, so it has to be declared after it: members are built in this
    // order and destroyed in reverse.
    FlowDriver flow{driver};
    CatalogueRecorder* recorder = nullptr;
};

TEST_F(TitleControlsTest, TheTitleOpensWithTheLaunchSettingsShown)
{
    EXPECT_EQ(flow.Label("ShuffleCount"), "100");
    EXPECT_EQ(Slider().Value(), 100.0f);
    EXPECT_TRUE(MarkShown(CubeType::Cube3X3X3));
    EXPECT_FALSE(MarkShown(CubeType::Cube2X2X2));
    EXPECT_FALSE(MarkShown(CubeType::Cube4X4X4));
    // Both the toggle's lit object and its image component are checked: an active object with a
    // disabled image would draw nothing.
    EXPECT_TRUE(flow.IsActive("SoundOn") && driver.Objects().titleSoundToggle->imageOn->IsActiveAndEnabled());
    EXPECT_FALSE(driver.Objects().titleSoundToggle->imageOff->IsActiveAndEnabled());
}

TEST_F(TitleControlsTest, TheStepButtonsStopAt1And200AndStillRequestTheSound)
{
    struct Case {
        bool sliderRight;
        const char* button;
        const char* label;
        int count;
    };
    // The label pads the count to three digits, so the lower limit 1 reads "001".
    const Case cases[] = {
        {true, "ShuffleIncrement", "200", 200},
        {false, "ShuffleDecrement", "001", 1},
    };
    for (const Case& c : cases) {
        flow.TapSliderEnd(c.sliderRight);
        // The step proves a limit only when it starts there: from 150 an increment would rightly
        // give 151. Hence the assertion that stops the test.
        ASSERT_EQ(Data().ShuffleCount(), c.count) << "the slider's end";
        // Drops the events of the slider tap, so the single touch event counted below belongs to
        // the step button.
        recorder->Clear();
        flow.Tap(c.button);
        EXPECT_EQ(Data().ShuffleCount(), c.count) << c.button;
        EXPECT_EQ(flow.Label("ShuffleCount"), c.label) << c.button;
        EXPECT_EQ(Slider().Value(), static_cast<float>(c.count)) << c.button;
        EXPECT_EQ(recorder->Count(Kind::UIElementTouch), 1) << c.button;
    }
}

// A step button asks for the UI sound first and changes the count after:
// when the request arrives, the count and its label still hold the old
// value.
TEST_F(TitleControlsTest, TheStepButtonsRequestTheSoundBeforeTheyChangeTheCount)
{
    struct Case {
        const char* button;
        int before;
        int after;
        const char* labelBefore;
        const char* labelAfter;
    };
    // The rows depend on their order: the first leaves the count at 101, which is where the second
    // starts.
    const Case cases[] = {
        {"ShuffleIncrement", 100, 101, "100", "101"},
        {"ShuffleDecrement", 101, 100, "101", "100"},
    };
    for (const Case& c : cases) {
        std::vector<int> countsHeard;
        std::vector<std::string> labelsHeard;
        // The callback reads the count and the label at the moment the event arrives. Looking
        // after the tap would show only the new value and say nothing about the order.
        recorder->Watch([&](const CatalogueRecorder::Event& event) {
            if (event.kind == Kind::UIElementTouch) {
                countsHeard.push_back(Data().ShuffleCount());
                labelsHeard.push_back(flow.Label("ShuffleCount"));
            }
        });
        flow.Tap(c.button);
        // The callback refers to vectors local to this loop pass, so it is removed before they go
        // out of scope.
        recorder->Watch(nullptr);
        // Comparing whole vectors also checks that the sound was requested exactly once.
        EXPECT_EQ(countsHeard, std::vector<int>{c.before}) << c.button;
        EXPECT_EQ(labelsHeard, std::vector<std::string>{c.labelBefore}) << c.button;
        EXPECT_EQ(Data().ShuffleCount(), c.after) << c.button;
        EXPECT_EQ(flow.Label("ShuffleCount"), c.labelAfter) << c.button;
    }
}

TEST_F(TitleControlsTest, AStepButtonMovesTheCountAndTheSliderByOne)
{
    // From the opening 100 the count goes to 99, then back to 100 and on to 101, so the label is
    // seen on both sides of the change from two digits to three.
    flow.Tap("ShuffleDecrement");
    EXPECT_EQ(flow.Label("ShuffleCount"), "099");
    EXPECT_EQ(Slider().Value(), 99.0f);
    flow.Tap("ShuffleIncrement");
    flow.Tap("ShuffleIncrement");
    EXPECT_EQ(Data().ShuffleCount(), 101);
    EXPECT_EQ(flow.Label("ShuffleCount"), "101");
}

TEST_F(TitleControlsTest, TheSliderAt57Point9Stores57AndShows057)
{
    // Sets the slider directly, because a finger position could not be relied on to give exactly
    // 57.9. Rounding would store 58; the expected 57 shows that the fraction is cut off.
    Slider().SetValue(57.9f);
    EXPECT_EQ(Data().ShuffleCount(), 57);
    EXPECT_EQ(flow.Label("ShuffleCount"), "057");
    EXPECT_FLOAT_EQ(Slider().Value(), 57.9f) << "the slider is not set back";
}

TEST_F(TitleControlsTest, DraggingTheSliderFollowsTheFinger)
{
    const Engine::Rect slider = flow.ScreenRectOf("ShuffleSlider");
    const glm::vec2 left{slider.min.x, slider.Center().y};
    flow.Touch().Press(left);
    driver.Step();
    // The press alone already moves the slider to its lower end, before the finger has travelled.
    EXPECT_EQ(flow.Label("ShuffleCount"), "001");
    flow.Touch().MoveTo(left + glm::vec2(slider.size.x * 0.25f, 0.0f), 4);
    flow.Touch().Lift();
    // Lifting only queues the end of the touch; this step lets a frame process it. The expected
    // value is 1 + 0.25 * 199 = 50.75, cut to 50.
    driver.Step();
    // A quarter of the way from 1 to 200, truncated.
    EXPECT_EQ(Data().ShuffleCount(), static_cast<int>(1.0f + 0.25f * 199.0f));
}

TEST_F(TitleControlsTest, ASizeButtonSelectsItsSizeAndAnnouncesIt)
{
    recorder->Clear();
    flow.Tap(Glimmet::TitleScreenBuilder::SizeButtonName(CubeType::Cube4X4X4));
    EXPECT_EQ(Data().CubeType(), CubeType::Cube4X4X4);
    EXPECT_TRUE(MarkShown(CubeType::Cube4X4X4));
    EXPECT_FALSE(MarkShown(CubeType::Cube3X3X3));
    EXPECT_FALSE(MarkShown(CubeType::Cube2X2X2));
    // The sequence is exact: sound request first, then the size change. It is an assertion because
    // the change event is dereferenced on the next line.
    ASSERT_EQ(recorder->Kinds(SCREEN_EVENTS), (std::vector<Kind>{Kind::UIElementTouch, Kind::CubeChange}));
    EXPECT_EQ(recorder->First(Kind::CubeChange)->cubeType, CubeType::Cube4X4X4);
    // The choice must reach the scene as well: the new size's cube is active and the former one is
    // not.
    EXPECT_TRUE(driver.CubeOf(CubeType::Cube4X4X4).GetSceneObject().ActiveSelf());
    EXPECT_FALSE(driver.CubeOf(CubeType::Cube3X3X3).GetSceneObject().ActiveSelf());
}

TEST_F(TitleControlsTest, ASecondPressOnTheSelectedSizeAnnouncesItAgain)
{
    const std::string name = Glimmet::TitleScreenBuilder::SizeButtonName(CubeType::Cube3X3X3);
    recorder->Clear();
    flow.Tap(name);
    flow.Tap(name);
    // Pressing the size already selected is not skipped, so two taps give two complete pairs of
    // events.
    EXPECT_EQ(recorder->Kinds(SCREEN_EVENTS),
              (std::vector<Kind>{Kind::UIElementTouch, Kind::CubeChange, Kind::UIElementTouch, Kind::CubeChange}));
    for (const CatalogueRecorder::Event& event : recorder->Of(Kind::CubeChange)) {
        EXPECT_EQ(event.cubeType, CubeType::Cube3X3X3);
    }
    EXPECT_TRUE(MarkShown(CubeType::Cube3X3X3));
    EXPECT_FALSE(MarkShown(CubeType::Cube2X2X2));
    EXPECT_FALSE(MarkShown(CubeType::Cube4X4X4));
}

TEST_F(TitleControlsTest, TheSoundToggleSwitchesTheSettingAndItsIconWithoutASoundOfItsOwn)
{
    const Glimmet::SoundToggleButton& toggle = *driver.Objects().titleSoundToggle;
    recorder->Clear();
    flow.Tap("SoundToggle");
    EXPECT_FALSE(Data().IsSoundOn());
    EXPECT_FALSE(toggle.imageOn->IsActiveAndEnabled());
    EXPECT_TRUE(toggle.imageOff->IsActiveAndEnabled());
    flow.Tap("SoundToggle");
    EXPECT_TRUE(Data().IsSoundOn());
    EXPECT_TRUE(toggle.imageOn->IsActiveAndEnabled());
    EXPECT_FALSE(toggle.imageOff->IsActiveAndEnabled());
    // Covers both taps, the one that turns the sound off and the one that turns it on again.
    EXPECT_EQ(recorder->Count(Kind::UIElementTouch), 0);
}

// What changed elsewhere (the pause panel's toggle, the settings) shows when
// the title is entered again.
TEST_F(TitleControlsTest, EachTitleEntryRedrawsTheToggleAndTheShuffleCount)
{
    flow.Tap("StartButton");
    // Both settings are changed through the data manager after the title has been left, so no
    // title control is touched and the values below have to come from entering the title again.
    Data().SoundOff();
    Data().SetShuffleCount(7);
    driver.EnterTitle();
    EXPECT_EQ(flow.State(), "title");
    EXPECT_EQ(flow.Label("ShuffleCount"), "007");
    EXPECT_EQ(Slider().Value(), 7.0f);
    EXPECT_TRUE(driver.Objects().titleSoundToggle->imageOff->IsActiveAndEnabled());
    EXPECT_FALSE(driver.Objects().titleSoundToggle->imageOn->IsActiveAndEnabled());
}

TEST_F(TitleControlsTest, TheCubeCannotBePlayedOnTheTitleScreen)
{
    // Even with the touch controller idle. Leaving a game locks it, so it is
    // made idle here as a game-scene entry makes it.
    flow.Tap("StartButton");
    driver.Step();
    driver.EnterTitle();
    driver.Step();
    // Called by hand while the title is showing, so that a locked controller cannot be the reason
    // why the press below does nothing. The assertion on Idle confirms that the call had its
    // effect.
    flow.Touch().Controller().OnGameSceneEntry();
    driver.Step();
    ASSERT_EQ(flow.Touch().Controller().RotateMode(), Glimmet::RotateController::Mode::Idle);
    EXPECT_TRUE(flow.CoversTheScreen("StateMask"));
    const glm::vec2 sticker = flow.Touch().ScreenPoint(flow.Touch().Sticker(Glimmet::Face::Front, 1, 1).Position());
    const std::string at = std::to_string(sticker.x) + "," + std::to_string(sticker.y);
    // Without a collider at this point the press would miss the cube and the test would pass for
    // the wrong reason.
    ASSERT_NE(Engine::Probe::Query("hit", at), "null") << "a collider lies under the finger";
    flow.Touch().Press(sticker);
    driver.Step(3);
    // SelectDirection is the mode in which a touched sticker waits for a drag; the press must not
    // lead there.
    EXPECT_NE(flow.Touch().Controller().RotateMode(), Glimmet::RotateController::Mode::SelectDirection);
    flow.Touch().Lift();
    driver.Step();
}

} // namespace
