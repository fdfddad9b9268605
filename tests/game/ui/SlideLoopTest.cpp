// The help panel's moving picture: there and back, eased at both ends.
#include "game/ui/SlideLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct SlideCase {
    float elapsed;
    float expectedX;
};

TEST(SlideLoopTest, GoesThereAndBackEasingInAndOutAtBothEnds)
{
    Glimmet::SlideLoop slide;
    slide.from = {-60.0f, 5.0f};
    slide.to = {60.0f, 5.0f};
    slide.seconds = 1.0f;
    const SlideCase cases[] = {
        {0.0f, -60.0f},   // at from
        {0.25f, -45.0f},  // eased in: 2·0.25² = 0.125 of the way
        {0.5f, 0.0f},     // halfway
        {1.0f, 60.0f},    // at to
        {1.75f, -45.0f},  // on the way back, as far from from as at 0.25
        {2.0f, -60.0f},   // back at from, and round again
        {2.5f, 0.0f},
    };
    for (const SlideCase& c : cases) {
        const glm::vec2 at = slide.PositionAt(c.elapsed);
        EXPECT_NEAR(at.x, c.expectedX, 1e-3f) << "at " << c.elapsed << " s";
        EXPECT_FLOAT_EQ(at.y, 5.0f);
    }
}

TEST(SlideLoopTest, NoLengthOrNoTimeStaysAtTheStart)
{
    Glimmet::SlideLoop slide;
    slide.from = {1.0f, 2.0f};
    slide.to = {9.0f, 9.0f};
    for (const float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        slide.seconds = seconds;
        EXPECT_EQ(slide.PositionAt(0.4f), slide.from) << seconds;
    }
    slide.seconds = 1.0f;
    EXPECT_EQ(slide.PositionAt(std::numeric_limits<float>::infinity()), slide.from);
}

} // namespace
