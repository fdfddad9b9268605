#pragma once

#include "tests/soak/ChoiceSource.h"

#include <cstddef>
#include <cstdint>

namespace Soak {

// Choices read off a byte string, one byte each, so that a fuzzer's input
// is a script of the monkey's actions. Past the end every choice is 0.
class ByteChoices final : public ChoiceSource {
public:
    ByteChoices(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    int Pick(int count) override { return static_cast<int>(Next() % static_cast<unsigned>(count)); }
    float Fraction() override { return static_cast<float>(Next()) / 256.0f; }
    bool Exhausted() const override { return next >= size; }

private:
    unsigned Next() { return next < size ? data[next++] : 0u; }

    const std::uint8_t* data;
    std::size_t size;
    std::size_t next = 0;
};

} // namespace Soak
