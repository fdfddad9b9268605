// The records' and the settings' text: written and read back exactly, and
// every text the game would not have written refused whole, with a reason.
#include "game/records/RecordsFormat.h"
#include "game/records/SettingsFormat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using Glimmet::CubeType;
using Glimmet::Records;
using Glimmet::RecordsFormat;
using Glimmet::RememberedSettings;
using Glimmet::SettingsFormat;

// Records of every kind: one size with more results than are kept, one
// with a single solve, one with none, and a few daily bests.
Records Sample()
{
    Records records;
    // Fourteen results against the twelve that are kept: the solve count must survive as 14
    // although only twelve result lines can be written. The times cycle through five values from
    // 20.00 to 25.48 s, and the moves range from 50 to 60.
    for (int i = 0; i < 14; ++i) {
        records.AddResult(CubeType::Cube3X3X3, 20.0f + 1.37f * static_cast<float>(i % 5), 50 + (i * 7) % 11);
    }
    records.AddResult(CubeType::Cube4X4X4, 123.45f, 201);
    records.AddDailyResult("2026-12-24", 61.07f);
    records.AddDailyResult("2026-12-25", 59.99f);
    return records;
}

TEST(RecordsFormatTest, ReadsBackExactlyWhatItWrote)
{
    // The empty records are included because a text with only the heading and the end line has to
    // be readable too.
    for (const Records& records : {Records{}, Sample()}) {
        const std::string text = RecordsFormat::Write(records);
        const RecordsFormat::ReadResult read = RecordsFormat::Read(text);
        ASSERT_TRUE(read.records.has_value()) << read.problem << "\n" << text;
        EXPECT_EQ(*read.records, records);
        // Writing the records again must give the same text, so loading and saving without a new
        // result changes nothing in the store.
        EXPECT_EQ(RecordsFormat::Write(*read.records), text);
    }
}

TEST(RecordsFormatTest, WritesOneReadableLineAnEntry)
{
    Records records;
    records.AddResult(CubeType::Cube2X2X2, 23.45f, 31);
    records.AddResult(CubeType::Cube2X2X2, 19.9f, 35);
    records.AddDailyResult("2026-12-25", 54.32f);
    // The number after solves, best, fewest and result is the cube size, and times are whole
    // centiseconds, so 19.9 s becomes 1990. Best and fewest come from different solves here: 1990
    // from the second, 31 moves from the first. Results are listed oldest first. Changing any of
    // this wording or order makes texts already stored unreadable unless Read still takes the old
    // form.
    EXPECT_EQ(RecordsFormat::Write(records), "glimmet-records 1\n"
                                             "solves 2 2\n"
                                             "best 2 1990\n"
                                             "fewest 2 31\n"
                                             "result 2 2345 31\n"
                                             "result 2 1990 35\n"
                                             "daily 2026-12-25 5432\n"
                                             "end\n");
}

TEST(RecordsFormatTest, RefusesEveryTextItWouldNotHaveWritten)
{
    const std::string head = "glimmet-records 1\n";
    // A consistent body without its end line, so that each case can finish it in its own way. The
    // best time 1000 belongs to the first result and the fewest moves 40 to the second.
    const std::string good = head + "solves 3 2\nbest 3 1000\nfewest 3 40\nresult 3 1000 41\nresult 3 1200 40\n";
    // Shows that the base text is accepted, so the cases built on it below are refused for what
    // was changed or cut.
    ASSERT_TRUE(RecordsFormat::Read(good + "end\n").records.has_value());
    ASSERT_TRUE(RecordsFormat::Read(good + "end").records.has_value()); // the last newline may be missing

    // The solve count says 13 and agrees with the lines, and best and fewest match them. Only the
    // number of results, one over the twelve kept, is left as a reason to refuse.
    std::string thirteen = head + "solves 3 13\nbest 3 1000\nfewest 3 40\n";
    for (int i = 0; i < 13; ++i) {
        thirteen += "result 3 1000 40\n";
    }
    std::string sixtyOne = head;
    // The <= gives 61 different, valid dates in rising order, so the number of dates is the only
    // thing wrong with this text.
    for (int day = 0; day <= static_cast<int>(Glimmet::DailyBests::KeptDates); ++day) {
        const std::chrono::sys_days date = std::chrono::sys_days{std::chrono::year{2026} / 10 / 1} + std::chrono::days{day};
        sixtyOne += "daily " + Glimmet::DailyBests::DateOf(date) + " 1000\n";
    }
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text differs from a readable one in form or in sense. Dropping three characters from
    // the good body removes "40\n", so its last line stops after the time. The garbage is given
    // its length of 16 because it holds zero bytes, at which a plain C string would end. Later
    // cases are well formed but contradict themselves, such as a result of 999 under a best of
    // 1000, or two results for one solve.
    const Case cases[] = {
        {"empty", ""},
        {"the heading alone", head},
        {"cut after an entry", good},
        {"cut inside a number", good.substr(0, good.size() - 3)},
        {"cut inside the end line", good + "en"},
        {"another version", "glimmet-records 2\nend\n"},
        {"no version", "glimmet-records\nend\n"},
        {"another kind", "glimmet-settings 1\nend\n"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"words", "hello world\n"},
        {"windows line ends", "glimmet-records 1\r\nend\r\n"},
        {"a blank line", head + "\nend\n"},
        {"two spaces", head + "solves  3 1\nbest 3 10\nfewest 3 1\nend\n"},
        {"an unknown entry", head + "worst 3 10\nend\n"},
        {"more after the end", good + "end\nsolves 2 1\n"},
        {"a size out of range", head + "solves 5 1\nbest 5 10\nfewest 5 1\nend\n"},
        {"a negative time", head + "solves 3 1\nbest 3 -10\nfewest 3 1\nend\n"},
        {"a time too long", head + "solves 3 1\nbest 3 36000000\nfewest 3 1\nend\n"},
        {"a number past 32 bits", head + "solves 3 99999999999\nbest 3 10\nfewest 3 1\nend\n"},
        {"a number with a sign", head + "solves 3 +1\nbest 3 10\nfewest 3 1\nend\n"},
        {"a number with a point", head + "solves 3 1\nbest 3 10.5\nfewest 3 1\nend\n"},
        {"a missing number", head + "solves 3\nend\n"},
        {"a repeated entry", head + "solves 3 1\nsolves 3 1\nbest 3 10\nfewest 3 1\nend\n"},
        {"no best with solves", head + "solves 3 1\nfewest 3 1\nend\n"},
        {"a best without solves", head + "best 3 10\nfewest 3 1\nend\n"},
        {"zero solves written", head + "solves 3 0\nend\n"},
        {"a result faster than the best", head + "solves 3 1\nbest 3 1000\nfewest 3 40\nresult 3 999 40\nend\n"},
        {"a result with fewer moves", head + "solves 3 1\nbest 3 1000\nfewest 3 40\nresult 3 1000 39\nend\n"},
        {"more results than solves", head + "solves 3 1\nbest 3 1000\nfewest 3 40\nresult 3 1000 40\n"
                                            "result 3 1000 40\nend\n"},
        {"more than twelve results", thirteen + "end\n"},
        {"a date that does not exist", head + "daily 2026-02-30 1000\nend\n"},
        {"a repeated date", head + "daily 2026-12-25 1000\ndaily 2026-12-25 900\nend\n"},
        {"more than sixty dates", sixtyOne + "end\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordsFormat::ReadResult read = RecordsFormat::Read(c.text);
        EXPECT_FALSE(read.records.has_value());
        // The refusal has to carry a reason as well, since the reader of the result has nothing
        // else to tell why no records came back.
        EXPECT_FALSE(read.problem.empty());
    }
}

TEST(SettingsFormatTest, ReadsBackEverySettingItWrote)
{
    RememberedSettings changed;
    changed.SetSoundOn(false);
    changed.SetLastSize(CubeType::Cube4X4X4);
    // The highest count allowed, 200 in the text below, must itself be readable. This guards
    // against a limit that the writer includes and the reader excludes.
    changed.SetLastShuffleCount(RememberedSettings::ShuffleCountMax);
    changed.SetSymbolsOn(true);
    for (const RememberedSettings& settings : {RememberedSettings{}, changed}) {
        const std::string text = SettingsFormat::Write(settings);
        const SettingsFormat::ReadResult read = SettingsFormat::Read(text);
        ASSERT_TRUE(read.settings.has_value()) << read.problem << "\n" << text;
        EXPECT_EQ(*read.settings, settings);
    }
    // The settings are written in one fixed order, with the switches as on or off and the size as
    // its number, closed by an end line as in the records.
    EXPECT_EQ(SettingsFormat::Write(changed), "glimmet-settings 1\nsound off\nsize 4\nshuffle 200\nsymbols on\nend\n");
}

TEST(SettingsFormatTest, RefusesAValueOutOfRangeOrAMissingOrRepeatedSetting)
{
    const std::string head = "glimmet-settings 1\n";
    // In order: a shuffle count just below and just above the range of 1 to 200, a size too small,
    // a word other than on or off, a missing setting, a repeated one, an unknown one, and a text
    // without its end line. One such flaw refuses the whole text, even when the other settings are
    // good.
    const char* cases[] = {
        "sound on\nsize 3\nshuffle 0\nsymbols off\nend\n",
        "sound on\nsize 3\nshuffle 201\nsymbols off\nend\n",
        "sound on\nsize 1\nshuffle 20\nsymbols off\nend\n",
        "sound yes\nsize 3\nshuffle 20\nsymbols off\nend\n",
        "sound on\nsize 3\nshuffle 20\nend\n",
        "sound on\nsound off\nsize 3\nshuffle 20\nsymbols off\nend\n",
        "sound on\nsize 3\nshuffle 20\nsymbols off\nvolume 3\nend\n",
        "sound on\nsize 3\nshuffle 20\nsymbols off\n",
    };
    for (const char* body : cases) {
        SCOPED_TRACE(body);
        const SettingsFormat::ReadResult read = SettingsFormat::Read(head + body);
        EXPECT_FALSE(read.settings.has_value());
        EXPECT_FALSE(read.problem.empty());
    }
}

TEST(RememberedSettingsTest, HoldsEveryValueToItsRange)
{
    struct Case {
        std::int32_t given;
        std::int32_t kept;
    };
    // Out-of-range counts are moved to the nearest limit and not refused: -5 and 0 become 1, and
    // 201 becomes 200. The setter is more lenient here than reading, which refuses 0 and 201.
    for (const Case c : {Case{-5, 1}, Case{0, 1}, Case{1, 1}, Case{137, 137}, Case{200, 200}, Case{201, 200}}) {
        RememberedSettings settings;
        settings.SetLastShuffleCount(c.given);
        EXPECT_EQ(settings.LastShuffleCount(), c.kept) << c.given;
    }
    RememberedSettings settings;
    settings.SetLastSize(CubeType::Cube2X2X2);
    // A size has no nearest valid value, so an invalid one is ignored and the previous choice
    // stays. NumberOfTypes counts the sizes and is not a size itself.
    settings.SetLastSize(CubeType::NumberOfTypes);
    settings.SetLastSize(static_cast<CubeType>(7));
    EXPECT_EQ(settings.LastSize(), CubeType::Cube2X2X2);
}

} // namespace
