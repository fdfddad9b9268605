// A button's click sound: a real tap through the event system requests the
// UI sound of the button's kind, once per click.
#include "game/audio/ButtonClickSound.h"

#include "tests/engine/ui/UiFixture.h"

#include "game/framework/BroadcastReceiver.h"
#include "game/framework/events/IUIElementTouchHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Orvane::UIElementTouchType;

// Keeps the touches in order of arrival, so one comparison checks both their kind and their
// number.
class TouchLog : public Orvane::BroadcastReceiver<Orvane::IUIElementTouchHandler>,
                 public Orvane::IUIElementTouchHandler {
public:
    std::vector<UIElementTouchType> touches;

    void OnUIElementTouch(UIElementTouchType type) override { touches.push_back(type); }
};

struct ClickCase {
    std::string name;
    std::optional<UIElementTouchType> type; // left unset when empty
    UIElementTouchType sent;
};

class ButtonClickSoundTest : public UiFixture {};

TEST_F(ButtonClickSoundTest, AClickRequestsTheSoundOfItsKindOnce)
{
    const std::vector<ClickCase> cases = {
        {"unset", std::nullopt, UIElementTouchType::Ok},
        {"Ok", UIElementTouchType::Ok, UIElementTouchType::Ok},
        {"Cancel", UIElementTouchType::Cancel, UIElementTouchType::Cancel},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own log, in place before the tap so that it hears the broadcast.
        auto& log = scene.CreateObject("TouchLog").AddComponent<TouchLog>();
        int clicks = 0;
        // The rectangle is a corner and a size, so the tap at (540, 880) lands on its centre: 400
        // + 280 / 2 and 800 + 160 / 2.
        Engine::Button& button = AddButton("Button", {{400, 800}, {280, 160}}, clicks);
        auto& sound = button.GetSceneObject().AddComponent<Glimmet::ButtonClickSound>();
        // The unset case leaves the component's own default alone, which pins that default to Ok.
        if (c.type.has_value()) {
            sound.type = *c.type;
        }

        Press({540, 880});
        EXPECT_TRUE(log.touches.empty()) << "a press alone is no click";
        Release({540, 880});
        Frame();
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(log.touches, std::vector<UIElementTouchType>{c.sent});

        // Both go before the next round: a leftover button would lie under the next one at the
        // same spot, and a leftover log would go on listening.
        scene.Destroy(button.GetSceneObject());
        scene.Destroy(log.GetSceneObject());
    }
}

} // namespace
