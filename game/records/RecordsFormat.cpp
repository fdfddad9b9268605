/*
 * Turns Records into text and back. Read works in two stages: the loop gathers plain numbers into
 * one SizeParts per size and a map of dates, and once the reader reports a complete text,
 * SizeRecord::FromParts and DailyBests::FromDates build the records from them. A fault in an entry
 * goes to the reader through Fail, which ends the loop; a fault among the gathered figures returns
 * its own message. The caller gets either whole Records or a message, not a partly filled result.
 */
#include "game/records/RecordsFormat.h"

#include "game/records/FormatReader.h"

#include <array>
#include <vector>

namespace Glimmet {

namespace {

// One size's lines as read, before they are checked together.
struct SizeParts {
    // Empty means the line has not been seen, which a plain 0 could not tell apart; ReadOnce
    // relies on this to find repeats.
    std::optional<std::int32_t> solves;
    std::optional<std::int32_t> best;
    std::optional<std::int32_t> fewest;
    // In the order of the lines, which is the order Write takes from Recent.
    std::deque<SolveResult> recent;
};

// Reads an entry's one number into a part that must not be set yet.
void ReadOnce(FormatReader& reader, std::optional<std::int32_t>& part, std::string_view word, std::int32_t max)
{
    if (part.has_value()) {
        reader.Fail("the entry is repeated");
        return;
    }
    // A 0 passes here for all three figures; Read turns down a solve count of 0 after the loop.
    part = FormatReader::Number(word, 0, max);
    if (!part.has_value()) {
        reader.Fail("'" + std::string(word) + "' is not a number from 0 to " + std::to_string(max));
    }
}

} // namespace

std::string RecordsFormat::Write(const Records& records)
{
    std::string text = std::string(Kind) + " " + std::string(Version) + "\n";
    for (std::size_t index = 0; index < Records::SizeCount; ++index) {
        const CubeType size = static_cast<CubeType>(index);
        const SizeRecord& record = records.Size(size);
        // A size without solves gets no lines, and Read takes their absence as 0 solves. The skip
        // also keeps the dereferences of best and fewest below to sizes that have been solved.
        if (record.Solves() == 0) {
            continue;
        }
        const std::string edge = FormatReader::SizeText(size);
        text += "solves " + edge + " " + std::to_string(record.Solves()) + "\n";
        text += "best " + edge + " " + std::to_string(*record.BestCentiseconds()) + "\n";
        text += "fewest " + edge + " " + std::to_string(*record.FewestMoves()) + "\n";
        for (const SolveResult& result : record.Recent()) {
            text += "result " + edge + " " + std::to_string(result.centiseconds) + " " +
                    std::to_string(result.moves) + "\n";
        }
    }
    // The map runs oldest date first, so equal records give the same text.
    for (const auto& [date, centiseconds] : records.Daily().All()) {
        text += "daily " + date + " " + std::to_string(centiseconds) + "\n";
    }
    return text + "end\n";
}

RecordsFormat::ReadResult RecordsFormat::Read(std::string_view text)
{
    FormatReader reader(text, Kind, Version);
    std::array<SizeParts, Records::SizeCount> sizes;
    DailyBests::Dates dates;
    std::vector<std::string_view> words;
    // Each continue after a Fail comes back to Next, which then returns false, so the first fault
    // ends the loop. words[0] exists because an entry has at least one word.
    while (reader.Next(words)) {
        const std::string_view entry = words[0];
        if (entry == "daily") {
            if (words.size() != 3 || !DailyBests::IsValidDate(words[1])) {
                reader.Fail("a daily entry is 'daily YYYY-MM-DD CENTISECONDS'");
                continue;
            }
            const std::optional<std::int32_t> time = FormatReader::Number(words[2], 0, SolveResult::MaxCentiseconds);
            // second is false when the date is already there, so a repeated date is a fault
            // instead of silently keeping one of the two times.
            if (!time.has_value() || !dates.try_emplace(std::string(words[1]), *time).second) {
                reader.Fail("the daily time is out of range or its date repeated");
            }
            continue;
        }
        const bool isResult = entry == "result";
        if (!isResult && entry != "solves" && entry != "best" && entry != "fewest") {
            reader.Fail("'" + std::string(entry) + "' is not an entry of the records");
            continue;
        }
        // The count is tested first because a line may be the bare word "best", with no words[1]
        // to read.
        const std::optional<CubeType> size = words.size() > 1 ? FormatReader::Size(words[1]) : std::nullopt;
        // "result 3 1250 42" has four words, "best 3 1250" three.
        if (!size.has_value() || words.size() != (isResult ? 4u : 3u)) {
            reader.Fail("a '" + std::string(entry) + "' entry needs a size (2, 3 or 4) and " +
                        (isResult ? "a time and moves" : "one number"));
            continue;
        }
        // Size gave a valid type, so the index fits the array: edge 3 is index 1.
        SizeParts& parts = sizes[static_cast<std::size_t>(*size)];
        if (entry == "solves") {
            ReadOnce(reader, parts.solves, words[2], SizeRecord::MaxSolves);
        } else if (entry == "best") {
            ReadOnce(reader, parts.best, words[2], SolveResult::MaxCentiseconds);
        } else if (entry == "fewest") {
            ReadOnce(reader, parts.fewest, words[2], SolveResult::MaxMoves);
        } else {
            const std::optional<std::int32_t> time = FormatReader::Number(words[2], 0, SolveResult::MaxCentiseconds);
            const std::optional<std::int32_t> moves = FormatReader::Number(words[3], 0, SolveResult::MaxMoves);
            if (!time.has_value() || !moves.has_value()) {
                reader.Fail("a result's time or moves are out of range");
            } else if (parts.recent.size() == SizeRecord::RecentCount) {
                reader.Fail("there are more than " + std::to_string(SizeRecord::RecentCount) + " results of a size");
            } else {
                parts.recent.push_back({*time, *moves});
            }
        }
    }
    // Must come before anything is built: a text cut short also ends the loop, and what was
    // gathered up to there may look whole.
    if (!reader.Complete()) {
        return {std::nullopt, reader.Problem()};
    }

    Records records;
    for (std::size_t index = 0; index < Records::SizeCount; ++index) {
        SizeParts& parts = sizes[index];
        // A size with no lines arrives as 0 solves, no best, no fewest and no results. Whether the
        // figures agree is left to FromParts.
        std::optional<SizeRecord> record =
            SizeRecord::FromParts(parts.solves.value_or(0), parts.best, parts.fewest, std::move(parts.recent));
        // A written "solves 3 0" is refused although a missing line counts as 0, since Write
        // leaves such a size out.
        if (!record.has_value() || (parts.solves.has_value() && *parts.solves == 0)) {
            return {std::nullopt, "the figures of the " + FormatReader::SizeText(static_cast<CubeType>(index)) +
                                      "-cube disagree"};
        }
        records.Size(static_cast<CubeType>(index)) = std::move(*record);
    }
    std::optional<DailyBests> daily = DailyBests::FromDates(std::move(dates));
    // The loop checks each date by itself but takes any number of them; the limit is applied here.
    if (!daily.has_value()) {
        return {std::nullopt, "there are more than " + std::to_string(DailyBests::KeptDates) + " daily dates"};
    }
    records.Daily() = std::move(*daily);
    return {std::move(records), {}};
}

} // namespace Glimmet
