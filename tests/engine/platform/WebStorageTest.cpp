// The page's storage, under node: with no localStorage at all (as in a
// browser that forbids it), and with a stand-in localStorage that keeps its
// items in a Map and can be told to throw (a full quota, a private window).
#include "engine/core/Log.h"
#include "engine/platform/WebStorage.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::DeviceStorage;
using Engine::LogCapture;
using Engine::StoredStatus;
using Engine::WebStorage;

// Installs the stand-in for the test's length and takes it away after.
class WebStorageStandInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EM_ASM({
            var items = new Map();
            globalThis.glimmetItems = items;
            globalThis.glimmetThrow = false;
            var check = function() {
                if (globalThis.glimmetThrow) {
                    throw new Error("QuotaExceededError");
                }
            };
            // One property at a time: a comma outside parentheses would end
            // the macro's argument.
            var standIn = {};
            standIn.getItem = function(key) { check(); return items.has(key) ? items.get(key) : null; };
            standIn.setItem = function(key, value) { check(); items.set(key, String(value)); };
            standIn.removeItem = function(key) { check(); items.delete(key); };
            globalThis.localStorage = standIn;
        });
    }
    void TearDown() override
    {
        EM_ASM({
            delete globalThis.localStorage;
            delete globalThis.glimmetItems;
            delete globalThis.glimmetThrow;
        });
    }

    // The stand-in's item as the page keeps it, "(none)" when there is none.
    static std::string Item(const std::string& key)
    {
        const int length = EM_ASM_INT(
            {
                var value = globalThis.glimmetItems.get(UTF8ToString($0));
                return value === undefined ? -1 : lengthBytesUTF8(value);
            },
            key.c_str());
        if (length < 0) {
            return "(none)";
        }
        std::string item(static_cast<std::size_t>(length), '\0');
        EM_ASM({ stringToUTF8(globalThis.glimmetItems.get(UTF8ToString($0)), $1, $2 + 1); }, key.c_str(),
               item.data(), length);
        return item;
    }
    static void SetItem(const std::string& key, int repeat, const std::string& piece)
    {
        EM_ASM({ globalThis.glimmetItems.set(UTF8ToString($0), UTF8ToString($2).repeat($1)); }, key.c_str(), repeat,
               piece.c_str());
    }
    static void Throw(bool on)
    {
        EM_ASM({ globalThis.glimmetThrow = $0 != 0; }, on);
    }
};

TEST(WebStorageTest, WithoutLocalStorageNothingIsStoredAndNothingBreaks)
{
    WebStorage storage("glimmet-cube");
    LogCapture log;
    EXPECT_EQ(storage.Read("records").status, StoredStatus::Unavailable);
    EXPECT_FALSE(storage.Write("records", "value"));
    EXPECT_FALSE(storage.SetAside("records"));
    EXPECT_TRUE(log.Contains("localStorage is unavailable"));
}

TEST_F(WebStorageStandInTest, KeepsTextUnderThePrefixedKeyAndReadsItBackExactly)
{
    WebStorage storage("glimmet-cube");
    EXPECT_EQ(storage.Read("records").status, StoredStatus::Missing);
    const std::string text = "glimmet-records 1\nbest 3 2345\nGr\xc3\xbc\xc3\x9f\x65 \xe2\x9c\x93\nend\n";
    ASSERT_TRUE(storage.Write("records", text));
    EXPECT_EQ(Item("glimmet-cube:records"), text);
    const Engine::StoredValue value = storage.Read("records");
    EXPECT_EQ(value.status, StoredStatus::Found);
    EXPECT_EQ(value.text, text);

    ASSERT_TRUE(storage.Write("records", ""));
    EXPECT_EQ(storage.Read("records").status, StoredStatus::Found);
    EXPECT_EQ(storage.Read("records").text, "");
}

TEST_F(WebStorageStandInTest, AValueOverTheLimitIsUnreadableCountingUtf8Bytes)
{
    WebStorage storage("glimmet-cube");
    // Two bytes a character: half the limit in characters is the limit.
    SetItem("glimmet-cube:records", DeviceStorage::MaxValueBytes / 2, "\xc3\xa9");
    EXPECT_EQ(storage.Read("records").text.size(), DeviceStorage::MaxValueBytes);
    SetItem("glimmet-cube:records", DeviceStorage::MaxValueBytes / 2 + 1, "\xc3\xa9");
    EXPECT_EQ(storage.Read("records").status, StoredStatus::Unreadable);
}

TEST_F(WebStorageStandInTest, SetAsideCopiesToBadAndRemovesTheValue)
{
    WebStorage storage("glimmet-cube");
    SetItem("glimmet-cube:records", 1, "damaged");
    EXPECT_TRUE(storage.SetAside("records"));
    EXPECT_EQ(Item("glimmet-cube:records.bad"), "damaged");
    EXPECT_EQ(Item("glimmet-cube:records"), "(none)");
    EXPECT_EQ(storage.Read("records").status, StoredStatus::Missing);
}

TEST_F(WebStorageStandInTest, ALocalStorageThatThrowsMeansNotStoredWithALoggedLine)
{
    WebStorage storage("glimmet-cube");
    ASSERT_TRUE(storage.Write("records", "old"));
    Throw(true);
    LogCapture log;
    EXPECT_FALSE(storage.Write("records", "new"));
    EXPECT_EQ(storage.Read("records").status, StoredStatus::Unavailable);
    EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 2u);
    Throw(false);
    EXPECT_EQ(storage.Read("records").text, "old");
}

} // namespace
