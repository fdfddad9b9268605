#include "engine/render/GlContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::GlContext;
using Engine::GlNames;

class GlContextTest : public ::testing::Test {
protected:
    void SetUp() override { GlContext::Reset(); }
    void TearDown() override { GlContext::Reset(); }
};

// The platform's reports, one letter each (L lost, R restored), and what
// the context reads as after them.
TEST_F(GlContextTest, CountsEachLossAndRestoreOnceWhateverThePlatformRepeats)
{
    struct Case {
        std::string reports;
        bool lost;
        int restores;
        int generationsMoved;
    };
    const std::vector<Case> cases{
        {"", false, 0, 0},
        {"L", true, 0, 1},
        {"LR", false, 1, 1},
        // The page sees a loss in its frame before the loss's event comes.
        {"LL", true, 0, 1},
        {"LLR", false, 1, 1},
        {"R", false, 0, 0},
        {"LRR", false, 1, 1},
        {"LRLR", false, 2, 2},
    };
    for (const Case& c : cases) {
        GlContext::Reset();
        const auto first = GlContext::Generation();
        for (char report : c.reports) {
            report == 'L' ? GlContext::ReportLost() : GlContext::ReportRestored();
        }
        EXPECT_EQ(GlContext::IsLost(), c.lost) << c.reports;
        EXPECT_EQ(GlContext::RestoreCount(), c.restores) << c.reports;
        EXPECT_EQ(GlContext::Generation() - first, static_cast<std::uint64_t>(c.generationsMoved)) << c.reports;
    }
}

TEST_F(GlContextTest, NamesMadeBeforeALossNeverComeBackToLife)
{
    const GlNames before;
    EXPECT_TRUE(before.Alive());
    GlContext::ReportLost();
    EXPECT_FALSE(before.Alive());
    const GlNames whileLost; // made for the context that comes back
    GlContext::ReportRestored();
    EXPECT_FALSE(before.Alive());
    EXPECT_TRUE(whileLost.Alive());
    const GlNames after;
    EXPECT_TRUE(after.Alive());

    // A new context: nothing of the old one is alive in it.
    GlContext::Reset();
    EXPECT_FALSE(after.Alive());
    EXPECT_TRUE(GlNames().Alive());
}

} // namespace
