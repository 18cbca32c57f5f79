/*
 * Checks the copy that a save makes of a file whose last read left something out, since saving
 * would lose those lines for good. LastFileRead takes the path and report of a read, and
 * TextFileWriter::Commit consults it before it replaces the file. The tests build the reports by
 * hand, so a Take must come before the Save it is meant to affect.
 */
#include "engine/core/last_file_read.h"

#include "engine/core/text_file_writer.h"

#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class BackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::error_code ignored;
        // A copy left by an earlier test would falsify the checks. One test makes a folder of the
        // .bak name, which remove_all takes away as well.
        for (const char* name : {"backed.ini", "backed.ini.bak", "other.ini"}) fs::remove_all(name, ignored);
        WriteTestFile("backed.ini", Original);
    }
    // What a read of backed.ini that passed over one line leaves.
    void TakeSkippingRead(LastFileRead& lastRead, const char* path = "backed.ini")
    {
        ReadReport report;
        report.Skip(2, SkipReason::UnterminatedQuote);
        lastRead.Take(path, report);
    }
    static int Save(const char* path, const char* line, LastFileRead& lastRead)
    {
        // The writer is new for each save, so lastRead alone carries over that a copy has been
        // made.
        TextFileWriter file;
        file.WriteLine("%s", line);
        return file.Commit(path, &lastRead);
    }

    const std::string Original = "a=1\r\nb=\"broken\r\nc=3\r\n";
};

TEST_F(BackupTest, FirstSaveAfterASkippingReadKeepsTheFileAsItWasAndLaterSavesLeaveTheCopy)
{
    LastFileRead lastRead;
    TakeSkippingRead(lastRead);
    ASSERT_EQ(Save("backed.ini", "a=2", lastRead), 0);
    EXPECT_EQ(ReadTestFile("backed.ini"), "a=2\r\n");
    EXPECT_EQ(ReadTestFile("backed.ini.bak"), Original);
    // Copying again here would put a=2 into the copy and lose the broken line.
    ASSERT_EQ(Save("backed.ini", "a=3", lastRead), 0);
    EXPECT_EQ(ReadTestFile("backed.ini"), "a=3\r\n");
    EXPECT_EQ(ReadTestFile("backed.ini.bak"), Original);
    // The report stays for the caller to show.
    EXPECT_EQ(lastRead.Report().Skipped, 1);
}

TEST_F(BackupTest, AnOlderCopyIsReplaced)
{
    // Whether a copy is due decides, not whether a .bak file exists.
    WriteTestFile("backed.ini.bak", "older\r\n");
    LastFileRead lastRead;
    TakeSkippingRead(lastRead);
    ASSERT_EQ(Save("backed.ini", "a=2", lastRead), 0);
    EXPECT_EQ(ReadTestFile("backed.ini.bak"), Original);
}

TEST_F(BackupTest, NoCopyAfterAWholeReadOrAReadOfAText)
{
    for (const char* path : {"backed.ini", static_cast<const char*>(nullptr)}) {
        LastFileRead lastRead;
        TakeSkippingRead(lastRead);
        // The later read replaces the skipping one and cancels its copy. A null path stands for a
        // text without a file.
        lastRead.Take(path, ReadReport{});
        ASSERT_EQ(Save("backed.ini", "a=2", lastRead), 0);
        EXPECT_FALSE(fs::exists("backed.ini.bak"));
    }
}

TEST_F(BackupTest, ACutShortReadKeepsACopyToo)
{
    LastFileRead lastRead;
    ReadReport report;
    // No line counts as skipped here; CutShort alone makes the copy due.
    report.CutShort = true;
    lastRead.Take("backed.ini", report);
    ASSERT_EQ(Save("backed.ini", "a=2", lastRead), 0);
    EXPECT_EQ(ReadTestFile("backed.ini.bak"), Original);
}

TEST_F(BackupTest, ASaveElsewhereMakesNoCopyAndLeavesItDueForTheFileRead)
{
    LastFileRead lastRead;
    TakeSkippingRead(lastRead);
    ASSERT_EQ(Save("other.ini", "a=2", lastRead), 0);
    EXPECT_FALSE(fs::exists("other.ini.bak"));
    EXPECT_FALSE(fs::exists("backed.ini.bak"));
    ASSERT_EQ(Save("backed.ini", "a=3", lastRead), 0);
    EXPECT_EQ(ReadTestFile("backed.ini.bak"), Original);
}

TEST_F(BackupTest, AFailedCopyFailsTheSaveAndKeepsTheFileUntilACopyCanBeMade)
{
    LastFileRead lastRead;
    TakeSkippingRead(lastRead);
    // A folder in the place of the copy makes copying fail. The copy must stay due after that, or
    // the next save would overwrite the file without one.
    fs::create_directory("backed.ini.bak");
    EXPECT_EQ(Save("backed.ini", "a=2", lastRead), -1);
    EXPECT_EQ(ReadTestFile("backed.ini"), Original);
    fs::remove("backed.ini.bak");
    ASSERT_EQ(Save("backed.ini", "a=3", lastRead), 0);
    EXPECT_EQ(ReadTestFile("backed.ini.bak"), Original);
    EXPECT_EQ(ReadTestFile("backed.ini"), "a=3\r\n");
}

TEST_F(BackupTest, AFileGoneSinceTheReadIsSavedWithoutACopy)
{
    LastFileRead lastRead;
    TakeSkippingRead(lastRead);
    // With no file there is nothing to keep, so this is no failed copy.
    fs::remove("backed.ini");
    ASSERT_EQ(Save("backed.ini", "a=2", lastRead), 0);
    EXPECT_EQ(ReadTestFile("backed.ini"), "a=2\r\n");
    EXPECT_FALSE(fs::exists("backed.ini.bak"));
}

}  // namespace
