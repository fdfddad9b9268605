#pragma once

#include "tests/soak/ChoiceSource.h"

#include <cstdint>
#include <random>

namespace Soak {

// Choices from a seeded generator: the same seed plays the same game.
class RandomChoices final : public ChoiceSource {
public:
    explicit RandomChoices(std::uint32_t seed) : random(seed) {}

    int Pick(int count) override { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    float Fraction() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random); }
    bool Exhausted() const override { return false; }

private:
    std::mt19937 random;
};

} // namespace Soak
