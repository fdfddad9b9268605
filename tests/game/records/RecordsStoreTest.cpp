// Loading never fails the game: nothing stored starts empty silently; a
// stored value that cannot be used starts empty too, is kept as
// "<key>.bad" and is reported in one logged line.
#include "engine/core/Log.h"
#include "engine/platform/MemoryStorage.h"
#include "game/records/RecordsFormat.h"
#include "game/records/RecordsStore.h"
#include "game/records/SettingsFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::DeviceStorage;
using Engine::LogCapture;
using Engine::LogType;
using Engine::MemoryStorage;
using Glimmet::CubeType;
using Glimmet::Records;
using Glimmet::RecordsFormat;
using Glimmet::RecordsStore;
using Glimmet::RememberedSettings;

// Built anew on each call, so a test can compare loaded records with an equal value that never
// went through the storage.
Records OneSolve()
{
    Records records;
    records.AddResult(CubeType::Cube3X3X3, 42.42f, 77);
    return records;
}

TEST(RecordsStoreTest, SavesAndLoadsRecordsAndSettingsUnderTheirOwnKeys)
{
    MemoryStorage storage;
    RecordsStore store(storage);
    RememberedSettings settings;
    settings.SetSoundOn(false);
    settings.SetLastShuffleCount(12);
    ASSERT_TRUE(store.Save(OneSolve()));
    ASSERT_TRUE(store.Save(settings));
    EXPECT_EQ(storage.Values().size(), 2u);

    // A second store over the same storage stands for the next start of the game. It can know the
    // values only by reading what the first one saved.
    RecordsStore later(storage);
    EXPECT_EQ(later.LoadRecords(), OneSolve());
    EXPECT_EQ(later.LoadSettings(), settings);
    // A damaged settings value costs nothing of the records.
    storage.Values()["settings"] = "glimmet-settings 1\nshuffle 999\n";
    // The count 999 is out of range, and settings and the end line are missing too. The same store
    // loaded good settings just before, so it must read the storage again and not return what it
    // had.
    EXPECT_EQ(later.LoadSettings(), RememberedSettings{});
    EXPECT_EQ(later.LoadRecords(), OneSolve());
}

TEST(RecordsStoreTest, NothingStoredStartsEmptyWithoutAWord)
{
    MemoryStorage storage;
    LogCapture log;
    RecordsStore store(storage);
    EXPECT_EQ(store.LoadRecords(), Records{});
    EXPECT_EQ(store.LoadSettings(), RememberedSettings{});
    EXPECT_TRUE(log.Entries().empty());
    // Loading must not write either: a missing key stays missing and no ".bad" entry appears.
    EXPECT_TRUE(storage.Values().empty());
}

TEST(RecordsStoreTest, AnUnusableValueStartsEmptyIsKeptAsBadAndLoggedOnce)
{
    const std::string good = RecordsFormat::Write(OneSolve());
    struct Case {
        const char* name;
        std::string stored;
    };
    // The garbage literal is split after \x7f because the E and F that follow are hex digits and
    // would be read as part of the escape. Its length of 10 keeps the zero bytes at the end. The
    // huge value is one byte over the limit. An empty value counts as damaged, unlike a key that
    // is not there.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"another version", "glimmet-records 7\nend\n"},
        {"garbage", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10)},
        {"a number out of range", "glimmet-records 1\nsolves 3 1\nbest 3 -1\nfewest 3 1\nend\n"},
        {"huge", std::string(DeviceStorage::MaxValueBytes + 1, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStorage storage;
        // Put straight into the storage, since Save writes only records in their proper form and
        // could not produce these texts.
        storage.Values()["records"] = c.stored;
        LogCapture log;
        RecordsStore store(storage);
        EXPECT_EQ(store.LoadRecords(), Records{});
        // An ASSERT, because the next lines index the first entry and would read past the end if
        // nothing had been logged.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].type, LogType::Error);
        EXPECT_NE(log.Entries()[0].text.find("records.bad"), std::string::npos) << log.Entries()[0].text;
        // The value is moved and not copied: the original key must be gone, or the same error
        // would be logged at every start.
        EXPECT_EQ(storage.Values().count("records"), 0u);
        ASSERT_EQ(storage.Values().count("records.bad"), 1u);
        EXPECT_EQ(storage.Values().at("records.bad"), c.stored);

        // Once set aside it is missing: the next start is silent, and the
        // next save starts the records afresh.
        log.Clear();
        EXPECT_EQ(store.LoadRecords(), Records{});
        EXPECT_TRUE(log.Entries().empty());
        ASSERT_TRUE(store.Save(OneSolve()));
        EXPECT_EQ(store.LoadRecords(), OneSolve());
        // Saving fresh records must not touch the copy set aside, which still holds the damaged
        // value byte for byte.
        EXPECT_EQ(storage.Values().at("records.bad"), c.stored);
    }
}

TEST(RecordsStoreTest, SettingsOutOfRangeStartFromTheDefaultsAndAreKeptAsBad)
{
    MemoryStorage storage;
    // Only the shuffle count is wrong, at 500 against a limit of 200. The text is still refused
    // whole, so the valid lines around it are not taken over and the result equals the defaults.
    const std::string stored = "glimmet-settings 1\nsound off\nsize 3\nshuffle 500\nsymbols on\nend\n";
    storage.Values()["settings"] = stored;
    LogCapture log;
    EXPECT_EQ(RecordsStore(storage).LoadSettings(), RememberedSettings{});
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(storage.Values().at("settings.bad"), stored);
}

} // namespace
