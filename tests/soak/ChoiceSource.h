#pragma once

namespace Soak {

// Where the monkey's choices come from: a seeded generator in the soak
// tests, the fuzzer's bytes in the input fuzzer.
class ChoiceSource {
public:
    virtual ~ChoiceSource() = default;

    // A whole number in [0, count); count is at least 1.
    virtual int Pick(int count) = 0;
    // A number in [0, 1).
    virtual float Fraction() = 0;
    // Whether the source has nothing new left to say (a generator never
    // runs dry).
    virtual bool Exhausted() const = 0;

    float Between(float low, float high) { return low + (high - low) * Fraction(); }
    bool OneIn(int count) { return Pick(count) == 0; }
};

} // namespace Soak
