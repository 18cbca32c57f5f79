/*
 * Runs each way of saving against real files and a fake that records the warnings. A folder put in
 * a file's place makes its save fail; a test then compares the result, the recorded calls and the
 * texts shown or logged with what that way of saving owes the user. The table-driven test repeats
 * the fixture's set-up and clean-up around each case, on the same settings and saver.
 */
#include "resident/core/settings_saving.h"

#include "tests/fake_file_warnings.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const WindowHandle MainWnd = reinterpret_cast<WindowHandle>(0x5000);

// A folder in a settings file's place: every save of it fails.
class SettingsSavingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A file left by an earlier case would satisfy the later search for notepad.exe without a
        // new save.
        std::remove(ConfFileName);
        std::remove(ToolFileName);
        // The table is not cleared here, and SetUp runs again for each case, so don't count rows
        // in these tests.
        Settings.AddEntry("notepad.exe", "p.pnl", OrientBoth, PosUnset, PosUnset);
        Settings.Alpha = 63;
    }
    void TearDown() override
    {
        RemoveTestFolder(ConfFileName);
        RemoveTestFolder(ToolFileName);
    }
    static void Block(const char* file) { MakeTestFolder(file); }
    // What the box or log says of a file: its text up to the system's words.
    static bool Names(const std::string& text, const char* file)
    {
        // "error " is where the reason begins, so the number after it stays out of the match.
        return text.find(SaveFailedText(file, "error ")) != std::string::npos ||
               text.find(SaveFailedLogLine(file, "error ")) != std::string::npos;
    }

    // Saving is built from the two members above it, so it has to be declared after them.
    ToolSettings Settings;
    FakeFileWarnings Warnings;
    SettingsSaving Saving{Settings, Warnings};
};

TEST_F(SettingsSavingTest, EachWayOfSavingTellsAFailureItsOwnWay)
{
    struct {
        const char* Name;
        const char* Blocked;
        bool Answer;
        bool (*Save)(SettingsSaving& saving);
        // For SaveAtExit true means the program may end: after a clean save, or after a failure
        // answered with はい.
        bool Result;
        std::vector<std::string> Calls;
    } cases[] = {
        {"OK, saved", nullptr, true, [](SettingsSaving& s) { return s.SaveConf(MainWnd) == 0; }, true, {}},
        {"OK, failed", ConfFileName, true, [](SettingsSaving& s) { return s.SaveConf(MainWnd) == 0; }, false,
         {"ShowWarning"}},
        {"終了, saved", nullptr, false, [](SettingsSaving& s) { return s.SaveAtExit(MainWnd); }, true, {}},
        {"終了, failed, はい", ToolFileName, true, [](SettingsSaving& s) { return s.SaveAtExit(MainWnd); }, true,
         {"AskWarning yes"}},
        {"終了, failed, いいえ", ConfFileName, false, [](SettingsSaving& s) { return s.SaveAtExit(MainWnd); }, false,
         {"AskWarning no"}},
        {"session end, failed", ToolFileName, false,
         [](SettingsSaving& s) {
             // SaveUnattended gives no result to compare; the recorded call and log line carry
             // this case.
             s.SaveUnattended();
             return true;
         },
         true, {"AppendLog"}},
    };
    for (const auto& c : cases) {
        SetUp();
        Warnings = FakeFileWarnings{};
        Warnings.Answer = c.Answer;
        if (c.Blocked != nullptr) Block(c.Blocked);
        EXPECT_EQ(c.Save(Saving), c.Result) << c.Name;
        EXPECT_EQ(Warnings.Calls, c.Calls) << c.Name;
        // Blocked is null in the saved cases, so Names is reached only if something was shown.
        for (const std::string& text : Warnings.Shown) EXPECT_TRUE(Names(text, c.Blocked)) << c.Name << ": " << text;
        for (const std::string& line : Warnings.Logged) EXPECT_TRUE(Names(line, c.Blocked)) << c.Name << ": " << line;
        // The other file is saved all the same.
        if (c.Blocked != ConfFileName) {
            // The condition compares pointers, which works because the cases hold ConfFileName
            // itself.
            EXPECT_NE(ReadTestFile(ConfFileName).find("notepad.exe"), std::string::npos) << c.Name;
        }
        TearDown();
    }
}

TEST_F(SettingsSavingTest, AtExitBothFailuresInOneQuestionAndAtSessionEndOneLogLineEach)
{
    Block(ConfFileName);
    Block(ToolFileName);
    Warnings.Answer = false;
    EXPECT_FALSE(Saving.SaveAtExit(MainWnd));
    ASSERT_EQ(Warnings.Shown.size(), 1u);
    const std::string& asked = Warnings.Shown[0];
    // A missing conf text gives npos, the largest offset, and fails here too.
    EXPECT_LT(asked.find(SaveFailedText(ConfFileName, "error ")), asked.find(SaveFailedText(ToolFileName, "error ")));
    EXPECT_EQ(asked.substr(asked.size() - EndAnywayText("").size()), EndAnywayText(""));
    EXPECT_EQ(EndAnywayText("x"), "x\n\n保存せずに終了しますか？");

    Warnings.Calls.clear();
    Saving.SaveUnattended();
    ASSERT_EQ(Warnings.Calls, (std::vector<std::string>{"AppendLog", "AppendLog"}));
    // rfind from position 0 matches only at the start of the line.
    EXPECT_EQ(Warnings.Logged[0].rfind(SaveFailedLogLine(ConfFileName, "error "), 0), 0u);
    EXPECT_EQ(Warnings.Logged[1].rfind(SaveFailedLogLine(ToolFileName, "error "), 0), 0u);
    // One line each: the reason follows on the same line.
    EXPECT_EQ(SaveFailedLogLine("qbd.ini", "r"), "qbd.ini を保存できませんでした: r");
    EXPECT_EQ(SaveFailedText("qbd.ini", "r"), "qbd.ini を保存できませんでした\nr");
}

} // namespace
