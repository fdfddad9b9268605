// The turn, completion and UI sound players in a small loaded scene with the
// settings and a recording device: each plays the clip its event names, only
// while sound is on, over whatever still plays.
#include "game/audio/BlockRotationSound.h"
#include "game/audio/CompleteSound.h"
#include "game/audio/UISound.h"

#include "tests/support/RecordingAudioDevice.h"

#include "game/flow/DataManager.h"
#include "game/framework/Broadcast.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using Glimmet::RotationVector;
using Orvane::UIElementTouchType;
using Strings = std::vector<std::string>;

// A mono clip of constant level. The tests look only at its name and at whether it is still
// playing, so the content doesn't matter, but it must last long enough to overlap others.
std::shared_ptr<const Engine::AudioClip> Clip(std::string name)
{
    const int rate = Engine::Mixer::DefaultSampleRate;
    return Engine::AudioClip::FromFloat(std::move(name), rate, 1, std::vector<float>(rate / 5, 0.1f)); // 0.2 s
}

template <class Player>
Player& AddPlayer(Engine::Scene& scene, const char* name)
{
    // The source goes on before the player, on the same object, since a player without one is
    // reported and stays silent, as the last test shows.
    Engine::SceneObject& object = scene.CreateObject(name);
    object.AddComponent<Engine::AudioSource>();
    return object.AddComponent<Player>();
}

// Builds the scene in a fixed order: settings and players first, then their clips, then the
// recording device, and the load last, so that the players start with everything in place.
class SoundPlayersTest : public ::testing::Test {
protected:
    SoundPlayersTest()
        : settings(scene.CreateObject("DataManager").AddComponent<Glimmet::DataManager>()),
          turns(AddPlayer<Glimmet::BlockRotationSound>(scene, "BlockRotationSound")),
          complete(AddPlayer<Glimmet::CompleteSound>(scene, "CompleteSound")),
          ui(AddPlayer<Glimmet::UISound>(scene, "UISound"))
    {
        const char* axes[] = {"Up", "Down", "Left", "Right", "Forward", "Back"};
        // The index is the RotationVector value, so the names above must stay in that enum's
        // order; the expected clip names depend on it.
        for (std::size_t axis = 0; axis < turns.sounds.size(); ++axis) {
            turns.sounds[axis] = Clip(std::string("Turn") + axes[axis]);
        }
        complete.audioClip = Clip("Chord");
        ui.audioClips = {Clip("TickOk"), Clip("TickCancel")};
        auto recording = std::make_unique<TestSupport::RecordingAudioDevice>();
        // The raw pointer is taken before the move, after which the output owns the device. It may
        // be used only while the output still holds that device.
        device = recording.get();
        output.SetDevice(std::move(recording));
        scene.Load();
    }
    // The output is shared by the whole program, so the device and any voices still playing are
    // removed here; otherwise they would carry over into the next test, and the last one expects
    // no voices at all.
    ~SoundPlayersTest() override
    {
        output.SetDevice(nullptr);
        output.GetMixer().StopAll();
    }

    // One of each event: the six turns, the solve, both touches.
    static void SendEveryEvent()
    {
        for (int axis = 0; axis < 6; ++axis) {
            Orvane::Broadcast(&Orvane::IBlockRotationStartHandler::OnBlockRotationStart,
                              static_cast<RotationVector>(axis));
        }
        Orvane::Broadcast(&Orvane::ICubeCompleteHandler::OnCubeComplete);
        Orvane::Broadcast(&Orvane::IUIElementTouchHandler::OnUIElementTouch, UIElementTouchType::Ok);
        Orvane::Broadcast(&Orvane::IUIElementTouchHandler::OnUIElementTouch, UIElementTouchType::Cancel);
    }

    Engine::AudioOutput& output = Engine::AudioOutput::Default();
    // Must stay above the references: members are initialised in declaration order, and the
    // initialisers of the references create their objects in this scene.
    Engine::Scene scene;
    Glimmet::DataManager& settings;
    Glimmet::BlockRotationSound& turns;
    Glimmet::CompleteSound& complete;
    Glimmet::UISound& ui;
    TestSupport::RecordingAudioDevice* device = nullptr;
};

TEST_F(SoundPlayersTest, EachEventPlaysTheClipItsValueIndexesAndAllOverlap)
{
    SendEveryEvent();
    EXPECT_EQ(device->ClipNames(), (Strings{"TurnUp", "TurnDown", "TurnLeft", "TurnRight", "TurnForward",
                                            "TurnBack", "Chord", "TickOk", "TickCancel"}));
    // Six turns, one chord and two ticks make nine voices; a player that restarted its one clip
    // slot would leave fewer.
    EXPECT_EQ(output.GetMixer().VoiceCount(), 9u) << "no clip cuts off another";
}

TEST_F(SoundPlayersTest, SoundOffSilencesEveryPlayerWithoutStoppingWhatPlaysAndOnAgainIsHeard)
{
    Orvane::Broadcast(&Orvane::IBlockRotationStartHandler::OnBlockRotationStart, RotationVector::Left);
    settings.SoundOff();
    SendEveryEvent();
    // SendEveryEvent sent nine more events, yet the list still holds only the clip started before
    // sound went off.
    EXPECT_EQ(device->ClipNames(), Strings{"TurnLeft"});
    EXPECT_EQ(output.GetMixer().VoiceCount(), 1u) << "the clip already playing goes on";

    settings.SoundOn();
    Orvane::Broadcast(&Orvane::IUIElementTouchHandler::OnUIElementTouch, UIElementTouchType::Cancel);
    EXPECT_EQ(device->ClipNames(), (Strings{"TurnLeft", "TickCancel"}));
}

TEST_F(SoundPlayersTest, EmptySlotsAndValuesOutsideTheListsPlayNothing)
{
    // Slot 2 is Left, counting from Up at 0, so the next broadcast meets an empty slot.
    turns.sounds[2] = nullptr;
    Orvane::Broadcast(&Orvane::IBlockRotationStartHandler::OnBlockRotationStart, RotationVector::Left);
    // Six is one past the last of the six turn slots, and the -1 below lies before the first tick.
    Orvane::Broadcast(&Orvane::IBlockRotationStartHandler::OnBlockRotationStart, static_cast<RotationVector>(6));
    Orvane::Broadcast(&Orvane::IUIElementTouchHandler::OnUIElementTouch, static_cast<UIElementTouchType>(-1));
    EXPECT_TRUE(device->Plays().empty());
}

#if __cpp_exceptions // relies on the scene catching what a step throws (the web build has no exceptions)
// A plain TEST without the fixture, because the fixture gives every player a source. No recording
// device is set here, so silence is read from the mixer's voice count.
TEST(SoundPlayerCreation, APlayerWithoutAnAudioSourceIsReportedAndStaysSilent)
{
    Engine::LogCapture log;
    Engine::Scene scene;
    scene.CreateObject("DataManager").AddComponent<Glimmet::DataManager>();
    // The clip is filled in, so the silence can only come from the missing source and not from an
    // empty slot.
    scene.CreateObject("Speakerless").AddComponent<Glimmet::UISound>().audioClips[0] = Clip("TickOk");
    // Load must return normally: the failure of one component reaches the log, not the caller.
    scene.Load();
    EXPECT_TRUE(log.Contains("UISound on Speakerless needs an AudioSource"));
    Orvane::Broadcast(&Orvane::IUIElementTouchHandler::OnUIElementTouch, UIElementTouchType::Ok);
    EXPECT_EQ(Engine::AudioOutput::Default().GetMixer().VoiceCount(), 0u);
}
#endif

} // namespace
