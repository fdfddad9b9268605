#pragma once

#include "engine/input/Input.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// The most recent touches as the game saw them, for inspection by tests (a
// browser test checks that a drag arrived as began, moved, ended at the
// pixels it aimed at). Read-only with respect to input: it copies what
// Input reports after Input::BeginFrame. Stationary touches are left out.
class TouchLog {
public:
    struct Entry {
        std::uint64_t frame;
        Touch touch;
    };

    static constexpr std::size_t Capacity = 256;

    // Appends this frame's touches, dropping the oldest past Capacity.
    static void Record(std::uint64_t frame);
    // The entries kept, oldest first.
    static std::vector<Entry> Entries();
    static void Clear()
    {
        entries.clear();
        oldest = 0;
    }

private:
    // A ring once full: the next entry overwrites the oldest.
    static inline std::vector<Entry> entries;
    static inline std::size_t oldest = 0;
};

} // namespace Engine
