#include "engine/platform/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Engine::AppOptions;

TEST(AppOptionsTest, ReadsEveryOption)
{
    const std::vector<std::string_view> arguments{"--size", "270x480", "--frames", "12", "--screenshot",
                                                  "out.png", "--msaa", "2", "--offscreen"};
    const AppOptions options = AppOptions::Parse(arguments);
    EXPECT_EQ(options.SamplesOr(4), 2);
    EXPECT_EQ(AppOptions::Parse(std::vector<std::string_view>{"--msaa", "0"}).SamplesOr(4), 0) << "0 is no samples";
    EXPECT_FALSE(AppOptions::Parse(std::vector<std::string_view>{}).msaa.has_value()) << "the platform chooses";
    EXPECT_EQ(AppOptions::Parse(std::vector<std::string_view>{"--frame-times", "t.txt"}).frameTimes, "t.txt");
    ASSERT_TRUE(options.size.has_value());
    EXPECT_EQ(*options.size, glm::ivec2(270, 480));
    EXPECT_EQ(options.frames, 12);
    EXPECT_EQ(options.screenshot, "out.png");
    EXPECT_TRUE(options.offscreen);
    EXPECT_FALSE(options.headless);
}

TEST(AppOptionsTest, AWindowRunsUntilClosedButRunsWithoutOneEndByThemselves)
{
    struct Case {
        std::vector<std::string_view> arguments;
        int frameLimit;
    };
    const std::vector<Case> cases{
        {{}, 0},
        {{"--frames", "3"}, 3},
        {{"--screenshot", "a.png"}, AppOptions::DefaultFiniteFrames},
        {{"--offscreen"}, AppOptions::DefaultFiniteFrames},
        {{"--headless"}, AppOptions::DefaultFiniteFrames},
        {{"--headless", "--frames", "7"}, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppOptions::Parse(c.arguments).FrameLimit(), c.frameLimit) << c.arguments.size() << " arguments";
    }
    EXPECT_EQ(AppOptions::Parse(std::vector<std::string_view>{}).SizeOr(AppOptions::DefaultWindowSize),
              glm::ivec2(540, 960));
}

#if __cpp_exceptions // checks what is thrown (nothing is, in the web build)
TEST(AppOptionsTest, RefusesWhatItCannotUseAndSaysWhy)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string fragment;
    };
    const std::vector<Case> cases{
        {{"--size", "540"}, "WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "--size needs a whole number from 1 to 16384, not '0'"},
        {{"--size", "540x-1"}, "not '-1'"},
        {{"--size", "540x960x2"}, "not '960x2'"},
        {{"--size", "540x16385"}, "from 1 to 16384"},
        {{"--size", "x960"}, "not ''"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number from 1 to 2147483647, not 'ten'"},
        {{"--frames", "0"}, "from 1 to"},
        {{"--frames", "2147483648"}, "from 1 to"},
        {{"--frames", "12 "}, "not '12 '"},
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
        {{"--headless", "--screenshot", "a.png"}, "--headless draws nothing"},
        {{"--headless", "--offscreen"}, "--headless draws nothing"},
        {{"--headless", "--msaa", "0"}, "--headless draws nothing"},
        {{"--msaa", "3"}, "--msaa needs one of 0, 2, 4, 8, not '3'"},
        {{"--msaa", "16"}, "--msaa needs one of 0, 2, 4, 8, not '16'"},
        {{"--msaa"}, "--msaa needs a value"},
        {{"--frame-times"}, "--frame-times needs a value"},
        {{"--offscreen", "--frame-times", "t.txt"}, "--frame-times times the window's frames"},
        {{"--headless", "--frame-times", "t.txt"}, "--frame-times times the window's frames"},
    };
    for (const Case& c : cases) {
        try {
            AppOptions::Parse(c.arguments);
            ADD_FAILURE() << "accepted, expected: " << c.fragment;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
}
#endif

} // namespace
