// The desktop's storage: a file per key in a folder, written so that an
// interrupted write never costs the old value, read without ever taking a
// huge file into memory, and never reaching outside its folder.
#include "engine/core/Log.h"
#include "engine/platform/FolderStorage.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using Engine::DeviceStorage;
using Engine::FolderStorage;
using Engine::LogCapture;
using Engine::StoredStatus;
using TestSupport::TemporaryFolder;

TEST(FolderStorageTest, MakesItsFolderAtTheFirstWriteAndReadsBackWhatItWrote)
{
    TemporaryFolder temporary;
    FolderStorage storage(temporary.Path() / "config" / "glimmet-cube");
    EXPECT_EQ(storage.Read("records").status, StoredStatus::Missing);
    EXPECT_FALSE(fs::exists(storage.Folder()));

    const std::string text = "glimmet-records 1\nbest 3 2345\n\xe2\x9c\x93 end\n";
    ASSERT_TRUE(storage.Write("records", text));
    EXPECT_EQ(TemporaryFolder::Get(storage.Folder() / "records"), text);
    EXPECT_EQ(storage.Read("records").text, text);

    ASSERT_TRUE(storage.Write("records", "shorter"));
    EXPECT_EQ(storage.Read("records").text, "shorter");
    // Only the value's own file is left: no temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(storage.Folder()), fs::directory_iterator()), 1);
}

TEST(FolderStorageTest, AWriteCutShortBeforeItsRenameLeavesTheOldValueReadable)
{
    TemporaryFolder temporary;
    FolderStorage storage(temporary.Path());
    ASSERT_TRUE(storage.Write("records", "the good records\n"));
    // What a crash between writing the temporary file and renaming it leaves.
    TemporaryFolder::Put(temporary.Path() / "records.tmp", "the new rec");

    const Engine::StoredValue value = storage.Read("records");
    EXPECT_EQ(value.status, StoredStatus::Found);
    EXPECT_EQ(value.text, "the good records\n");

    ASSERT_TRUE(storage.Write("records", "the next records\n"));
    EXPECT_EQ(storage.Read("records").text, "the next records\n");
    EXPECT_FALSE(fs::exists(temporary.Path() / "records.tmp"));
}

TEST(FolderStorageTest, AFileOverTheLimitIsUnreadableNotRead)
{
    struct Case {
        std::size_t size;
        StoredStatus status;
    };
    const Case cases[] = {
        {0, StoredStatus::Found},
        {DeviceStorage::MaxValueBytes, StoredStatus::Found},
        {DeviceStorage::MaxValueBytes + 1, StoredStatus::Unreadable},
        {64 * DeviceStorage::MaxValueBytes, StoredStatus::Unreadable},
    };
    TemporaryFolder temporary;
    FolderStorage storage(temporary.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        TemporaryFolder::Put(temporary.Path() / "records", std::string(c.size, 'x'));
        const Engine::StoredValue value = storage.Read("records");
        EXPECT_EQ(value.status, c.status);
        EXPECT_EQ(value.text.size(), c.status == StoredStatus::Found ? c.size : 0u);
    }
}

TEST(FolderStorageTest, SomethingThatIsNotAPlainFileIsUnreadable)
{
    TemporaryFolder temporary;
    fs::create_directory(temporary.Path() / "records");
    FolderStorage storage(temporary.Path());
    const Engine::StoredValue value = storage.Read("records");
    EXPECT_EQ(value.status, StoredStatus::Unreadable);
    EXPECT_NE(value.problem.find("not a plain file"), std::string::npos) << value.problem;
}

TEST(FolderStorageTest, NoKeyReachesOutsideTheFolder)
{
    TemporaryFolder temporary;
    FolderStorage storage(temporary.Path() / "inner");
    TemporaryFolder::Put(temporary.Path() / "outside", "not the storage's");
    LogCapture log;
    for (const char* key : {"../outside", "..", "/tmp/outside", "inner/../../outside", "outside.tmp"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(storage.Write(key, "written"));
        EXPECT_NE(storage.Read(key).status, StoredStatus::Found);
        EXPECT_FALSE(storage.SetAside(key));
    }
    EXPECT_EQ(TemporaryFolder::Get(temporary.Path() / "outside"), "not the storage's");
    EXPECT_FALSE(fs::exists(temporary.Path() / "inner"));
    EXPECT_FALSE(fs::exists(temporary.Path() / "outside.bad"));
}

TEST(FolderStorageTest, SetAsideRenamesTheFileToBad)
{
    TemporaryFolder temporary;
    FolderStorage storage(temporary.Path());
    EXPECT_TRUE(storage.SetAside("records")); // nothing there yet
    TemporaryFolder::Put(temporary.Path() / "records", "damaged");
    EXPECT_TRUE(storage.SetAside("records"));
    EXPECT_EQ(storage.Read("records").status, StoredStatus::Missing);
    EXPECT_EQ(TemporaryFolder::Get(temporary.Path() / "records.bad"), "damaged");
}

TEST(FolderStorageTest, AFolderThatCannotBeMadeMeansNotStoredAndOneLoggedLine)
{
    TemporaryFolder temporary;
    TemporaryFolder::Put(temporary.Path() / "file", "a file where the folder would go");
    FolderStorage storage(temporary.Path() / "file" / "glimmet-cube");
    LogCapture log;
    EXPECT_FALSE(storage.Write("records", "value"));
    ASSERT_EQ(log.Texts(Engine::LogType::Error).size(), 1u);
    EXPECT_NE(log.Texts(Engine::LogType::Error)[0].find("'records' not stored"), std::string::npos);
    EXPECT_EQ(storage.Read("records").status, StoredStatus::Missing);
}

// Sets an environment variable for one test and puts it back after.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable()
    {
        if (previous.has_value()) {
            ::setenv(name, previous->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};

TEST(FolderStorageTest, TheUserFolderIsTheXdgConfigFolderElseDotConfigInHome)
{
    struct Case {
        const char* config;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/x/config", "/home/p", "/x/config/glimmet-cube"},
        {nullptr, "/home/p", "/home/p/.config/glimmet-cube"},
        {"", "/home/p", "/home/p/.config/glimmet-cube"},
        {"relative/config", "/home/p", "/home/p/.config/glimmet-cube"},
        {"/x/config", nullptr, "/x/config/glimmet-cube"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config ? c.config : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        ScopedVariable config("XDG_CONFIG_HOME", c.config);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(FolderStorage::UserConfigFolder("glimmet-cube"), fs::path(c.folder));
    }
}

} // namespace
