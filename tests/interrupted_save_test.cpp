/*
 * Checks that a save stopped by a write error returns -1, keeps the earlier file intact and leaves
 * no temporary behind. Each kind of file is saved whole, given more content in memory, and saved
 * again while the process may write only half the bytes needed.
 */
#include "engine/core/panel.h"
#include "resident/core/tool_settings.h"

#include "tests/fake_platform.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

#ifndef _WIN32
// While it lives, no file of this process grows past the limit: the write that
// would is cut short and then fails with EFBIG, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Saved);
        // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error the
        // code can handle.
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Saved;
        // Only the soft limit is lowered. An ordinary process could not raise the hard limit
        // again, and the destructor has to restore the old state.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, so the old signal handler is never in force together with the
        // low limit.
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, OldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit Saved;
    void (*OldHandler)(int);
};
#endif

TEST(InterruptedSave, WriteErrorHalfwayLeavesThePreviousFileByteForByte)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no per-process file size limit to cut a write short";
#else
    FakePlatform os;
    Panel panel(os);
    ToolSettings settings;
    struct {
        const char* File;
        std::function<int(const char*)> Save;
        std::function<void()> Change;
    } cases[] = {
        {"cut-conf.ini", [&](const char* f) { return settings.WriteConfFile(f); },
         [&] {
             for (int i = 0; i < 50; ++i) settings.AddEntry("notepad.exe", "メモ帳.pnl", OrientBoth, i, i);
         }},
        {"cut-tool.ini", [&](const char* f) { return settings.WriteToolFile(f); },
         [&] {
             // At 11 characters, -2147483648 is the longest decimal an int32_t can have, so the
             // file grows.
             settings.SharedPos[0] = SettingsPoint{INT32_MIN, INT32_MIN};
             settings.SharedPos[1] = SettingsPoint{INT32_MIN, INT32_MIN};
             settings.Alpha = INT32_MIN;
         }},
        {"cut-panel.pnl", [&](const char* f) { return panel.SavePanel(f); },
         [&] {
             for (int i = 0; i < 30; ++i) panel.AddButton("ボタン");
         }},
    };
    for (const auto& c : cases) {
        // Leftovers of an earlier run would fail the last check of this loop.
        for (const std::string& name : TemporariesOf(c.File)) std::remove(name.c_str());
        ASSERT_EQ(c.Save(c.File), 0) << c.File;
        const std::string before = ReadTestFile(c.File);
        c.Change();
        // A full save under another name measures the new content without touching the file under
        // test.
        ASSERT_EQ(c.Save("cut-probe"), 0) << c.File;
        const size_t newSize = ReadTestFile("cut-probe").size();
        ASSERT_GT(newSize, before.size()) << c.File;
        int result;
        {
            // If the new content takes 3000 bytes, writing stops at 1500. The inner block lifts
            // the limit before the checks read files and print.
            FileSizeLimit limit(newSize / 2);
            result = c.Save(c.File);
        }
        EXPECT_EQ(result, -1) << c.File;
        EXPECT_EQ(ReadTestFile(c.File), before) << c.File;
        EXPECT_TRUE(TemporariesOf(c.File).empty()) << c.File;
    }
#endif
}

} // namespace
