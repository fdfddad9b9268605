// The hint book and the help panel: the buttons that open them, paging in
// the book, and the events their closing sends or does not send.
#include "tests/game/ui/PanelScene.h"

#include "game/framework/Broadcast.h"
#include "game/framework/events/IHintPanelOpenHandler.h"
#include "game/ui/HelpButton.h"
#include "game/ui/HintButton.h"
#include "game/ui/PanelHelp.h"
#include "game/ui/PanelHint.h"
#include "game/ui/PanelPager.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Kind = TestSupport::EventKind;

constexpr int PAGE_COUNT = 8;

// The hint and help buttons beneath the two panels; the book has pages 0 to
// 7, an indicator for each and the default seven page buttons.
class PanelHintTest : public PanelScene {
protected:
    PanelHintTest()
    {
        hint.target = &hintContent;
        hint.coveredButton = &AddCoverButton("HintMask", hintContent);
        hint.closeButton = &AddButton("HintClose", &hintContent);
        hint.homeButton = &AddButton("Home", &hintContent);
        for (std::size_t k = 0; k < hint.pageButtons.size(); ++k) {
            hint.pageButtons[k] = &AddButton("PageButton" + std::to_string(k), &hintContent);
        }
        for (int n = 0; n < PAGE_COUNT; ++n) {
            pager.pages.emplace_back(&scene.CreateObject("Page" + std::to_string(n), &hintContent));
            pager.indicators.emplace_back(
                &scene.CreateObject("Indicator" + std::to_string(n), &hintContent).AddComponent<Engine::Image>());
        }
        pager.nextButton = &AddButton("Next", &hintContent);
        pager.prevButton = &AddButton("Prev", &hintContent);

        help.target = &helpContent;
        help.coveredButton = &AddCoverButton("HelpMask", helpContent);
        help.closeButton = &AddButton("HelpClose", &helpContent);
        scene.Load();
    }

    std::vector<int> ActivePages() const { return ActiveIndices(pager.pages); }

    Engine::Button& hintButton = AddButton("Hint");
    Glimmet::HintButton& hintButtonComponent = hintButton.GetSceneObject().AddComponent<Glimmet::HintButton>();
    Engine::Button& helpButton = AddButton("Help");
    Glimmet::HelpButton& helpButtonComponent = helpButton.GetSceneObject().AddComponent<Glimmet::HelpButton>();

    Engine::SceneObject& hintHolder = Layer("PanelHint");
    Engine::SceneObject& hintContent = Layer("HintPanel", &hintHolder);
    Glimmet::PanelPager& pager = hintHolder.AddComponent<Glimmet::PanelPager>();
    Glimmet::PanelHint& hint = hintHolder.AddComponent<Glimmet::PanelHint>();

    Engine::SceneObject& helpHolder = Layer("PanelHelp");
    Engine::SceneObject& helpContent = Layer("HelpPanel", &helpHolder);
    Glimmet::PanelHelp& help = helpHolder.AddComponent<Glimmet::PanelHelp>();
};

TEST_F(PanelHintTest, EveryOpeningStartsAtPageZeroAndSendsNothingOfItsOwn)
{
    EXPECT_FALSE(hint.IsShown());
    Tap(hintButton);
    ASSERT_TRUE(hint.IsShown());
    EXPECT_EQ(ActivePages(), std::vector<int>{0});

    Tap(*pager.nextButton);
    Tap(*pager.nextButton);
    ASSERT_EQ(ActivePages(), std::vector<int>{2});
    // The event again while the book is open (its mask covers the hint
    // button): it stays open and goes back to page 0.
    Orvane::Broadcast(&Orvane::IHintPanelOpenHandler::OnHintPanelOpen);
    EXPECT_TRUE(hint.IsShown());
    EXPECT_EQ(ActivePages(), std::vector<int>{0});

    Tap(*hint.pageButtons[2]);
    Tap(*hint.closeButton);
    EXPECT_EQ(pager.PageSelected(), 3) << "the page stays while the book is closed";
    Tap(hintButton);
    EXPECT_EQ(ActivePages(), std::vector<int>{0});
    EXPECT_EQ(recorder.Kinds(), (std::vector<Kind>{Kind::HintPanelOpen, Kind::HintPanelOpen, Kind::HintPanelClose,
                                                   Kind::HintPanelOpen}));
}

TEST_F(PanelHintTest, PageButtonKShowsPageKPlusOneAndHomeShowsPageZero)
{
    Tap(hintButton);
    for (const auto& [k, page] : std::vector<std::pair<std::size_t, int>>{{0, 1}, {3, 4}, {6, 7}}) {
        Tap(*hint.pageButtons[k]);
        EXPECT_EQ(ActivePages(), std::vector<int>{page}) << "page button " << k;
        Tap(*hint.homeButton);
        EXPECT_EQ(ActivePages(), std::vector<int>{0}) << "home after page button " << k;
    }
}

TEST_F(PanelHintTest, TheCloseAndCoveredButtonsEachSendOneHintClose)
{
    for (const auto& [name, button] : std::vector<std::pair<std::string, Engine::Button*>>{
             {"close", hint.closeButton.Get()}, {"covered", hint.coveredButton.Get()}}) {
        SCOPED_TRACE(name);
        Tap(hintButton);
        recorder.Clear();
        Tap(*button);
        EXPECT_FALSE(hint.IsShown());
        EXPECT_EQ(recorder.Kinds(), std::vector<Kind>{Kind::HintPanelClose});
    }
}

TEST_F(PanelHintTest, TheHelpPanelOpensOnItsButtonAndClosesWithoutAnEvent)
{
    for (const auto& [name, button] : std::vector<std::pair<std::string, Engine::Button*>>{
             {"close", help.closeButton.Get()}, {"covered", help.coveredButton.Get()}}) {
        SCOPED_TRACE(name);
        recorder.Clear();
        Tap(helpButton);
        ASSERT_TRUE(help.IsShown());
        EXPECT_FALSE(hint.IsShown());
        Tap(*button);
        EXPECT_FALSE(help.IsShown());
        EXPECT_EQ(recorder.Kinds(), std::vector<Kind>{Kind::HelpPanelOpen});
    }
}

// A book the scene gave only some page buttons and no covered button.
class PartialBookTest : public PanelScene {
protected:
    PartialBookTest()
    {
        hint.target = &content;
        hint.closeButton = &AddButton("HintClose", &content);
        hint.homeButton = &AddButton("Home", &content);
        hint.pageButtons[0] = &AddButton("PageButton0", &content);
        hint.pageButtons[2] = &AddButton("PageButton2", &content);
        for (int n = 0; n < 4; ++n) {
            pager.pages.emplace_back(&scene.CreateObject("Page" + std::to_string(n), &content));
        }
        pager.nextButton = &AddButton("Next", &content);
        pager.prevButton = &AddButton("Prev", &content);
        scene.Load();
    }

    Engine::SceneObject& holder = Layer("PanelHint");
    Engine::SceneObject& content = Layer("HintPanel", &holder);
    Glimmet::PanelPager& pager = holder.AddComponent<Glimmet::PanelPager>();
    Glimmet::PanelHint& hint = holder.AddComponent<Glimmet::PanelHint>();
    Engine::LogCapture log;
};

TEST_F(PartialBookTest, EmptyPageButtonSlotsAndAnAbsentCoveredButtonArePassedOver)
{
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(hint.pageButtons.size(), 7u);
    hint.OnHintPanelOpen();
    Tap(*hint.pageButtons[2]);
    EXPECT_EQ(ActiveIndices(pager.pages), std::vector<int>{3});
    Tap(*hint.closeButton);
    EXPECT_FALSE(hint.IsShown());
}

} // namespace
