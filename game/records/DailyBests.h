#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Glimmet {

// The daily cube's best time for each date it was solved on, as the UTC
// date "YYYY-MM-DD", for the last KeptDates such dates (older ones are
// dropped as newer ones come).
class DailyBests {
public:
    static constexpr std::size_t KeptDates = 60;

    using Dates = std::map<std::string, std::int32_t, std::less<>>;

    // Whether date is a real date written "YYYY-MM-DD" (year 2000 to 9999).
    static bool IsValidDate(std::string_view date);
    // The UTC date of a moment, "YYYY-MM-DD".
    static std::string DateOf(std::chrono::system_clock::time_point moment);

    // The bests as stored: nullopt unless every date is valid, every time
    // within SolveResult's range, and there are at most KeptDates.
    static std::optional<DailyBests> FromDates(Dates dates);

    // Takes a solve of the daily cube on date; true when it is the best of
    // that date (the first one is). false, and nothing kept, for an invalid
    // date or time, or a date older than all KeptDates kept.
    bool Add(std::string_view date, std::int32_t centiseconds);

    std::optional<std::int32_t> Best(std::string_view date) const;
    // Date by date, oldest first.
    const Dates& All() const { return dates; }

    bool operator==(const DailyBests&) const = default;

private:
    Dates dates;
};

} // namespace Glimmet
