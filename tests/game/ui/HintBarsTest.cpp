// The pinned hint bar: pinning and unpinning, where the bar sits around the
// hint panel, and in which scenes it shows.
#include "tests/game/ui/PanelScene.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/ICubeCompleteHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/IHintPanelCloseHandler.h"
#include "game/framework/events/IHintPanelOpenHandler.h"
#include "game/framework/events/IPinButtonClickHandler.h"
#include "game/framework/events/ITitleSceneEntryHandler.h"
#include "game/ui/HintBarCloseButton.h"
#include "game/ui/HintBars.h"
#include "game/ui/HintPinButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Glimmet::HintBars;

constexpr int HINT_COUNT = 4;
constexpr glm::vec2 PLACED{0.0f, -300.0f};

// A bar with four entries (all active, as the scene left them) at PLACED,
// a pin button for each hint and a close button on the bar.
class HintBarsTest : public PanelScene {
protected:
    HintBarsTest()
    {
        bars.hintBar = &bar;
        bar.GetComponent<Engine::RectTransform>()->SetAnchoredPosition(PLACED);
        for (int n = 0; n < HINT_COUNT; ++n) {
            bars.hints.emplace_back(&scene.CreateObject("Hint" + std::to_string(n), &bar));
            Engine::Button& pin = AddButton("Pin" + std::to_string(n));
            pin.GetSceneObject().AddComponent<Glimmet::HintPinButton>().idHint = n;
            pins.push_back(&pin);
        }
        closeButton.GetSceneObject().AddComponent<Glimmet::HintBarCloseButton>();
        // High enough on the bar to stay on the screen wherever the bar sits.
        closeButton.GetRectTransform()->SetAnchoredPosition({0.0f, 400.0f});
        scene.Load();
    }

    std::vector<int> ActiveHints() const { return ActiveIndices(bars.hints); }
    glm::vec2 BarPosition() const { return bar.GetComponent<Engine::RectTransform>()->AnchoredPosition(); }

    Engine::SceneObject& barsHolder = scene.CreateObject("HintBars", &canvasObject);
    HintBars& bars = barsHolder.AddComponent<HintBars>();
    Engine::SceneObject& bar = Layer("HintBar");
    Engine::Button& closeButton = AddButton("BarClose", &bar);
    std::vector<Engine::Button*> pins;
};

TEST_F(HintBarsTest, TheBarStartsHiddenWhereTheSceneLeftItWithItsEntriesUntouched)
{
    EXPECT_FALSE(bar.ActiveSelf());
    EXPECT_EQ(BarPosition(), PLACED);
    EXPECT_EQ(ActiveHints(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(HintBarsTest, APinReplacesThePinnedHint)
{
    Tap(*pins[2]);
    EXPECT_EQ(ActiveHints(), std::vector<int>{2});
    Tap(*pins[0]);
    EXPECT_EQ(ActiveHints(), std::vector<int>{0});
    EXPECT_EQ(recorder.Of(TestSupport::EventKind::PinButtonClick).back().hint, 0);
}

TEST_F(HintBarsTest, AHintOutsideTheEntriesUnpinsEveryEntry)
{
    for (const int idHint : {HINT_COUNT, -1, 1000}) {
        Tap(*pins[1]);
        Orvane::Broadcast(&Orvane::IPinButtonClickHandler::OnHintPinButtonClick, idHint);
        EXPECT_TRUE(ActiveHints().empty()) << "hint " << idHint;
    }
}

TEST_F(HintBarsTest, ClosingTheBarUnpinsAndKeepsTheBarUp)
{
    Orvane::Broadcast(&Orvane::IGameSceneEntryHandler::OnGameSceneEntry);
    Tap(*pins[3]);
    Tap(closeButton);
    EXPECT_TRUE(ActiveHints().empty());
    EXPECT_TRUE(bar.ActiveSelf());
}

TEST_F(HintBarsTest, TheHintPanelMovesTheBarAlsoWhileItIsHidden)
{
    Orvane::Broadcast(&Orvane::IHintPanelOpenHandler::OnHintPanelOpen);
    EXPECT_EQ(BarPosition(), HintBars::upperPosition);
    EXPECT_FALSE(bar.ActiveSelf());
    Orvane::Broadcast(&Orvane::IHintPanelCloseHandler::OnHintPanelClose);
    EXPECT_EQ(BarPosition(), HintBars::lowerPosition);
    EXPECT_FALSE(bar.ActiveSelf());
}

// One event of the game's course and the bar after it.
struct Moment {
    std::string event;
    std::function<void()> happen;
    bool barShown;
    glm::vec2 position;
    int pinned;
};

TEST_F(HintBarsTest, ThePinnedHintLastsFromGameToGameWhileTheBarComesAndGoes)
{
    using namespace Orvane;
    const std::vector<Moment> course{
        {"game entry", [] { Broadcast(&IGameSceneEntryHandler::OnGameSceneEntry); }, true, PLACED, 3},
        {"pin 1", [this] { Tap(*pins[1]); }, true, PLACED, 1},
        {"hint panel open", [] { Broadcast(&IHintPanelOpenHandler::OnHintPanelOpen); }, true,
         HintBars::upperPosition, 1},
        {"pin 2", [this] { Tap(*pins[2]); }, true, HintBars::upperPosition, 2},
        {"hint panel close", [] { Broadcast(&IHintPanelCloseHandler::OnHintPanelClose); }, true,
         HintBars::lowerPosition, 2},
        {"cube complete", [] { Broadcast(&ICubeCompleteHandler::OnCubeComplete); }, false, HintBars::lowerPosition,
         2},
        {"title entry", [] { Broadcast(&ITitleSceneEntryHandler::OnTitleSceneEntry); }, false,
         HintBars::lowerPosition, 2},
        {"next game entry", [] { Broadcast(&IGameSceneEntryHandler::OnGameSceneEntry); }, true,
         HintBars::lowerPosition, 2},
    };
    Tap(*pins[3]);
    for (const Moment& moment : course) {
        SCOPED_TRACE(moment.event);
        moment.happen();
        EXPECT_EQ(bar.ActiveSelf(), moment.barShown);
        EXPECT_EQ(BarPosition(), moment.position);
        EXPECT_EQ(ActiveHints(), std::vector<int>{moment.pinned});
    }
}

} // namespace
