// The buttons whose component turns a click into one event of the bus.
#include "tests/game/ui/PanelScene.h"

#include "game/ui/HelpButton.h"
#include "game/ui/HintBarCloseButton.h"
#include "game/ui/HintButton.h"
#include "game/ui/HintPinButton.h"
#include "game/ui/PauseButton.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Kind = TestSupport::EventKind;

struct EventButton {
    std::string name;
    // Adds the button's component to an object.
    std::function<void(Engine::SceneObject&)> add;
    Kind sends;
};

void PrintTo(const EventButton& button, std::ostream* os) { *os << button.name; }

const std::vector<EventButton>& EventButtons()
{
    static const std::vector<EventButton> buttons{
        {"PauseButton", [](Engine::SceneObject& o) { o.AddComponent<Glimmet::PauseButton>(); }, Kind::PausePanelOpen},
        {"HintButton", [](Engine::SceneObject& o) { o.AddComponent<Glimmet::HintButton>(); }, Kind::HintPanelOpen},
        {"HelpButton", [](Engine::SceneObject& o) { o.AddComponent<Glimmet::HelpButton>(); }, Kind::HelpPanelOpen},
        {"HintBarCloseButton", [](Engine::SceneObject& o) { o.AddComponent<Glimmet::HintBarCloseButton>(); },
         Kind::HintBarClose},
        {"HintPinButton", [](Engine::SceneObject& o) { o.AddComponent<Glimmet::HintPinButton>().idHint = 5; },
         Kind::PinButtonClick},
    };
    return buttons;
}

class EventButtonsTest : public PanelScene, public testing::WithParamInterface<EventButton> {};

TEST_P(EventButtonsTest, EachClickSendsTheButtonsOneEvent)
{
    Engine::Button& button = AddButton(GetParam().name);
    GetParam().add(button.GetSceneObject());
    scene.Load();
    Tap(button);
    Tap(button);
    EXPECT_EQ(recorder.Kinds(), (std::vector<Kind>{GetParam().sends, GetParam().sends}));
    if (GetParam().sends == Kind::PinButtonClick) {
        EXPECT_EQ(recorder.First(Kind::PinButtonClick)->hint, 5);
    }
}

#if __cpp_exceptions // relies on the scene catching what a step throws (the web build has no exceptions)
TEST_P(EventButtonsTest, AnObjectWithoutAButtonIsNamedInTheLog)
{
    GetParam().add(scene.CreateObject("Bare", &canvasObject));
    Engine::LogCapture log;
    scene.Load();
    EXPECT_EQ(log.Texts(Engine::LogType::Exception),
              std::vector<std::string>{"\"Bare\" needs a Button on its own object"});
}
#endif

INSTANTIATE_TEST_SUITE_P(Buttons, EventButtonsTest, testing::ValuesIn(EventButtons()),
                         [](const testing::TestParamInfo<EventButton>& info) { return info.param.name; });

} // namespace
