#include "engine/render/MultisampleChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Engine::MultisampleChoice;

constexpr float Quick = 1.0f / 120.0f;
constexpr float AtRefresh = 1.0f / 60.0f; // a frame that waited for the display
constexpr float Long = 1.0f / 20.0f;

TEST(MultisampleChoiceTest, ASoftwareRendererDrawsWithoutSamplesAndAGpuStartsAtThePreferredCount)
{
    struct Case {
        std::string_view renderer;
        std::optional<int> forced;
        int samples;
    };
    const std::vector<Case> cases{
        {"llvmpipe (LLVM 15.0.6, 256 bits)", std::nullopt, 0},
        {"LLVMPIPE", std::nullopt, 0},
        {"softpipe", std::nullopt, 0},
        {"Mesa X11 swrast", std::nullopt, 0},
        {"Google SwiftShader", std::nullopt, 0},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", std::nullopt,
         0},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", std::nullopt, 0},
        {"Apple Software Renderer", std::nullopt, 0},
        {"Microsoft Basic Render Driver", std::nullopt, 0},
        {"GDI Generic", std::nullopt, 0},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", std::nullopt, 4},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", std::nullopt, 4},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", std::nullopt, 4},
        {"", std::nullopt, 4},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 8, 8},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 2, 2},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", 0, 0},
    };
    for (const Case& c : cases) {
        const MultisampleChoice choice(c.renderer, c.forced);
        EXPECT_EQ(choice.Samples(), c.samples) << "'" << c.renderer << "', forced " << c.forced.value_or(-1);
    }
}

// Frame-time histories after the settling frames, and the count they leave.
TEST(MultisampleChoiceTest, DropsAStepOnlyForABlockOfMostlyLongFramesAndNeverRises)
{
    constexpr int Block = MultisampleChoice::BlockFrames;
    constexpr int Settle = MultisampleChoice::SettleFrames;
    struct Run {
        float seconds;
        int frames;
    };
    struct Case {
        std::string what;
        std::optional<int> forced;
        std::vector<Run> history;
        int samples;
    };
    const Run settle{Quick, Settle}; // the frames at the start
    const std::vector<Case> cases{
        {"quick frames", std::nullopt, {settle, {Quick, 20 * Block}}, 4},
        {"frames that wait for the display", std::nullopt, {settle, {AtRefresh, 20 * Block}}, 4},
        {"long frames while settling", std::nullopt, {{Long, Settle}, {Quick, 10 * Block}}, 4},
        {"a block of long frames", std::nullopt, {settle, {Long, Block}}, 2},
        {"half of every block long", std::nullopt,
         {settle, {Long, Block / 2}, {Quick, Block / 2}, {Long, Block / 2}, {Quick, Block / 2}}, 4},
        {"a burst split over two blocks", std::nullopt, {settle, {Quick, Block / 2}, {Long, Block}, {Quick, Block}},
         4},
        {"long frames for one block, then quick", std::nullopt, {settle, {Long, Block}, {Quick, 20 * Block}}, 2},
        {"long frames, settling after the drop", std::nullopt, {settle, {Long, Block}, {Long, Settle}, {Quick, Block}},
         2},
        {"long frames on and on", std::nullopt, {settle, {Long, 10 * Block}}, 0},
        {"long, then quick, then long", std::nullopt,
         {settle, {Long, Block}, {Quick, 10 * Block}, {Long, Settle + Block}}, 0},
        {"eight samples forced", 8, {settle, {Long, 10 * Block}}, 8},
        {"none forced", 0, {settle, {Quick, 10 * Block}}, 0},
    };
    for (const Case& c : cases) {
        MultisampleChoice choice("Mesa Intel(R) UHD Graphics 620 (KBL GT2)", c.forced);
        int drops = 0;
        int before = choice.Samples();
        for (const Run& run : c.history) {
            for (int frame = 0; frame < run.frames; ++frame) {
                if (choice.Observe(run.seconds)) {
                    ++drops;
                    EXPECT_LT(choice.Samples(), before) << c.what;
                    EXPECT_STREQ(choice.Reason(), "frames ran long") << c.what;
                }
                EXPECT_LE(choice.Samples(), before) << c.what << ": it never rises";
                before = choice.Samples();
            }
        }
        EXPECT_EQ(choice.Samples(), c.samples) << c.what;
        EXPECT_LE(drops, 2) << c.what;
    }
}

TEST(MultisampleChoiceTest, FromThePreferredCountItHalvesToTwoThenNone)
{
    MultisampleChoice choice("NVIDIA GeForce GTX 1060/PCIe/SSE2", std::nullopt);
    EXPECT_STREQ(choice.Reason(), "preferred");
    std::vector<int> seen{choice.Samples()};
    for (int frame = 0; frame < 20 * MultisampleChoice::BlockFrames; ++frame) {
        if (choice.Observe(Long)) {
            seen.push_back(choice.Samples());
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 2, 0}));
    EXPECT_STREQ(MultisampleChoice("llvmpipe", std::nullopt).Reason(), "software renderer");
    EXPECT_STREQ(MultisampleChoice("llvmpipe", 4).Reason(), "forced");
}

} // namespace
