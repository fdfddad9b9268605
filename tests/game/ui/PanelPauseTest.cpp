// The pause panel with its confirmation dialog: opening, the three ways to
// close it, and leaving for the title or staying.
#include "tests/game/ui/PanelScene.h"

#include "game/flow/DataManager.h"
#include "game/flow/SceneTitle.h"
#include "game/flow/SoundToggleButton.h"
#include "game/framework/Broadcast.h"
#include "game/framework/gui/DialogWindow.h"
#include "game/ui/PanelPause.h"
#include "game/ui/PauseButton.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Kind = TestSupport::EventKind;
using Orvane::GUI::DialogWindow;

// The game screen's pause button and pause panel, the dialog above it, the
// settings and the title state the panel leaves for.
class PanelPauseTest : public PanelScene {
protected:
    PanelPauseTest()
    {
        panel.target = &content;
        panel.coveredButton = &coveredButton;
        panel.closeButton = &closeButton;
        panel.resumeButton = &resumeButton;
        panel.titleButton = &titleButton;
        panel.toggleSoundButton = &toggle;
        toggle.imageOn = &soundOn;
        toggle.imageOff = &soundOff;

        title.scene = &scene.CreateObject("TitleScreen");
        title.startButton = &AddButton("Start");
        scene.Load();
    }

    Glimmet::DataManager& settings = scene.CreateObject("Settings").AddComponent<Glimmet::DataManager>();
    Glimmet::SceneTitle& title = scene.CreateObject("Title").AddComponent<Glimmet::SceneTitle>();
    Engine::Button& pauseButton = AddButton("Pause");
    Glimmet::PauseButton& pauseComponent = pauseButton.GetSceneObject().AddComponent<Glimmet::PauseButton>();

    Engine::SceneObject& holder = Layer("PanelPause");
    Engine::SceneObject& content = Layer("PausePanel", &holder);
    Engine::Button& coveredButton = AddCoverButton("PauseMask", content);
    Engine::Button& closeButton = AddButton("Close", &content);
    Engine::Button& resumeButton = AddButton("Resume", &content);
    Engine::Button& titleButton = AddButton("BackToTitle", &content);
    Engine::SceneObject& toggleObject = AddButton("SoundToggle", &content).GetSceneObject();
    Engine::Image& soundOn = scene.CreateObject("SoundOn", &toggleObject).AddComponent<Engine::Image>();
    Engine::Image& soundOff = scene.CreateObject("SoundOff", &toggleObject).AddComponent<Engine::Image>();
    Glimmet::SoundToggleButton& toggle = toggleObject.AddComponent<Glimmet::SoundToggleButton>();
    Glimmet::PanelPause& panel = holder.AddComponent<Glimmet::PanelPause>();

    DialogWindow& dialog = AddDialog();
    Engine::Button& cancelButton = *dialog.cancelButton;
    Engine::Button& okButton = *dialog.okButton;
};

TEST_F(PanelPauseTest, ThePauseButtonOpensThePanelAndTheToggleIsRedrawnOncePerOpening)
{
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(dialog.IsShown());
    settings.SoundOn();
    Tap(pauseButton);
    ASSERT_TRUE(panel.IsShown());
    EXPECT_TRUE(soundOn.Enabled());
    EXPECT_FALSE(soundOff.Enabled());

    // A second pause event while the panel is up redraws nothing. (The
    // finger cannot send it: the panel's mask covers the pause button.)
    settings.SoundOff();
    Orvane::Broadcast(&::IPausePanelOpenHandler::OnPausePanelOpen);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(soundOn.Enabled()) << "the toggle was redrawn by a repeated opening";

    Tap(closeButton);
    Tap(pauseButton);
    EXPECT_FALSE(soundOn.Enabled());
    EXPECT_TRUE(soundOff.Enabled());
    EXPECT_EQ(recorder.Kinds(), (std::vector<Kind>{Kind::PausePanelOpen, Kind::PausePanelOpen, Kind::PausePanelOpen}));
}

TEST_F(PanelPauseTest, TheCloseResumeAndCoveredButtonsEachCloseThePanelAndSendNothing)
{
    const std::vector<std::pair<std::string, Engine::Button*>> closers{
        {"close", &closeButton}, {"resume", &resumeButton}, {"covered", &coveredButton}};
    for (const auto& [name, button] : closers) {
        SCOPED_TRACE(name);
        Tap(pauseButton);
        ASSERT_TRUE(panel.IsShown());
        recorder.Clear();
        Tap(*button);
        EXPECT_FALSE(panel.IsShown());
        EXPECT_FALSE(dialog.IsShown());
        EXPECT_TRUE(recorder.Events().empty());
    }
}

TEST_F(PanelPauseTest, TheTitleButtonAsksWithThePanelStillOpenBehind)
{
    Tap(pauseButton);
    Tap(titleButton);
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(dialog.labelMessage->GetText(), "BACK TO TITLE, OK?");
    EXPECT_EQ(dialog.okButtonLabel->GetText(), "OK");
    EXPECT_EQ(dialog.cancelButtonLabel->GetText(), "CANCEL");
}

TEST_F(PanelPauseTest, CancelLogsAndClosesOnlyTheDialog)
{
    Tap(pauseButton);
    Tap(titleButton);
    recorder.Clear();
    Engine::LogCapture log;
    Tap(cancelButton);
    EXPECT_EQ(log.Texts(Engine::LogType::Message), (std::vector<std::string>{"Press Cancel"}));
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(recorder.Events().empty());

    // The panel still closes as before.
    Tap(resumeButton);
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(PanelPauseTest, OkHidesThePanelBeforeAskingForTheTitleAndTheDialogLast)
{
    Tap(pauseButton);
    Tap(titleButton);
    recorder.Clear();
    std::vector<std::string> atStateChange;
    recorder.Watch([&](const TestSupport::RecordedEvent& event) {
        if (event.kind == Kind::ChangeState) {
            atStateChange.push_back(panel.IsShown() ? "panel shown" : "panel hidden");
            atStateChange.push_back(dialog.IsShown() ? "dialog shown" : "dialog hidden");
        }
    });
    Tap(okButton);
    EXPECT_EQ(atStateChange, (std::vector<std::string>{"panel hidden", "dialog shown"}));
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_FALSE(panel.IsShown());
    ASSERT_EQ(recorder.Kinds(), (std::vector<Kind>{Kind::ChangeState}));
    EXPECT_EQ(recorder.First(Kind::ChangeState)->state, &title);
}

} // namespace
