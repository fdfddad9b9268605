// The records in files on the desktop: a write cut short leaves the old
// records readable, and a damaged or huge file is kept beside them as
// records.bad.
#include "engine/core/Log.h"
#include "engine/platform/FolderStorage.h"
#include "game/records/RecordsFormat.h"
#include "game/records/RecordsStore.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Engine::FolderStorage;
using Engine::LogCapture;
using Glimmet::CubeType;
using Glimmet::Records;
using Glimmet::RecordsFormat;
using Glimmet::RecordsStore;
using TestSupport::TemporaryFolder;

Records TwoSolves()
{
    Records records;
    records.AddResult(CubeType::Cube2X2X2, 15.03f, 22);
    records.AddResult(CubeType::Cube2X2X2, 14.97f, 25);
    return records;
}

TEST(RecordsFolderTest, AStrayTemporaryFileLeavesTheOldRecordsReadable)
{
    TemporaryFolder temporary;
    FolderStorage storage(temporary.Path() / "glimmet-cube");
    ASSERT_TRUE(RecordsStore(storage).Save(TwoSolves()));
    // A save cut short: half of newer records in the temporary file.
    Records newer = TwoSolves();
    newer.AddResult(CubeType::Cube2X2X2, 9.5f, 18);
    const std::string text = RecordsFormat::Write(newer);
    TemporaryFolder::Put(storage.Folder() / "records.tmp", text.substr(0, text.size() / 2));

    LogCapture log;
    EXPECT_EQ(RecordsStore(storage).LoadRecords(), TwoSolves());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(RecordsFolderTest, ADamagedOrHugeFileIsKeptBesideAsBad)
{
    for (const std::string& stored : {std::string("glimmet-records 1\nsolves 2 2\nbest 2 14"),
                                      std::string(3 * Engine::DeviceStorage::MaxValueBytes, '7')}) {
        SCOPED_TRACE(stored.size());
        TemporaryFolder temporary;
        FolderStorage storage(temporary.Path());
        TemporaryFolder::Put(temporary.Path() / "records", stored);
        LogCapture log;
        EXPECT_EQ(RecordsStore(storage).LoadRecords(), Records{});
        EXPECT_EQ(log.Entries().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(temporary.Path() / "records"));
        EXPECT_EQ(TemporaryFolder::Get(temporary.Path() / "records.bad"), stored);
    }
}

} // namespace
