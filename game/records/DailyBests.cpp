/*
 * Keeps one best time per date in a map sorted by the date's text, which is also order in time
 * because a valid date has a fixed width and starts with the year. Add and FromDates check date
 * and time before storing, so the first key is the oldest date kept and the one to drop when the
 * map is over KeptDates.
 */
#include "game/records/DailyBests.h"

#include "game/records/SolveResult.h"


namespace Glimmet {

namespace {

// The whole number written in text with exactly its digits, or -1.
int Digits(std::string_view text)
{
    // No overflow check is made: IsValidDate passes at most four characters. An empty text would
    // give 0.
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string TwoDigits(unsigned value)
{
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

} // namespace

bool DailyBests::IsValidDate(std::string_view date)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') {
        return false;
    }
    const int year = Digits(date.substr(0, 4));
    const int month = Digits(date.substr(5, 2));
    const int day = Digits(date.substr(8, 2));
    // The -1 from Digits falls below each of these limits, so a stray character is refused before
    // the casts to unsigned.
    if (year < 2000 || month < 1 || day < 1) {
        return false;
    }
    // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not.
    return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}
        .ok();
}

std::string DailyBests::DateOf(std::chrono::system_clock::time_point moment)
{
    // floor goes to the earlier midnight even before 1970, where a plain duration_cast would round
    // toward the later day.
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(moment)};
    return std::to_string(static_cast<int>(date.year())) + "-" + TwoDigits(static_cast<unsigned>(date.month())) +
           "-" + TwoDigits(static_cast<unsigned>(date.day()));
}

std::optional<DailyBests> DailyBests::FromDates(Dates dates)
{
    if (dates.size() > KeptDates) {
        return std::nullopt;
    }
    for (const auto& [date, centiseconds] : dates) {
        if (!IsValidDate(date) || !SolveResult{centiseconds, 0}.IsValid()) {
            return std::nullopt;
        }
    }
    DailyBests bests;
    bests.dates = std::move(dates);
    return bests;
}

bool DailyBests::Add(std::string_view date, std::int32_t centiseconds)
{
    if (!IsValidDate(date) || !SolveResult{centiseconds, 0}.IsValid()) {
        return false;
    }
    // Without this test a date older than all kept would be inserted, erased again by the loop
    // below and still reported as a best. A date already in the full map passes, so its time can
    // improve.
    if (dates.size() >= KeptDates && dates.find(date) == dates.end() && date < dates.begin()->first) {
        return false;
    }
    // try_emplace leaves an existing time alone, so entry->second is still the old best to compare
    // with; an equal time is no new best.
    const auto [entry, inserted] = dates.try_emplace(std::string(date), centiseconds);
    if (!inserted) {
        if (centiseconds >= entry->second) {
            return false;
        }
        entry->second = centiseconds;
    }
    while (dates.size() > KeptDates) {
        dates.erase(dates.begin());
    }
    return true;
}

std::optional<std::int32_t> DailyBests::Best(std::string_view date) const
{
    const auto found = dates.find(date);
    if (found == dates.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace Glimmet
