// The device storage's rules, the same for every backend: which keys it
// takes, what it refuses to store, how a value is set aside, and the
// storage that keeps nothing, which stands in until a platform sets one.
#include "engine/core/Log.h"
#include "engine/platform/DeviceStorage.h"
#include "engine/platform/MemoryStorage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::DeviceStorage;
using Engine::LogCapture;
using Engine::LogType;
using Engine::MemoryStorage;
using Engine::StoredStatus;

TEST(DeviceStorageTest, TakesOnlyKeysOfLowercaseLettersDigitsAndDashes)
{
    struct Case {
        std::string key;
        bool valid;
    };
    const Case cases[] = {
        {"records", true},
        {"settings-2", true},
        {"0", true},
        {std::string(DeviceStorage::MaxKeyLength, 'k'), true},
        {"", false},
        {std::string(DeviceStorage::MaxKeyLength + 1, 'k'), false},
        {"Records", false},
        {"a/b", false},
        {"..", false},
        {"../records", false},
        {"records.bad", false},
        {"a b", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
        {"caf\xc3\xa9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(DeviceStorage::IsValidKey(c.key), c.valid);

        MemoryStorage storage;
        LogCapture log;
        EXPECT_EQ(storage.Write(c.key, "value"), c.valid);
        EXPECT_EQ(storage.Values().size(), c.valid ? 1u : 0u);
        EXPECT_EQ(storage.Read(c.key).status, c.valid ? StoredStatus::Found : StoredStatus::Unavailable);
        EXPECT_EQ(storage.SetAside(c.key), c.valid);
        EXPECT_EQ(log.Contains("refused the key"), !c.valid);
    }
}

TEST(DeviceStorageTest, RefusesWhatCouldNotBeReadBackAndKeepsTheOldValue)
{
    MemoryStorage storage;
    ASSERT_TRUE(storage.Write("records", "old"));

    LogCapture log;
    EXPECT_FALSE(storage.Write("records", std::string(DeviceStorage::MaxValueBytes + 1, 'x')));
    EXPECT_FALSE(storage.Write("records", std::string("a\0b", 3)));
    EXPECT_EQ(log.Texts(LogType::Error).size(), 2u);
    EXPECT_EQ(storage.Read("records").text, "old");

    EXPECT_TRUE(storage.Write("records", std::string(DeviceStorage::MaxValueBytes, 'x')));
    EXPECT_TRUE(storage.Write("records", ""));
    const Engine::StoredValue empty = storage.Read("records");
    EXPECT_EQ(empty.status, StoredStatus::Found);
    EXPECT_EQ(empty.text, "");
}

TEST(DeviceStorageTest, AValueLargerThanTheLimitIsUnreadableAndLeftForTheCallerToReport)
{
    MemoryStorage storage;
    storage.Values()["records"] = std::string(DeviceStorage::MaxValueBytes + 1, 'x');
    LogCapture log;
    const Engine::StoredValue value = storage.Read("records");
    EXPECT_EQ(value.status, StoredStatus::Unreadable);
    EXPECT_TRUE(value.text.empty());
    EXPECT_NE(value.problem.find("larger than"), std::string::npos) << value.problem;
    EXPECT_TRUE(log.Entries().empty());
}

TEST(DeviceStorageTest, SetAsideKeepsTheValueAsBadAndLeavesTheKeyMissing)
{
    MemoryStorage storage;
    storage.Values()["records"] = "damaged";
    storage.Values()["records.bad"] = "older damage";
    EXPECT_TRUE(storage.SetAside("records"));
    EXPECT_EQ(storage.Read("records").status, StoredStatus::Missing);
    EXPECT_EQ(storage.Values().at("records.bad"), "damaged");
    EXPECT_TRUE(storage.SetAside("records")); // nothing left: nothing to do
    EXPECT_EQ(storage.Values().at("records.bad"), "damaged");
}

TEST(DeviceStorageTest, KeepsNothingUntilAPlatformSetsAStorage)
{
    LogCapture log;
    DeviceStorage& none = DeviceStorage::Current();
    EXPECT_FALSE(none.Keeps());
    EXPECT_FALSE(none.Write("records", "value"));
    EXPECT_EQ(none.Read("records").status, StoredStatus::Missing);
    EXPECT_TRUE(log.Entries().empty());

    MemoryStorage memory;
    DeviceStorage* before = DeviceStorage::SetCurrent(&memory);
    EXPECT_EQ(&DeviceStorage::Current(), &memory);
    EXPECT_TRUE(DeviceStorage::Current().Write("records", "value"));
    EXPECT_EQ(DeviceStorage::SetCurrent(before), &memory);
    EXPECT_EQ(&DeviceStorage::Current(), &none);
    DeviceStorage::SetCurrent(nullptr);
    EXPECT_EQ(&DeviceStorage::Current(), &none);
}

} // namespace
