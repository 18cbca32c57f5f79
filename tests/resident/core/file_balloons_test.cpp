/*
 * Checks the balloon texts for files that could not be read in full or at all, and then how
 * FileBalloons gathers and shows them. NoteRead and NoteUnreadablePanel only put a balloon aside;
 * ShowWaiting sends what is waiting through the tray icon to the fake notification area, where the
 * tests read it. FileBalloons also remembers the files it has noted, so each gets one balloon.
 */
#include "resident/core/file_balloons.h"

#include "tests/fake_notification_area.h"
#include "tests/fake_platform.h"

#include <gtest/gtest.h>

namespace {

const WindowHandle MainWnd = reinterpret_cast<WindowHandle>(0x5000);

ReadReport Skipping(std::initializer_list<SkippedLine> lines)
{
    ReadReport report;
    for (const SkippedLine& line : lines) report.Skip(line.Line, line.Reason);
    return report;
}

// Sets the flag without a skipped line, so the text has no line number to name.
ReadReport CutShort()
{
    ReadReport report;
    report.CutShort = true;
    return report;
}

using Balloons = std::vector<FakeNotificationArea::Balloon>;

TEST(FileBalloonTexts, FileFirstSkippedLineAndWhereTheCopyIsKept)
{
    struct {
        const char* Name;
        ReadReport Report;
        std::string Backup;
        Balloon Expected;
    } cases[] = {
        {"settings file, copy kept", Skipping({{3, SkipReason::UnterminatedQuote}}), "qbdconf.ini.bak",
         {"qbdconf.ini の一部を読めませんでした", "3行目: 引用符が閉じていません\n元のファイルは qbdconf.ini.bak に残します"}},
        {"more lines than the first", Skipping({{2, SkipReason::NoEquals}, {7, SkipReason::TooLong}, {9, SkipReason::UnknownKey}}),
         "", {"qbdconf.ini の一部を読めませんでした", "2行目: 「=」がありません（ほか2行）"}},
        {"cut short only", CutShort(), "qbdconf.ini.bak",
         {"qbdconf.ini の一部を読めませんでした", "最後まで読めませんでした\n元のファイルは qbdconf.ini.bak に残します"}},
    };
    for (const auto& c : cases) {
        Balloon balloon = PartlyReadBalloon("qbdconf.ini", c.Report, c.Backup);
        EXPECT_EQ(balloon.Title, c.Expected.Title) << c.Name;
        EXPECT_EQ(balloon.Text, c.Expected.Text) << c.Name;
    }
    Balloon missing = UnreadablePanelBalloon("notepad.pnl");
    EXPECT_EQ(missing.Title, "パネルファイルを読めません");
    EXPECT_EQ(missing.Text, "notepad.pnl");
}

class FileBalloonsTest : public ::testing::Test {
protected:
    void SetUp() override { Area.AddTrayIcon(MainWnd, TrayIconId, 1, 0, "tip"); }

    FakePlatform Os;
    FakeNotificationArea Area;
    ToolSettings Settings;
    // Members are built in the order they are declared, so Tray must follow the three it is given
    // and Notes must follow Tray.
    TrayIcon Tray{Os, Area, Settings};
    FileBalloons Notes{Tray};
};

// A settings file is saved by the tool, so the copy is named; a file it only reads is not.
TEST_F(FileBalloonsTest, WholeFilesAreNotToldAndTheBackupNameFollowsTheFile)
{
    // A report without trouble leaves no note and does not use up the file's one balloon:
    // keycode.ini still gets its own two calls later.
    Notes.NoteRead("keycode.ini", ReadReport{}, false);
    Notes.NoteRead("qbd.ini", Skipping({{1, SkipReason::NoEquals}}), true);
    Notes.NoteRead("keycode.ini", Skipping({{4, SkipReason::TooFewValues}}), false);
    EXPECT_TRUE(Area.Balloons.empty());  // noted before the icon is there, shown once it is
    Notes.ShowWaiting(MainWnd);
    EXPECT_EQ(Area.Balloons, (Balloons{{"qbd.ini の一部を読めませんでした",
                                        "1行目: 「=」がありません\n元のファイルは qbd.ini.bak に残します"},
                                       {"keycode.ini の一部を読めませんでした", "4行目: 値が足りません"}}));
}

TEST_F(FileBalloonsTest, EachFileOnceARunWhateverTheTroubleAndTheCaseOfItsName)
{
    Notes.NoteUnreadablePanel("missing.pnl");
    Notes.ShowWaiting(MainWnd);
    // The first balloon is already shown here, so the memory of a file must outlast the showing.
    // Another spelling or another kind of trouble does not bring the file back.
    Notes.NoteUnreadablePanel("missing.pnl");
    Notes.NoteUnreadablePanel("MISSING.PNL");
    Notes.NoteRead("missing.pnl", Skipping({{1, SkipReason::NoLineEnd}}), false);
    Notes.NoteRead("other.pnl", Skipping({{1, SkipReason::NoLineEnd}}), false);
    Notes.NoteRead("Other.pnl", Skipping({{5, SkipReason::NoLineEnd}}), false);
    Notes.ShowWaiting(MainWnd);
    // The showing before this emptied the queue, so nothing is shown twice.
    Notes.ShowWaiting(MainWnd);
    EXPECT_EQ(Area.Balloons, (Balloons{{"パネルファイルを読めません", "missing.pnl"},
                                       {"other.pnl の一部を読めませんでした", "1行目: 最後の行に改行がありません"}}));
}

} // namespace
