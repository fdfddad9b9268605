// The monkey on every size: thousands of frames of careless play through
// the real scene, the invariants checked after every frame, and after every
// burst a drag that must still turn a layer.
//
// GLIMMET_SOAK_FRAMES sets the frames per size (10,000 when unset), e.g.
//   GLIMMET_SOAK_FRAMES=1000000 ctest --preset sanitize -L soak
// and GLIMMET_SOAK_SEED another play (a number; 0 when unset).

#include "tests/play/PlaySupport.h"
#include "tests/soak/Monkey.h"
#include "tests/soak/RandomChoices.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using Glimmet::CubeType;

constexpr std::uint64_t DEFAULT_FRAMES_PER_SIZE = 10000;
// Actions between two checks that the game still plays.
constexpr int ACTIONS_PER_BURST = 40;

std::uint64_t FromEnvironment(const char* name, std::uint64_t unset)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return unset;
    }
    return std::strtoull(value, nullptr, 10);
}

class MonkeySoakTest : public testing::TestWithParam<CubeType> {
protected:
    MonkeySoakTest() { Engine::Random::Seed(7u + static_cast<std::uint32_t>(GetParam())); }

    PlayTest::PlayDriver driver{{GetParam(), false}};
    Soak::RandomChoices choices{static_cast<std::uint32_t>(2024u + FromEnvironment("GLIMMET_SOAK_SEED", 0) * 16u) +
                                static_cast<std::uint32_t>(GetParam())};
    Soak::Monkey monkey{driver, choices, GetParam()};
};

TEST_P(MonkeySoakTest, CarelessPlayKeepsEveryInvariantAndTheGamePlayable)
{
    const std::uint64_t frames = FromEnvironment("GLIMMET_SOAK_FRAMES", DEFAULT_FRAMES_PER_SIZE);
    int bursts = 0;
    while (monkey.Frames() < frames) {
        for (int action = 0; action < ACTIONS_PER_BURST && monkey.Act(); ++action) {
        }
        ASSERT_TRUE(monkey.PlayOn()) << monkey.Failure();
        ++bursts;
    }
    // The play reached the cube: every burst ends in a layer turn.
    EXPECT_GE(monkey.Invariants().LayerTurns(), bursts);
    EXPECT_EQ(driver.LoggedExceptions(), "");
}

INSTANTIATE_TEST_SUITE_P(AllSizes, MonkeySoakTest, testing::ValuesIn(PlayTest::CUBE_TYPES), PlayTest::CubeTypeName);

} // namespace
