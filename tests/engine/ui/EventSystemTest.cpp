#include "UiFixture.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Button;
using Engine::Canvas;
using Engine::EventSystem;
using Engine::Image;
using Engine::Input;
using Engine::Rect;
using Engine::SceneObject;

class EventSystemTest : public UiFixture {
protected:
    std::string TopmostAt(glm::vec2 point)
    {
        Press(point);
        const Engine::Graphic* hit = events.PointerOverGraphic();
        Release(point);
        Frame();
        return hit != nullptr ? hit->GetSceneObject().Name() : "";
    }
};

// Hierarchy order decides: children above their parent, later siblings
// above earlier ones (and their children), a later canvas above an earlier.
TEST_F(EventSystemTest, HitTestFindsTheTopmostGraphicInDrawingOrder)
{
    AddImage("Back", {{0, 0}, {1080, 1400}});
    SceneObject& panel = AddImage("Panel", {{100, 100}, {800, 800}}).GetSceneObject();
    AddImage("Label", {{200, 200}, {200, 200}}, &panel);
    AddImage("Overlay", {{700, 700}, {300, 300}});
    SceneObject& popupCanvas = scene.CreateObject("PopupCanvas");
    popupCanvas.AddComponent<Canvas>();
    Engine::SceneObject& popup = scene.CreateObject("Popup", &popupCanvas);
    auto& popupRect = popup.AddComponent<Engine::RectTransform>();
    popupRect.SetAnchors({0, 0}, {1, 0});
    popupRect.SetPivot({0, 0});
    popupRect.SetAnchoredPosition({0, 1500});
    popupRect.SetSizeDelta({0, 200});
    popup.AddComponent<Image>();

    const std::vector<std::pair<glm::vec2, std::string>> cases = {
        {{50, 50}, "Back"},     {{150, 150}, "Panel"},   {{250, 250}, "Label"}, {{800, 800}, "Overlay"},
        {{950, 950}, "Overlay"}, {{500, 1600}, "Popup"}, {{500, 1450}, ""},
    };
    for (const auto& [point, expected] : cases) {
        EXPECT_EQ(TopmostAt(point), expected) << "at " << point.x << ", " << point.y;
    }
}

struct CoverCase {
    std::string name;
    std::function<void(Image& cover, Canvas& coverCanvas)> configure;
    int expectedClicks;
    bool expectedOverUi;
};

// A full-screen image on a canvas above the button (a blocker, a panel
// backdrop) takes the touch unless it takes no part in hit tests.
TEST_F(EventSystemTest, ACoveringImageBlocksTheButtonBelowUnlessItTakesNoPart)
{
    const std::vector<CoverCase> cases = {
        {"raycast target", [](Image&, Canvas&) {}, 0, true},
        {"transparent raycast target", [](Image& cover, Canvas&) { cover.SetColor({0, 0, 0, 0}); }, 0, true},
        {"raycast target off", [](Image& cover, Canvas&) { cover.SetRaycastTarget(false); }, 1, true},
        {"image disabled", [](Image& cover, Canvas&) { cover.SetEnabled(false); }, 1, true},
        {"object inactive", [](Image& cover, Canvas&) { cover.GetSceneObject().SetActive(false); }, 1, true},
        {"canvas disabled", [](Image&, Canvas& coverCanvas) { coverCanvas.SetEnabled(false); }, 1, true},
        {"canvas object inactive",
         [](Image&, Canvas& coverCanvas) { coverCanvas.GetSceneObject().SetActive(false); }, 1, true},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        Button& button = AddButton("Button", {{400, 800}, {280, 160}}, clicks);
        SceneObject& coverCanvasObject = scene.CreateObject("CoverCanvas");
        auto& coverCanvas = coverCanvasObject.AddComponent<Canvas>();
        SceneObject& coverObject = scene.CreateObject("Cover", &coverCanvasObject);
        auto& coverRect = coverObject.AddComponent<Engine::RectTransform>();
        coverRect.SetAnchors({0, 0}, {1, 1});
        coverRect.SetSizeDelta({0, 0});
        auto& cover = coverObject.AddComponent<Image>();
        c.configure(cover, coverCanvas);

        Press({500, 850});
        EXPECT_EQ(events.IsPointerOverGameObject(), c.expectedOverUi);
        Release({500, 850});
        Frame();
        EXPECT_EQ(clicks, c.expectedClicks);

        scene.Destroy(button.GetSceneObject());
        scene.Destroy(coverCanvasObject);
        scene.FlushDestroyed();
    }
}

struct ButtonStateCase {
    std::string name;
    std::function<void(Button& button, Image& image)> configure;
    bool expectedOverUi;
};

TEST_F(EventSystemTest, OnlyAnActiveEnabledInteractableButtonClicks)
{
    const std::vector<ButtonStateCase> cases = {
        // Its image still covers the screen there, so the game must not see the touch.
        {"not interactable", [](Button& button, Image&) { button.SetInteractable(false); }, true},
        {"button disabled", [](Button& button, Image&) { button.SetEnabled(false); }, true},
        {"image not a raycast target", [](Button&, Image& image) { image.SetRaycastTarget(false); }, false},
        {"object inactive", [](Button& button, Image&) { button.GetSceneObject().SetActive(false); }, false},
    };
    for (const ButtonStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        Button& button = AddButton("Button", {{400, 800}, {280, 160}}, clicks);
        c.configure(button, *button.GetSceneObject().GetComponent<Image>());
        Press({500, 850});
        EXPECT_EQ(events.IsPointerOverGameObject(), c.expectedOverUi);
        EXPECT_FALSE(button.IsPressed());
        Release({500, 850});
        Frame();
        EXPECT_EQ(clicks, 0);
        scene.Destroy(button.GetSceneObject());
        scene.FlushDestroyed();
    }
}

struct PointerStep {
    enum Kind { Down, Move, Up, Cancel } kind;
    glm::vec2 point;
};

struct ClickCase {
    std::string name;
    std::vector<PointerStep> steps;
    int expectedLeftClicks;
    int expectedRightClicks;
};

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameButton)
{
    const glm::vec2 left{200, 500};
    const glm::vec2 right{800, 500};
    const glm::vec2 empty{500, 1500};
    using S = PointerStep;
    const std::vector<ClickCase> cases = {
        {"press and release on it", {{S::Down, left}, {S::Up, left}}, 1, 0},
        {"held, moved within it", {{S::Down, left}, {S::Move, left + glm::vec2(30, 20)}, {S::Up, left}}, 1, 0},
        {"out and back before release", {{S::Down, left}, {S::Move, empty}, {S::Move, left}, {S::Up, left}}, 1, 0},
        {"released on another button", {{S::Down, left}, {S::Move, right}, {S::Up, right}}, 0, 0},
        {"released on empty screen", {{S::Down, left}, {S::Move, empty}, {S::Up, empty}}, 0, 0},
        {"pressed beside, released on it", {{S::Down, empty}, {S::Move, left}, {S::Up, left}}, 0, 0},
        {"cancelled", {{S::Down, left}, {S::Cancel, left}}, 0, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        int leftClicks = 0;
        int rightClicks = 0;
        Button& leftButton = AddButton("Left", {{100, 400}, {300, 200}}, leftClicks);
        Button& rightButton = AddButton("Right", {{700, 400}, {300, 200}}, rightClicks);
        for (const PointerStep& step : c.steps) {
            switch (step.kind) {
            case S::Down: Input::PointerDown(0, step.point); break;
            case S::Move: Input::PointerMove(0, step.point); break;
            case S::Up: Input::PointerUp(0, step.point); break;
            case S::Cancel: Input::PointerCancel(0); break;
            }
            Frame();
        }
        Frame();
        EXPECT_EQ(leftClicks, c.expectedLeftClicks);
        EXPECT_EQ(rightClicks, c.expectedRightClicks);
        EXPECT_FALSE(leftButton.IsPressed());
        scene.Destroy(leftButton.GetSceneObject());
        scene.Destroy(rightButton.GetSceneObject());
        scene.FlushDestroyed();
    }
}

TEST_F(EventSystemTest, ATouchThatBeginsBeyondTheScreensEdgePressesNothing)
{
    // A button half past the left edge and one wholly below the screen,
    // where no panel's mask reaches.
    int halfClicks = 0;
    int belowClicks = 0;
    Button& half = AddButton("HalfOff", {{-200, 400}, {400, 200}}, halfClicks);
    AddButton("Below", {{400, -600}, {300, 200}}, belowClicks);
    Tap({-100, 500});
    Tap({550, -500});
    EXPECT_EQ(halfClicks, 0);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_FALSE(half.IsPressed());
    Tap({100, 500});
    EXPECT_EQ(halfClicks, 1) << "the part on the screen takes its taps";
}

TEST_F(EventSystemTest, TheClickComesInTheFrameOfTheRelease)
{
    int clicks = 0;
    Button& button = AddButton("Button", {{100, 400}, {300, 200}}, clicks);
    Press({200, 500});
    EXPECT_TRUE(button.IsPressed());
    Move({600, 500});
    EXPECT_FALSE(button.IsPressed()); // held, but the finger is off it
    Move({200, 500});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(clicks, 0);
    Release({200, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(EventSystemTest, ButtonDisabledWhileHeldDoesNotClickEvenIfEnabledAgain)
{
    int clicks = 0;
    Button& button = AddButton("Button", {{100, 400}, {300, 200}}, clicks);
    Press({200, 500});
    button.GetSceneObject().SetActive(false);
    Frame();
    button.GetSceneObject().SetActive(true);
    Release({200, 500});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ALabelOnAButtonPassesTheTouchToTheButton)
{
    int clicks = 0;
    Button& button = AddButton("Button", {{100, 400}, {300, 200}}, clicks);
    auto& label = AddElement("Label", {{150, 450}, {200, 100}}, &button.GetSceneObject()).AddComponent<Engine::Text>();
    label.SetText("OK");
    Tap({200, 500});
    EXPECT_EQ(clicks, 1);
}

struct PointerOverCase {
    std::string name;
    glm::vec2 point;
    bool expected;
};

TEST_F(EventSystemTest, PointerIsOverTheUiFromTheFrameATouchBeginsOnIt)
{
    int clicks = 0;
    AddButton("Button", {{100, 400}, {300, 200}}, clicks);
    const std::vector<PointerOverCase> cases = {
        {"on the button", {200, 500}, true},
        {"on its lower-left corner", {100, 400}, true},
        {"just past its upper-right corner", {400, 600}, false},
        {"empty screen", {700, 1200}, false},
    };
    for (const PointerOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        Input::PointerDown(0, c.point);
        Input::BeginFrame();
        ASSERT_EQ(Input::GetTouch(0).phase, Engine::TouchPhase::Began);
        events.Process();
        EXPECT_EQ(events.IsPointerOverGameObject(), c.expected);
        Release(c.point);
        Frame();
        EXPECT_FALSE(events.IsPointerOverGameObject()); // no touch, nothing over the UI
    }
}

TEST_F(EventSystemTest, ListenerThatDestroysTheWholeUiDuringAClickIsSafe)
{
    int clicks = 0;
    Button& close = AddButton("Close", {{100, 400}, {300, 200}}, clicks);
    Button& other = AddButton("Other", {{100, 400}, {300, 200}}, clicks, &close.GetSceneObject());
    int laterListenerCalls = 0;
    other.OnClick().AddListener([this] { scene.Destroy(canvasObject); });
    other.OnClick().AddListener([&laterListenerCalls] { ++laterListenerCalls; });

    Press({200, 500});
    Release({200, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(laterListenerCalls, 1);
    scene.FlushDestroyed(); // the UI's memory is gone now
    Frame();
    Tap({200, 500});
    EXPECT_FALSE(events.IsPointerOverGameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SliderDestroyedByItsListenerMidDragIsForgotten)
{
    SceneObject& sliderObject = AddElement("Slider", {{100, 500}, {800, 60}});
    sliderObject.AddComponent<Image>();
    auto& slider = sliderObject.AddComponent<Engine::Slider>();
    int changes = 0;
    slider.OnValueChanged().AddListener([&](float) {
        ++changes;
        scene.Destroy(sliderObject);
    });
    Press({500, 530});
    EXPECT_EQ(changes, 1);
    scene.FlushDestroyed();
    Move({700, 530});
    Release({700, 530});
    EXPECT_EQ(changes, 1);
}

TEST_F(EventSystemTest, CurrentIsTheEnabledEventSystemOfTheLoadedScene)
{
    EXPECT_EQ(EventSystem::Current(), &events);
    events.SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    auto& second = scene.CreateObject("SecondEventSystem").AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), &second);
    events.SetEnabled(true);
    EXPECT_EQ(EventSystem::Current(), &events); // the most recently enabled
}

TEST(EventSystemLifetime, NoCurrentEventSystemOnceItsSceneIsGone)
{
    {
        Engine::Scene scene;
        scene.CreateObject("EventSystem").AddComponent<EventSystem>();
        scene.Load();
        ASSERT_NE(EventSystem::Current(), nullptr);
    }
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

} // namespace
