#include "engine/win32/process_queries.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// The system's answers for a window of the test program itself: named by
// its image, with a token the program can read and a level it shares.
TEST(ProcessQueriesSystemTest, OwnWindowIsNamedAndNotAboveItself)
{
    HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    Win32ProcessQueries queries;
    ProcessHandle process = queries.OpenProcess(queries.WindowProcess(window));
    ASSERT_NE(process, nullptr);
    std::string path;
    EXPECT_TRUE(queries.ImagePath(process, &path));
    uint32_t level = 0, ownLevel = 0;
    EXPECT_TRUE(queries.IntegrityLevel(process, &level));
    EXPECT_TRUE(queries.OwnIntegrityLevel(&ownLevel));
    EXPECT_EQ(level, ownLevel);
    uint64_t created = 0;
    EXPECT_TRUE(queries.CreationTime(process, &created));
    EXPECT_NE(created, 0u);
    queries.CloseProcess(process);
    ApplicationFacts facts;
    EXPECT_TRUE(SystemApplicationNames().Describe(window, &facts));
    EXPECT_STRCASEEQ(facts.ExeName.c_str(), "qb_tests.exe");
    EXPECT_FALSE(facts.Elevated);
    DestroyWindow(window);
}

} // namespace
