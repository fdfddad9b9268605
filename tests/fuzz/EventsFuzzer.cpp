// The fuzzer's bytes as a player's input stream: the monkey of the soak
// tests plays the real scene, each byte choosing its next action or one of
// the action's parameters (the first byte the size), and every frame is
// checked against the scene's invariants; a broken one aborts with the
// monkey's report. The input ends with the check that a drag still turns a
// layer.
//
// The scene is built once: a build costs more than most inputs' play. Each
// input starts from the title, reached as the player would (the fingers
// lifted, the running turn ended, back pressed until no panel or dialog is
// left), the size of the first byte selected and the random scramble
// seeded alike; a scene that cannot be brought back there is built anew.
#include "tests/play/PlayDriver.h"
#include "tests/soak/ByteChoices.h"
#include "tests/soak/Monkey.h"

#include "game/flow/DataManager.h"
#include "game/flow/SceneTitle.h"
#include "game/framework/gui/DialogWindow.h"
#include "game/ui/PanelComplete.h"
#include "game/ui/PanelHelp.h"
#include "game/ui/PanelHint.h"
#include "game/ui/PanelPause.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Enough play to reach every screen and panel; longer inputs would only
// repeat it more slowly (a frame of the scene is the cost that counts, and an input must stay
// well within libFuzzer's ten seconds on a busy machine).
constexpr int MAX_ACTIONS = 32;
constexpr std::uint64_t MAX_FRAMES = 300;
constexpr int SHUFFLE_COUNT = 12;

std::unique_ptr<PlayTest::PlayDriver>& Scene()
{
    static std::unique_ptr<PlayTest::PlayDriver> scene;
    return scene;
}

bool AnyPanelShown(const Glimmet::GameSceneObjects& objects)
{
    return objects.dialogWindow->IsShown() || objects.panelPause->IsShown() || objects.panelHelp->IsShown() ||
           objects.panelHint->IsShown() || objects.panelComplete->IsShown();
}

// The title with nothing in front of it and the size selected; false if the
// scene does not get there.
bool BackToTitle(PlayTest::PlayDriver& play, Glimmet::CubeType size)
{
    Engine::Input::Reset();
    Engine::Screen::SetSize(Soak::Monkey::NORMAL_WIDTH, Soak::Monkey::NORMAL_HEIGHT);
    const auto step = [&play](int frames) { play.StepWithFrameTime(Soak::Monkey::NORMAL_FRAME_SECONDS, frames); };
    for (int frame = 0; frame < 240 && play.AnyTurnAnimating(); ++frame) {
        step(1);
    }
    for (int attempt = 0; attempt < 8 && AnyPanelShown(play.Objects()); ++attempt) {
        if (play.Objects().panelComplete->IsShown()) {
            play.EnterTitle();
            step(3);
        } else {
            Engine::Input::RequestBack();
            step(30);
        }
    }
    play.EnterTitle();
    step(2);
    play.ChangeCube(size);
    play.Objects().dataManager->SetShuffleCount(SHUFFLE_COUNT);
    step(2);
    play.Log().Clear();
    play.Events().Clear();
    return !AnyPanelShown(play.Objects()) && !play.AnyTurnAnimating() &&
           play.CurrentState() == Glimmet::SceneTitle::Instance();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Scene() = std::make_unique<PlayTest::PlayDriver>(Glimmet::GameSceneOptions{Glimmet::CubeType::Cube3X3X3, false});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Soak::ByteChoices choices(data, size);
    const auto home = static_cast<Glimmet::CubeType>(choices.Pick(3));
    if (!BackToTitle(*Scene(), home)) {
        Scene().reset();
        Scene() = std::make_unique<PlayTest::PlayDriver>(Glimmet::GameSceneOptions{home, false});
        BackToTitle(*Scene(), home);
    }
    Engine::Random::Seed(1);
    Soak::Monkey monkey(*Scene(), choices, home);
    for (int action = 0;
         action < MAX_ACTIONS && monkey.Frames() < MAX_FRAMES && !choices.Exhausted() && monkey.Act(); ++action) {
    }
    if (!monkey.Failed()) {
        monkey.PlayOn();
    }
    if (monkey.Failed()) {
        std::fprintf(stderr, "the monkey found a fault: %s\n", monkey.Failure().c_str());
        std::abort();
    }
    return 0;
}
