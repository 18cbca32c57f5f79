/*
 * Saves through TextFileWriter and copies through CopyFileOver onto real files, then reads back
 * the target, the temporary names beside it and the recorded error. Commit writes the new content
 * under the first free name that TemporaryName gives for the target and then puts it in the
 * target's place, so a failed save leaves the old bytes whole. The files lie in the working
 * directory and outlive a run, so tests clear leftovers before they set up their own.
 */
#include "engine/core/file_replace.h"

#include "engine/core/file_error.h"
#include "engine/core/record_reader.h"
#include "engine/core/text_file_writer.h"

#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr uint32_t AccessDenied = ERROR_ACCESS_DENIED;
#else
constexpr uint32_t AccessDenied = EACCES;
#endif

// A failed save leaves the system's reason, never none and never the writer's own.
bool FailedWithASystemReason() { return LastFileError() != FileErrorNone && LastFileError() != FileErrorRefused; }

// Returns what Commit returns, 0 on success and -1 on failure. WriteLine ends the line itself, so
// "new=1" is read back as "new=1\r\n".
int Save(const std::string& path, const char* line)
{
    TextFileWriter file;
    file.WriteLine("%s", line);
    return file.Commit(path.c_str());
}

// Read-only as the system shows it: the READONLY attribute on Windows, no
// write bit natively.
bool IsReadOnly(const std::string& name)
{
    return (fs::status(name).permissions() & fs::perms::owner_write) == fs::perms::none;
}

// Takes away or gives back all three write bits. Undoing it does not restore an earlier mode:
// group and others become writable too.
void SetReadOnly(const std::string& name, bool readOnly)
{
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code ignored;
    fs::permissions(name, write, readOnly ? fs::perm_options::remove : fs::perm_options::add, ignored);
}

// Whatever a previous run left under name is gone.
void Clear(const std::string& name)
{
    std::error_code ignored;
    // Changing permissions follows a symbolic link and would alter the file it points to, so links
    // are skipped. Other entries are made writable first because a read-only file can resist
    // deletion on Windows. remove_all then removes a link itself, not its target.
    if (!fs::is_symlink(fs::symlink_status(name, ignored))) SetReadOnly(name, false);
    fs::remove_all(name, ignored);
}

// Clears every temporary name as well as the target, since a leftover one would count as taken and
// change which name the save picks.
void ClearSaveOf(const std::string& target)
{
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) Clear(TemporaryName(target, attempt));
    Clear(target);
}

void WriteTarget(const std::string& target, const std::string& bytes)
{
    ClearSaveOf(target);
    WriteTestFile(target, bytes);
}

// Lines of 1000 bytes and one shorter line, total bytes in all.
TextFileWriter LinesOfTotalBytes(size_t total, size_t* lines)
{
    // "k=" and the line end take 4 bytes, so 996 characters make a line of exactly 1000.
    const std::string full(1000 - 4, 'v');
    TextFileWriter file;
    for (*lines = 0; *lines < total / 1000; ++*lines) file.WriteLine("k=%s", full.c_str());
    if (total % 1000 != 0) {
        // The remainder has to be 0 or at least 4, as the frame alone takes 4 bytes: a total of
        // 2500 gives two full lines and one with 496 characters.
        file.WriteLine("k=%s", std::string(total % 1000 - 4, 'v').c_str());
        ++*lines;
    }
    return file;
}

TEST(TextFileWriter, AnOverlongLineIsCutToTheLineLimitAndStillEnded)
{
    TextFileWriter file;
    file.WriteLine("k=%s", std::string(2000, 'v').c_str());
    file.WriteLine("next=%d", 1);
    // MaxLineBytes - 1 characters survive the cut, two of them "k=". The line end is added after
    // the cut, so the next line does not run into this one.
    const std::string cut = "k=" + std::string(TextFileWriter::MaxLineBytes - 3, 'v');
    EXPECT_EQ(file.Text(), cut + "\r\nnext=1\r\n");
}

TEST(FileSizeLimit, ASaveOfWhatTheReaderAcceptsReadsBackAndOneByteMoreKeepsTheOldFile)
{
    const std::string target = "limit.ini";
    WriteTarget(target, "old=1\r\n");
    const size_t limit = static_cast<size_t>(RecordReader::MaxFileBytes);
    size_t lines;
    ASSERT_EQ(LinesOfTotalBytes(limit, &lines).Commit(target.c_str()), 0);
    EXPECT_EQ(LastFileError(), FileErrorNone);
    const std::string atLimit = ReadTestFile(target);
    EXPECT_EQ(atLimit.size(), limit);
    RecordReader reader;
    ASSERT_EQ(reader.OpenFile(target.c_str()), 0);
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    size_t records = 0;
    while (reader.NextRecord(&key, values) > 0) ++records;
    // One record for each line written: a reader that stopped short of the limit would count
    // fewer.
    EXPECT_EQ(records, lines);

    EXPECT_EQ(LinesOfTotalBytes(limit + 1, &lines).Commit(target.c_str()), -1);
    EXPECT_EQ(LastFileError(), FileErrorRefused);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two files of the maximum size.
    EXPECT_TRUE(ReadTestFile(target) == atLimit);
    EXPECT_TRUE(TemporariesOf(target).empty());
}

TEST(FileReplace, EntriesAtTheTemporaryNamesArePassedOverAndLeftAsTheyWere)
{
    const auto readOnlyFile = [](const std::string& name) {
        WriteTestFile(name, "stale");
        SetReadOnly(name, true);
    };
    const auto untouchedReadOnlyFile = [](const std::string& name) {
        EXPECT_EQ(ReadTestFile(name), "stale") << name;
        EXPECT_TRUE(IsReadOnly(name)) << name;
    };
    const auto folder = [](const std::string& name) { fs::create_directory(name); };
    const auto untouchedFolder = [](const std::string& name) { EXPECT_TRUE(fs::is_directory(name)) << name; };
    struct {
        const char* Target;
        // With TemporaryNameAttempts - 1 names taken, only the last attempt can succeed, which
        // checks the upper end of the search.
        int Taken;  // the first names tried, all taken
        std::function<void(const std::string&)> Plant;
        std::function<void(const std::string&)> ExpectUntouched;
    } cases[] = {
        {"stale-readonly.pnl", 1, readOnlyFile, untouchedReadOnlyFile},
        {"stale-folder.pnl", 1, folder, untouchedFolder},
        {"stale-all-but-one.pnl", TemporaryNameAttempts - 1, folder, untouchedFolder},
    };
    for (const auto& c : cases) {
        WriteTarget(c.Target, "old=1\r\n");
        // Planted after WriteTarget, which clears the temporary names.
        for (int i = 0; i < c.Taken; ++i) c.Plant(TemporaryName(c.Target, i));
        EXPECT_EQ(Save(c.Target, "new=1"), 0) << c.Target;
        EXPECT_EQ(ReadTestFile(c.Target), "new=1\r\n") << c.Target;
        // The read-only state of the stale file must not reach the target by way of a reused
        // temporary.
        EXPECT_FALSE(IsReadOnly(c.Target)) << c.Target;
        for (int i = 0; i < c.Taken; ++i) c.ExpectUntouched(TemporaryName(c.Target, i));
        // Only the planted entries remain, so the save's own temporary is gone.
        EXPECT_EQ(TemporariesOf(c.Target).size(), static_cast<size_t>(c.Taken)) << c.Target;
    }
}

TEST(FileReplace, WithEveryTemporaryNameTakenTheSaveFailsAndKeepsTheOldFile)
{
    const std::string target = "stale-all.pnl";
    WriteTarget(target, "old=1\r\n");
    // A folder cannot be opened as a file for writing, so it blocks its name on both platforms.
    for (int i = 0; i < TemporaryNameAttempts; ++i) fs::create_directory(TemporaryName(target, i));
    EXPECT_EQ(Save(target, "new=1"), -1);
    EXPECT_TRUE(FailedWithASystemReason());
    EXPECT_EQ(ReadTestFile(target), "old=1\r\n");
    EXPECT_EQ(TemporariesOf(target).size(), static_cast<size_t>(TemporaryNameAttempts));
}

TEST(FileReplace, ALinkAtTheTemporaryNameIsNotWrittenThrough)
{
    const std::string target = "stale-link.pnl";
    const std::string link = TemporaryName(target, 0);
    const std::string victim = "stale-link-victim.txt";
    // Clears the target alone: WriteTarget would also remove the link that the Windows run expects
    // to find already in place.
    Clear(target);
    WriteTestFile(target, "old=1\r\n");
    WriteTestFile(victim, "victim");
#ifdef _WIN32
    // Wine makes no symbolic links (CreateSymbolicLink does nothing there): the
    // test set-up links the name on the Linux side, where Wine sees an ordinary file.
    if (ReadTestFile(link) != "victim") GTEST_SKIP() << "no symbolic link at " << link;
#else
    // symlink fails if the name exists, so a link from an earlier run has to go first.
    Clear(link);
    ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
#endif
    EXPECT_EQ(Save(target, "new=1"), 0);
    EXPECT_EQ(ReadTestFile(target), "new=1\r\n");
    // Opening the temporary name without insisting on a new file would follow the link and put
    // "new=1" here.
    EXPECT_EQ(ReadTestFile(victim), "victim");
    EXPECT_EQ(ReadTestFile(link), "victim");
}

// A read-only file is one its user has locked; ReplaceFile refuses it on
// Windows, and the native build agrees.
TEST(FileReplace, AReadOnlyTargetIsNotReplaced)
{
    const std::string target = "readonly-target.pnl";
    WriteTarget(target, "old=1\r\n");
    // A POSIX rename goes by the folder's permissions and not the file's, so it would not by
    // itself refuse this target.
    SetReadOnly(target, true);
    EXPECT_EQ(Save(target, "new=1"), -1);
    EXPECT_EQ(LastFileError(), AccessDenied);
    EXPECT_EQ(ReadTestFile(target), "old=1\r\n");
    EXPECT_TRUE(IsReadOnly(target));
    EXPECT_TRUE(TemporariesOf(target).empty());
}

#ifdef _WIN32
// Another program holding the file open without sharing makes ReplaceFile fail
// after the new file was written.
TEST(FileReplace, ATargetHeldOpenIsNotReplacedAndLeavesNoTemporary)
{
    const std::string target = "held-target.pnl";
    WriteTarget(target, "old=1\r\n");
    // The share mode of 0 bars other opens until the handle is closed.
    HANDLE held = CreateFileA(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Save(target, "new=1"), -1);
    EXPECT_TRUE(FailedWithASystemReason());
    // Closed before the read below, which the handle would block too.
    CloseHandle(held);
    EXPECT_EQ(ReadTestFile(target), "old=1\r\n");
    EXPECT_TRUE(TemporariesOf(target).empty());
}
#endif

TEST(FileReplace, AMissingTargetIsCreated)
{
    const std::string target = "new-target.pnl";
    // Leaves no target behind. ReplaceFile needs an existing file to replace, so a first save
    // cannot rely on it.
    ClearSaveOf(target);
    EXPECT_EQ(Save(target, "new=1"), 0);
    EXPECT_EQ(ReadTestFile(target), "new=1\r\n");
    EXPECT_TRUE(TemporariesOf(target).empty());
}

TEST(FileReplace, TheReplacedFileKeepsTheTargetsPermissions)
{
    const std::string target = "kept-permissions.pnl";
    WriteTarget(target, "old=1\r\n");
#ifdef _WIN32
    // Hidden is an attribute that a newly created file lacks, so finding it after the save shows
    // that it was carried over from the old target.
    ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(Save(target, "new=1"), 0);
    EXPECT_EQ(GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_HIDDEN, DWORD{FILE_ATTRIBUTE_HIDDEN});
#else
    // Wider than the umask lets a new file be.
    ASSERT_EQ(chmod(target.c_str(), 0660), 0);
    // Under this umask a new file gets no group bits, so 0660 can only come from the target's own
    // mode. The umask belongs to the whole process and is put back right after the save.
    mode_t umaskBefore = umask(077);
    EXPECT_EQ(Save(target, "new=1"), 0);
    umask(umaskBefore);
    struct stat status;
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(status.st_mode & 07777, 0660u);
#endif
    EXPECT_EQ(ReadTestFile(target), "new=1\r\n");
}

TEST(CopyFileOver, CopiesInPlaceOfWhatIsThereAndTellsAMissingSourceFromAFailure)
{
    const std::string source = "copy-source.ini";
    const std::string copy = "copy-source.ini.bak";
    // The unpaired quote shows that the bytes are copied as they are, without being parsed as
    // records.
    WriteTarget(source, "a=1\r\nb=\"2\r\n");
    // 20 bytes against the source's 11: a copy that did not shorten the file would leave the old
    // tail behind.
    WriteTarget(copy, "older, longer copy\r\n");
    EXPECT_EQ(CopyFileOver(source.c_str(), copy.c_str()), CopyResult::Copied);
    EXPECT_EQ(ReadTestFile(copy), "a=1\r\nb=\"2\r\n");
    EXPECT_EQ(ReadTestFile(source), "a=1\r\nb=\"2\r\n");
    Clear(copy);
    EXPECT_EQ(CopyFileOver(source.c_str(), copy.c_str()), CopyResult::Copied);
    EXPECT_EQ(ReadTestFile(copy), "a=1\r\nb=\"2\r\n");
    // A missing source is reported apart from a failure, and the existing copy is kept.
    EXPECT_EQ(CopyFileOver("no-such-source.ini", copy.c_str()), CopyResult::NoSource);
    EXPECT_EQ(ReadTestFile(copy), "a=1\r\nb=\"2\r\n");
    Clear(copy);
    // A folder in the copy's place cannot be overwritten by a file, which gives Failed although
    // the source is readable.
    fs::create_directory(copy);
    EXPECT_EQ(CopyFileOver(source.c_str(), copy.c_str()), CopyResult::Failed);
    EXPECT_TRUE(fs::is_directory(copy));
    EXPECT_EQ(ReadTestFile(source), "a=1\r\nb=\"2\r\n");
    Clear(copy);
}

} // namespace
