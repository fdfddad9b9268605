#pragma once

#include <cstdint>

namespace Glimmet {

// The splitmix64 generator (Steele, Lea and Flood): a 64-bit state that
// grows by a fixed odd constant per draw, and a mix of it as the draw. The
// same on every platform and compiler, unlike the standard library's
// engines' distributions; the daily cube is defined through it.
class SplitMix64 {
public:
    explicit constexpr SplitMix64(std::uint64_t seed) : state(seed) {}

    constexpr std::uint64_t Next()
    {
        state += 0x9E3779B97F4A7C15u;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // Next() % bound, for a bound of at least 1. The bias (bound / 2^64 at
    // most) is of no matter here, and the remainder is easy to redo
    // anywhere.
    constexpr int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t state;
};

} // namespace Glimmet
