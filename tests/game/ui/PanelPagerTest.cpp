// The hint book's pager: wrapping next and previous, any page number shown,
// and pages and indicators kept in step.
#include "tests/game/ui/PanelScene.h"

#include "game/ui/PanelPager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

constexpr glm::vec4 LIT{1.0f, 0.8f, 0.0f, 1.0f};
constexpr glm::vec4 UNLIT{0.3f, 0.3f, 0.3f, 1.0f};

// A pager with pageCount pages and indicatorCount indicators, all of them
// active and lit as the scene left them.
class PagerScene : public PanelScene {
protected:
    void Build(int pageCount, int indicatorCount)
    {
        Engine::SceneObject& book = Layer("Book");
        for (int n = 0; n < pageCount; ++n) {
            pager.pages.emplace_back(&scene.CreateObject("Page" + std::to_string(n), &book));
        }
        for (int n = 0; n < indicatorCount; ++n) {
            auto& indicator = scene.CreateObject("Indicator" + std::to_string(n), &book).AddComponent<Engine::Image>();
            indicator.SetColor(LIT);
            pager.indicators.emplace_back(&indicator);
        }
        pager.colorLit = LIT;
        pager.colorUnlit = UNLIT;
        pager.nextButton = &AddButton("Next", &book);
        pager.prevButton = &AddButton("Prev", &book);
        scene.Load();
    }

    std::vector<int> ActivePages() const { return ActiveIndices(pager.pages); }
    // The numbers of the lit indicators; every other one must be unlit.
    std::vector<int> LitIndicators() const
    {
        std::vector<int> lit;
        for (std::size_t n = 0; n < pager.indicators.size(); ++n) {
            const glm::vec4 color = pager.indicators[n]->Color();
            if (color == LIT) {
                lit.push_back(static_cast<int>(n));
            } else {
                EXPECT_EQ(color, UNLIT) << "indicator " << n;
            }
        }
        return lit;
    }

    void Next() { Tap(*pager.nextButton); }
    void Prev() { Tap(*pager.prevButton); }

    Engine::SceneObject& holder = scene.CreateObject("Pager", &canvasObject);
    Glimmet::PanelPager& pager = holder.AddComponent<Glimmet::PanelPager>();
};

TEST_F(PagerScene, CreationSelectsPageZeroAndLeavesThePagesAsTheSceneMadeThem)
{
    Build(3, 3);
    EXPECT_EQ(pager.PageSelected(), 0);
    EXPECT_EQ(ActivePages(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(LitIndicators(), (std::vector<int>{0, 1, 2}));
}

// From a page shown, one press of next or previous.
struct Step {
    int pageCount;
    int from;
    bool next;
    int to;
};

void PrintTo(const Step& step, std::ostream* os)
{
    *os << step.pageCount << " pages, " << (step.next ? "next" : "previous") << " from " << step.from;
}

class PagerStepTest : public PagerScene, public testing::WithParamInterface<Step> {};

TEST_P(PagerStepTest, OnePressSelectsTheNextNumberAndShowsOnlyThatPage)
{
    const Step step = GetParam();
    Build(step.pageCount, step.pageCount);
    pager.ShowPage(step.from);
    step.next ? Next() : Prev();
    EXPECT_EQ(pager.PageSelected(), step.to);
    // A number still outside shows no page and lights no indicator.
    const std::vector<int> shown =
        step.to >= 0 && step.to < step.pageCount ? std::vector<int>{step.to} : std::vector<int>{};
    EXPECT_EQ(ActivePages(), shown);
    EXPECT_EQ(LitIndicators(), shown);
}

INSTANTIATE_TEST_SUITE_P(Wrapping, PagerStepTest,
                         testing::Values(Step{5, 0, true, 1}, Step{5, 3, true, 4}, Step{5, 4, true, 0},
                                         Step{5, 4, false, 3}, Step{5, 0, false, 4}, Step{1, 0, true, 0},
                                         Step{1, 0, false, 0}));
// Out of range, the presses count on from the number shown.
INSTANTIATE_TEST_SUITE_P(FromOutside, PagerStepTest,
                         testing::Values(Step{5, 9, true, 0}, Step{5, 5, true, 0}, Step{5, -1, false, 4},
                                         Step{5, -3, true, -2}, Step{5, -1, true, 0}, Step{5, INT_MAX, true, 0},
                                         Step{5, INT_MIN, false, 4}, Step{5, 6, false, 5}));

TEST_F(PagerScene, AStepFromOutsideCanStayOutside)
{
    Build(5, 7);
    pager.ShowPage(7);
    Prev();
    EXPECT_EQ(pager.PageSelected(), 6);
    EXPECT_TRUE(ActivePages().empty());
    EXPECT_EQ(LitIndicators(), std::vector<int>{6}) << "an indicator beyond the pages still lights";
    Prev();
    Prev();
    EXPECT_EQ(ActivePages(), std::vector<int>{4});
    EXPECT_EQ(LitIndicators(), std::vector<int>{4});
}

// A page shown by number, with more indicators than pages.
struct Shown {
    int page;
    std::vector<int> activePages;
    std::vector<int> litIndicators;
};

class PagerShowTest : public PagerScene, public testing::WithParamInterface<Shown> {};

TEST_P(PagerShowTest, ShowPageTakesAnyNumber)
{
    Build(5, 7);
    pager.ShowPage(GetParam().page);
    EXPECT_EQ(pager.PageSelected(), GetParam().page);
    EXPECT_EQ(ActivePages(), GetParam().activePages);
    EXPECT_EQ(LitIndicators(), GetParam().litIndicators);
}

INSTANTIATE_TEST_SUITE_P(Pages, PagerShowTest,
                         testing::Values(Shown{0, {0}, {0}}, Shown{4, {4}, {4}}, Shown{6, {}, {6}},
                                         Shown{7, {}, {}}, Shown{-1, {}, {}}));

TEST_F(PagerScene, WithoutPagesOrIndicatorsEveryPressStaysOnPageZero)
{
    Build(0, 0);
    Next();
    EXPECT_EQ(pager.PageSelected(), 0);
    Prev();
    EXPECT_EQ(pager.PageSelected(), 0);
    pager.ShowPage(3);
    Next();
    EXPECT_EQ(pager.PageSelected(), 0);
}

} // namespace
