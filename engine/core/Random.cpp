#include "engine/core/Random.h"

#include <unistd.h>

#include <ctime>
#include <random>

namespace Engine {

namespace {
// The system's random bytes through getentropy rather than
// std::random_device, whose failure path would bring std::system_error's
// messages (and printf with them) into the page. A clock when it fails.
std::uint32_t SystemSeed()
{
    std::uint32_t seed = 0;
    if (getentropy(&seed, sizeof seed) != 0) {
        seed = static_cast<std::uint32_t>(std::time(nullptr));
    }
    return seed;
}

std::mt19937& Generator()
{
    static std::mt19937 generator{SystemSeed()};
    return generator;
}
} // namespace

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(Generator());
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

void Random::SeedFromSystem() { Generator().seed(SystemSeed()); }

} // namespace Engine
