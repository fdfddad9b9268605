// The game's sounds on the real scene, heard through the driver's recording
// device: the players and their clips, the tick of every kind of button, a
// layer turn's click in the frame it starts, silent whole-cube turns and
// scrambles, the sound setting, and a whole game from the start press to
// the solve chord.
#include "tests/play/FlowDriver.h"
#include "tests/play/PlaySupport.h"
#include "tests/support/CatalogueRecorder.h"

#include "game/flow/DataManager.h"
#include "game/scene/TitleScreenBuilder.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Glimmet::DragDirection;
using Glimmet::Face;
using Glimmet::RotationVector;
using Kind = TestSupport::CatalogueRecorder::Kind;
using Strings = std::vector<std::string>;

std::string TurnClip(RotationVector axis)
{
    constexpr std::array<const char*, 6> names = {"Up", "Down", "Left", "Right", "Forward", "Back"};
    return std::string("Turn") + names.at(static_cast<std::size_t>(axis));
}

class AudioPlayTest : public testing::Test {
protected:
    AudioPlayTest() { Engine::Random::Seed(41); }
    ~AudioPlayTest() override
    {
        Engine::Input::Reset();
        EXPECT_EQ(driver.LoggedExceptions(), "");
    }

    TestSupport::RecordingAudioDevice& Sounds() const { return driver.Sounds(); }
    // The rotation starts recorded since the events were last cleared.
    std::vector<TestSupport::RecordedEvent> TurnStarts() const
    {
        std::vector<TestSupport::RecordedEvent> starts;
        for (const TestSupport::RecordedEvent& event : driver.Events().Events()) {
            if (event.kind == Kind::BlockRotationStart) {
                starts.push_back(event);
            }
        }
        return starts;
    }
    // Taps the named button and returns the UI touches that one click sent.
    std::vector<Orvane::UIElementTouchType> TouchesOfTap(const std::string& name)
    {
        driver.Events().Clear();
        flow.Tap(name);
        std::vector<Orvane::UIElementTouchType> touches;
        for (const TestSupport::RecordedEvent& event : driver.Events().Events()) {
            if (event.kind == Kind::UIElementTouch) {
                touches.push_back(event.touchType);
            }
        }
        return touches;
    }

    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    FlowDriver flow{driver};
};

TEST_F(AudioPlayTest, EachPlayerHasItsOwnSourceAndEveryClipAtTheMixersRate)
{
    const Glimmet::AudioBuilder::Built& sounds = driver.Objects().sounds;
    ASSERT_TRUE(sounds.blockRotationSound && sounds.completeSound && sounds.uiSound);
    std::vector<std::shared_ptr<const Engine::AudioClip>> clips(sounds.blockRotationSound->sounds.begin(),
                                                                 sounds.blockRotationSound->sounds.end());
    clips.push_back(sounds.completeSound->audioClip);
    clips.insert(clips.end(), sounds.uiSound->audioClips.begin(), sounds.uiSound->audioClips.end());
    Strings names;
    for (const auto& clip : clips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->SampleRate(), Engine::AudioOutput::Default().GetMixer().SampleRate()) << clip->Name();
        names.push_back(clip->Name());
    }
    EXPECT_EQ(names, (Strings{"TurnUp", "TurnDown", "TurnLeft", "TurnRight", "TurnForward", "TurnBack",
                              "SolveChord", "TickOk", "TickCancel"}));
    for (const Engine::Behaviour* player : std::initializer_list<const Engine::Behaviour*>{
             sounds.blockRotationSound.Get(), sounds.completeSound.Get(), sounds.uiSound.Get()}) {
        EXPECT_NE(player->GetSceneObject().GetComponent<Engine::AudioSource>(), nullptr)
            << player->GetSceneObject().Name();
    }
    EXPECT_EQ(sounds.uiSound->GetSceneObject().Name(), "UISound");
}

// Every kind of button, through the screens: one click sends one UI touch
// of its kind, and UISound plays the tick of that kind.
TEST_F(AudioPlayTest, EveryButtonClickTicksOnceWithItsKind)
{
    using Orvane::UIElementTouchType;
    const UIElementTouchType ok = UIElementTouchType::Ok;
    const UIElementTouchType cancel = UIElementTouchType::Cancel;
    struct TapCase {
        std::string button;
        UIElementTouchType type;
    };
    const std::vector<TapCase> taps = {
        {Glimmet::TitleScreenBuilder::SizeButtonName(CubeType::Cube2X2X2), ok},
        {"ShuffleIncrement", ok},
        {"ShuffleDecrement", ok},
        {"StartButton", ok},
        {"PauseButton", ok},
        {"PauseCloseButton", cancel},
        {"HintButton", ok},
        {"NextButton", ok},
        {"HintCloseButton", cancel},
        {"HelpButton", ok},
        {"HelpCloseButton", cancel},
        {"PauseButton", ok},
        {"TitleButton", ok},
        {"DialogCancelButton", cancel},
        {"TitleButton", ok},
        {"DialogOkButton", ok},
    };
    for (const TapCase& tap : taps) {
        SCOPED_TRACE(tap.button);
        Sounds().Clear();
        EXPECT_EQ(TouchesOfTap(tap.button), std::vector<UIElementTouchType>{tap.type});
        EXPECT_EQ(Sounds().ClipNames(), Strings{tap.type == ok ? "TickOk" : "TickCancel"});
    }
    EXPECT_EQ(flow.State(), "title");
}

TEST_F(AudioPlayTest, ALayerTurnClicksItsAxisInTheFrameItStartsWhileScramblesAndWholeCubeTurnsAreSilent)
{
    flow.StartGame(CubeType::Cube3X3X3, 20);
    driver.StepUntilRested();
    for (const std::string& clip : Sounds().ClipNames()) {
        EXPECT_EQ(clip, "TickOk") << "the scramble's twenty moves make no sound";
    }
    EXPECT_TRUE(TurnStarts().empty());

    Sounds().Clear();
    driver.Events().Clear();
    driver.LongPress(Face::Front);
    driver.StepUntilRested();
    EXPECT_TRUE(TurnStarts().empty()) << "a whole-cube turn sends no rotation start";
    EXPECT_TRUE(Sounds().Plays().empty()) << "and is silent";

    // Two layer turns one after the other: each clicks once, with its axis,
    // in the frame its turn starts.
    for (const DragDirection direction : {DragDirection::Right, DragDirection::Up}) {
        Sounds().Clear();
        driver.Events().Clear();
        flow.Touch().Drag(Face::Front, 0, 0, direction);
        const std::vector<TestSupport::RecordedEvent> starts = TurnStarts();
        ASSERT_EQ(starts.size(), 1u);
        ASSERT_EQ(Sounds().Plays().size(), 1u);
        EXPECT_EQ(Sounds().Plays()[0].clipName, TurnClip(starts[0].axis));
        EXPECT_EQ(Sounds().Plays()[0].frame, starts[0].frame);
    }
}

TEST_F(AudioPlayTest, AClickOverTheTurnsClipPlaysWithItAndCutsNothingOff)
{
    flow.StartGame(CubeType::Cube3X3X3, 1);
    driver.StepUntilRested();
    Sounds().Clear();
    // The turn's clip plays for 110 ms; the pause tap comes within it.
    const Engine::Transform& sticker = flow.Touch().Sticker(Face::Front, 0, 0);
    const glm::vec3 end = sticker.Position() + TouchDriver::DragVector(sticker, DragDirection::Right) *
                                                   (TouchDriver::DRAG_LENGTH * driver.SelectedCube().BlockSpace());
    flow.Touch().PressSticker(Face::Front, 0, 0);
    flow.Touch().MoveTo(flow.Touch().ScreenPoint(end), 3);
    flow.Touch().Lift();
    for (int frame = 0; frame < 3 && Sounds().Plays().empty(); ++frame) {
        driver.Step();
    }
    ASSERT_EQ(Sounds().Plays().size(), 1u);
    flow.Tap("PauseButton");
    EXPECT_EQ(Sounds().ClipNames().back(), "TickOk");
    EXPECT_EQ(Engine::AudioOutput::Default().GetMixer().VoiceCount(), 2u) << "the click still sounds under the tick";
}

TEST_F(AudioPlayTest, WithSoundOffNothingSoundsAndOnAgainTheNextEventIsHeard)
{
    flow.Tap("SoundToggle"); // the title's: off, silently
    ASSERT_FALSE(driver.Objects().dataManager->IsSoundOn());
    flow.StartGame(CubeType::Cube2X2X2, 1);
    flow.UndoLastScrambleMove();
    flow.StepUntilCompletePanel();
    EXPECT_TRUE(Sounds().Plays().empty()) << "no tick, no click, no chord";
    driver.Step(150); // the OK button slides in from below the screen
    flow.Tap("OkButton");
    EXPECT_TRUE(Sounds().Plays().empty());

    flow.Tap("SoundToggle");
    ASSERT_TRUE(driver.Objects().dataManager->IsSoundOn());
    flow.StartGame(CubeType::Cube2X2X2, 1);
    EXPECT_FALSE(Sounds().Plays().empty());
    EXPECT_EQ(Sounds().ClipNames().back(), "TickOk");
}

TEST_F(AudioPlayTest, AWholeGameTicksOnStartClicksTheUndoTurnAndPlaysTheChordOnTheSolve)
{
    const std::uint64_t started = flow.StartGame(CubeType::Cube2X2X2, 1);
    ASSERT_FALSE(Sounds().Plays().empty());
    EXPECT_EQ(Sounds().Plays().back().clipName, "TickOk");
    EXPECT_EQ(Sounds().Plays().back().frame, started) << "the start press ticks";
    Sounds().Clear();
    driver.Events().Clear();

    driver.Step(30);
    flow.UndoLastScrambleMove();
    const std::uint64_t shown = flow.StepUntilCompletePanel();
    const std::vector<TestSupport::RecordedEvent> starts = TurnStarts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(Sounds().ClipNames(), (Strings{TurnClip(starts[0].axis), "SolveChord"}));
    EXPECT_EQ(Sounds().Plays()[0].frame, starts[0].frame);
    EXPECT_EQ(Sounds().Plays()[1].frame, shown) << "the chord sounds as the cube is solved";

    Sounds().Clear();
    driver.Step(150);
    flow.Tap("OkButton");
    EXPECT_EQ(Sounds().ClipNames(), Strings{"TickOk"});
}

} // namespace
