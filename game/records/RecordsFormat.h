#pragma once

#include "game/records/Records.h"

#include <optional>
#include <string>
#include <string_view>

namespace Glimmet {

// The records as text, version 1. Times are whole centiseconds, sizes are
// their edge (2, 3, 4); a size without solves has no lines, and results go
// oldest first:
//
//   glimmet-records 1
//   solves 3 14            solves of the 3x3x3
//   best 3 2345            its best time: 23.45 s
//   fewest 3 41            its fewest moves
//   result 3 2811 57       one of its last results: 28.11 s, 57 moves
//   daily 2026-12-25 5432  the daily cube's best on that UTC date
//   end
//
// Anything else (another heading or version, an unknown or repeated entry,
// a number out of range, figures that disagree, a missing end line) makes
// the whole text unreadable: the reader keeps nothing of it.
class RecordsFormat {
public:
    static constexpr std::string_view Kind = "glimmet-records";
    static constexpr std::string_view Version = "1";

    struct ReadResult {
        std::optional<Records> records;
        std::string problem; // why not, when records is empty
    };

    static std::string Write(const Records& records);
    static ReadResult Read(std::string_view text);
};

} // namespace Glimmet
