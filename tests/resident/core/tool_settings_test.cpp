/*
 * Checks how ToolSettings reads, changes and writes its two files: the conf file with the panel
 * table, tablet keys, click sound, ClearType and key device values, and the tool file with shared
 * positions, alpha and flag words. Most tests write a small text, read it into one settings object
 * and compare the fields and the report of skipped lines, or set fields and compare the written
 * bytes. Round trips read into a second object, so that a value can only have come from the file.
 * The rest cover the edits of the panel table and the mask worked out from the key device values.
 */
#include "resident/core/tool_settings.h"

#include "tests/skipped_lines.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The tabkey block as the writer lays it out, one line per index in rising order. TabKeyLines(2,
// 33) puts 33 on the third line and 0 on the others; index -1 matches no line, so all are 0.
std::string TabKeyLines(int index, int32_t code)
{
    std::string lines;
    for (int i = 0; i < TabletKeyCount; ++i) {
        lines += "tabkey=" + std::to_string(i) + "," + std::to_string(i == index ? code : 0) + "\r\n";
    }
    return lines;
}

std::string Repeat(const char* text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// Splits at CR LF and leaves the line ends out, so a line's size is that of its text alone. Text
// after the last CR LF is dropped.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

class ToolSettingsTest : public ::testing::Test {
protected:
    // Reads go into the fixture's one Settings object, so a second read in a test meets the values
    // left by the first.
    int ReadConf(const std::string& text)
    {
        WriteTestFile("conf-test.ini", text);
        return Settings.ReadConfFile("conf-test.ini");
    }
    int ReadTool(const std::string& text)
    {
        WriteTestFile("tool-test.ini", text);
        return Settings.ReadToolFile("tool-test.ini");
    }
    // Leaves conf-out.ini behind, which a test may then read into another object. The check is an
    // EXPECT because ASSERT macros can't be used in a function that returns a value.
    std::string WrittenConf()
    {
        EXPECT_EQ(Settings.WriteConfFile("conf-out.ini"), 0);
        return ReadTestFile("conf-out.ini");
    }

    ToolSettings Settings;
};

TEST_F(ToolSettingsTest, FreshSettingsHoldTheDefaultsAndWriteThemOut)
{
    EXPECT_EQ(Settings.SharedPos[0].X, 0);
    EXPECT_EQ(Settings.SharedPos[1].Y, 0);
    EXPECT_TRUE(Settings.Entries.empty());
    EXPECT_TRUE(Settings.ClickSound.empty());
    EXPECT_EQ(Settings.Config[0], CfgShowPanel | CfgKeyTrans);
    EXPECT_EQ(Settings.Config[1], 0u);
    for (int32_t key : Settings.TabletKeys) EXPECT_EQ(key, 0);
    EXPECT_EQ(Settings.Alpha, 255);
    EXPECT_EQ(Settings.ClearTypeMode, CtNone);
    EXPECT_EQ(Settings.ClearTypeRegistry, 1);
    EXPECT_EQ(Settings.KeyDevEnable, 0);
    EXPECT_EQ(Settings.KeyDevOnOff, 1);
    EXPECT_EQ(Settings.KeyDevBit, 0);
    EXPECT_EQ(Settings.ActiveSetting, 0);
    // An empty click sound and an empty table write no line at all, while the tablet keys are
    // written even when they are 0.
    EXPECT_EQ(WrittenConf(), "cleartype=0,1\r\nkeydev=0,0,1\r\n" + TabKeyLines(-1, 0));
    ASSERT_EQ(Settings.WriteToolFile("tool-out.ini"), 0);
    // The flag word is written as one decimal number: CfgShowPanel and CfgKeyTrans together give
    // 3.
    EXPECT_EQ(ReadTestFile("tool-out.ini"), "sharepos1=0,0\r\nsharepos2=0,0\r\nalpha=255\r\nconfig=0,3\r\nconfig=1,0\r\n");
}

TEST_F(ToolSettingsTest, ConfFileLinesComeInTheirFixedOrder)
{
    Settings.ClearTypeMode = CtStandard;
    Settings.TabletKeys[2] = 33;
    Settings.AddEntry("", "x.pnl", OrientBoth, PosUnset, PosUnset);
    EXPECT_EQ(WrittenConf(), "cleartype=1,1\r\nkeydev=0,0,1\r\n" + TabKeyLines(2, 33) +
                                 "panel=\"\",\"x.pnl\",0,-10000,-10000\r\n");

    // keydev is written enable, bit, onoff; the click line comes first.
    Settings.SetClickSound("C:\\Windows\\Media\\ding.wav");
    Settings.KeyDevEnable = 1;
    Settings.KeyDevBit = 5;
    Settings.KeyDevOnOff = 0;
    Settings.ClearTypeMode = CtReverse;
    Settings.ClearTypeRegistry = 0;
    // Added behind the row from the first half of the test, and the file keeps the table's order,
    // so x.pnl is still written first.
    Settings.AddEntry("メモ帳.exe", "ソフト\\表.pnl", OrientPortrait, -3, 1200);
    EXPECT_EQ(WrittenConf(), "click=C:\\Windows\\Media\\ding.wav\r\ncleartype=2,0\r\nkeydev=1,5,0\r\n" +
                                 TabKeyLines(2, 33) + "panel=\"\",\"x.pnl\",0,-10000,-10000\r\n" +
                                 "panel=\"メモ帳.exe\",\"ソフト\\表.pnl\",2,-3,1200\r\n");
}

TEST_F(ToolSettingsTest, ToolFileWritesFlagWordsAsTheyAreStored)
{
    Settings.SharedPos[0] = SettingsPoint{10, -20};
    Settings.SharedPos[1] = SettingsPoint{-30, 40};
    Settings.Alpha = 191;
    // The bit 0x100 is there to see that the whole word is kept: 0x105 is 256 + 5 = 261 in the
    // file.
    Settings.Config[0] = CfgShowPanel | CfgFixPos | 0x100;
    // With the top bit set the word is written as a signed number: 2147483649 - 4294967296 =
    // -2147483647. Reading it back has to give the same 32 bits.
    Settings.Config[1] = 0x80000001u;
    ASSERT_EQ(Settings.WriteToolFile("tool-out.ini"), 0);
    EXPECT_EQ(ReadTestFile("tool-out.ini"),
              "sharepos1=10,-20\r\nsharepos2=-30,40\r\nalpha=191\r\nconfig=0,261\r\nconfig=1,-2147483647\r\n");
    ToolSettings read;
    ASSERT_EQ(read.ReadToolFile("tool-out.ini"), 0);
    EXPECT_EQ(read.Config[0], 0x105u);
    EXPECT_EQ(read.Config[1], 0x80000001u);
}

TEST_F(ToolSettingsTest, EverythingSurvivesANormalExitAndANewStart)
{
    Settings.SharedPos[0] = SettingsPoint{11, 22};
    Settings.SharedPos[1] = SettingsPoint{-33, 44};
    Settings.Alpha = 63;
    Settings.Config[0] = CfgKeyTrans | CfgSharePos;
    Settings.Config[1] = CfgShowPanel | CfgFixPos;
    Settings.SetClickSound("C:\\音\\クリック.wav");
    // Each key gets a different value, so that a swapped index shows, and one is negative to check
    // that the sign survives.
    for (int i = 0; i < TabletKeyCount; ++i) Settings.TabletKeys[i] = i == 7 ? -1 : 0x70 + i;
    Settings.ClearTypeMode = CtReverse;
    Settings.ClearTypeRegistry = 0;
    Settings.KeyDevEnable = 1;
    Settings.KeyDevBit = 27;
    Settings.KeyDevOnOff = 0;
    Settings.AddEntry("notepad.exe", "notepad.pnl", OrientLandscape, 100, 200);
    // Same application in another case, a comma inside the quoted file name, and only one of the
    // two coordinates unset: the row has to stay separate and keep each of these.
    Settings.AddEntry("Notepad.exe", "sub\\portrait, tall.pnl", OrientPortrait, -5, PosUnset);
    Settings.AddEntry("", "general.pnl", OrientBoth, PosUnset, PosUnset);
    // Not part of either file: the new start below has to find 0 here, not 1.
    Settings.ActiveSetting = 1;
    ASSERT_EQ(Settings.WriteConfFile("exit-conf.ini"), 0);
    ASSERT_EQ(Settings.WriteToolFile("exit-tool.ini"), 0);

    ToolSettings next;
    ASSERT_EQ(next.ReadToolFile("exit-tool.ini"), 0);
    // Read after the tool file, so the checks below also show that a conf read leaves shared
    // positions, alpha and flag words alone.
    ASSERT_EQ(next.ReadConfFile("exit-conf.ini"), 0);
    EXPECT_EQ(next.SharedPos[0].X, 11);
    EXPECT_EQ(next.SharedPos[0].Y, 22);
    EXPECT_EQ(next.SharedPos[1].X, -33);
    EXPECT_EQ(next.SharedPos[1].Y, 44);
    EXPECT_EQ(next.Alpha, 63);
    EXPECT_EQ(next.Config[0], Settings.Config[0]);
    EXPECT_EQ(next.Config[1], Settings.Config[1]);
    EXPECT_EQ(next.ClickSound, Settings.ClickSound);
    for (int i = 0; i < TabletKeyCount; ++i) EXPECT_EQ(next.TabletKeys[i], Settings.TabletKeys[i]) << i;
    EXPECT_EQ(next.ClearTypeMode, CtReverse);
    EXPECT_EQ(next.ClearTypeRegistry, 0);
    EXPECT_EQ(next.KeyDevEnable, 1);
    EXPECT_EQ(next.KeyDevBit, 27);
    EXPECT_EQ(next.KeyDevOnOff, 0);
    ASSERT_EQ(next.Entries.size(), Settings.Entries.size());
    for (size_t i = 0; i < next.Entries.size(); ++i) {
        const PanelEntry& a = next.Entries[i];
        const PanelEntry& b = Settings.Entries[i];
        EXPECT_EQ(a.Application, b.Application) << i;
        EXPECT_EQ(a.PanelFile, b.PanelFile) << i;
        EXPECT_EQ(a.Orientation, b.Orientation) << i;
        EXPECT_EQ(a.X, b.X) << i;
        EXPECT_EQ(a.Y, b.Y) << i;
    }
    EXPECT_EQ(next.ActiveSetting, 0);
}

// One quote left out of a hand-edited table costs that row alone: the rows,
// the tablet keys and the click line after it are read and saved, and the
// file as it was is kept beside it.
TEST_F(ToolSettingsTest, AConfFileWithABrokenRowKeepsTheRestAndACopyOfItself)
{
    // The first row has three quotes, one short of two pairs. It is also the first line of the
    // file, which the report counts from 1.
    const std::string broken = "panel=\"notepad.exe,\"notepad.pnl\",0,400\r\n"
                               "panel=\"mspaint.exe\",\"paint.pnl\",1,10,20\r\n"
                               "panel=\"\",\"general.pnl\",0,-10000,-10000\r\n" +
                               TabKeyLines(3, 0x71) + "click=C:\\ding.wav\r\n";
    const std::string path = "conf-broken.ini";
    // Without this a copy left by an earlier run could be taken for the one this save has to make.
    std::remove(BackupName(path).c_str());
    WriteTestFile(path, broken);
    ASSERT_EQ(Settings.ReadConfFile(path.c_str()), 0);
    EXPECT_EQ(SkipsOf(Settings.ConfReadReport()), (std::vector<Skip>{{1, SkipReason::UnterminatedQuote}}));
    ASSERT_EQ(Settings.WriteConfFile(path.c_str()), 0);
    EXPECT_EQ(ReadTestFile(BackupName(path)), broken);
    // The writer uses its own order, not that of the file read: the click line moves from last to
    // first, the rows go behind the tablet keys, and the cleartype and keydev lines appear with
    // their defaults. Only the broken row is gone.
    const std::string kept = "click=C:\\ding.wav\r\ncleartype=0,1\r\nkeydev=0,0,1\r\n" + TabKeyLines(3, 0x71) +
                             "panel=\"mspaint.exe\",\"paint.pnl\",1,10,20\r\n"
                             "panel=\"\",\"general.pnl\",0,-10000,-10000\r\n";
    EXPECT_EQ(ReadTestFile(path), kept);
    // The exit save after the dialog's: the copy still holds the file as it was.
    Settings.TabletKeys[0] = 5;
    ASSERT_EQ(Settings.WriteConfFile(path.c_str()), 0);
    EXPECT_EQ(ReadTestFile(BackupName(path)), broken);
}

TEST_F(ToolSettingsTest, EachFileIsCopiedOnlyForItsOwnSkippedLines)
{
    // The copies are removed as well, since one of the checks below is that no copy appears.
    for (const char* name : {"conf-whole.ini", "tool-broken.ini", "conf-whole.ini.bak", "tool-broken.ini.bak"}) {
        std::remove(name);
    }
    WriteTestFile("conf-whole.ini", "tabkey=0,1\r\n");
    // The second line has no equals sign and is skipped, which is enough for the copy; the good
    // alpha line before it doesn't prevent that.
    WriteTestFile("tool-broken.ini", "alpha=100\r\nalpha\r\n");
    ASSERT_EQ(Settings.ReadConfFile("conf-whole.ini"), 0);
    ASSERT_EQ(Settings.ReadToolFile("tool-broken.ini"), 0);
    EXPECT_TRUE(Settings.ConfReadReport().IsWhole());
    EXPECT_EQ(SkipsOf(Settings.ToolReadReport()), (std::vector<Skip>{{2, SkipReason::NoEquals}}));
    ASSERT_EQ(Settings.WriteConfFile("conf-whole.ini"), 0);
    ASSERT_EQ(Settings.WriteToolFile("tool-broken.ini"), 0);
    EXPECT_EQ(ReadTestFile("conf-whole.ini.bak"), "");
    EXPECT_EQ(ReadTestFile("tool-broken.ini.bak"), "alpha=100\r\nalpha\r\n");
}

TEST(ShippedSettings, ReadAndWriteBackByteIdentical)
{
    // The shipped files have to keep the writer's line order and spelling of numbers. An edit by
    // hand that reads the same but is written differently fails here.
    ToolSettings settings;
    std::string conf = DataPath("qbdconf.ini");
    std::string tool = DataPath("qbd.ini");
    ASSERT_EQ(settings.ReadConfFile(conf.c_str()), 0);
    ASSERT_EQ(settings.ReadToolFile(tool.c_str()), 0);
    EXPECT_TRUE(settings.ConfReadReport().IsWhole());
    EXPECT_TRUE(settings.ToolReadReport().IsWhole());
    ASSERT_FALSE(settings.Entries.empty());
    // The last shipped row has no application name.
    EXPECT_TRUE(settings.Entries.back().Application.empty());
    ASSERT_EQ(settings.WriteConfFile("shipped-conf.ini"), 0);
    ASSERT_EQ(settings.WriteToolFile("shipped-tool.ini"), 0);
    EXPECT_EQ(ReadTestFile("shipped-conf.ini"), ReadTestFile(conf));
    EXPECT_EQ(ReadTestFile("shipped-tool.ini"), ReadTestFile(tool));
}

TEST_F(ToolSettingsTest, ConfRecordsAreMatchedInAnyCaseAndSkippedWhenShortOrOutOfRange)
{
    ASSERT_EQ(ReadConf("TabKey=3,65\r\n"
                       "tabkey=3,66\r\n"        // the later record wins
                       "tabkey=-1,1\r\ntabkey=10,1\r\ntabkey=4\r\n"
                       "tabkey =5,1\r\n"        // a space makes another key
                       "PANEL=\"notepad.exe\",\"a.pnl\",1,10,20,extra\r\n"
                       "panel=\"notepad.exe\",\"b, two.pnl\",7,-1,0\r\n"
                       "panel=\"short.exe\",\"c.pnl\",0,5\r\n"
                       "Click=C:\\ding.wav\r\n"
                       "cleartype=5,1\r\n"
                       "KEYDEV=1,9,0\r\n"
                       "keydev=0,3\r\n"         // one value short
                       "unknown=1,2,3\r\n"),
              0);
    // The whole array is compared, so that the records with index -1 and 10 are seen to have
    // changed no other key either.
    EXPECT_EQ(std::vector<int32_t>(Settings.TabletKeys, Settings.TabletKeys + TabletKeyCount),
              (std::vector<int32_t>{0, 0, 0, 66, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Settings.Alpha, 255);  // beside the last tablet key
    ASSERT_EQ(Settings.Entries.size(), 2u);
    EXPECT_EQ(Settings.Entries[0].PanelFile, "a.pnl");
    EXPECT_EQ(Settings.Entries[0].Orientation, OrientLandscape);
    EXPECT_EQ(Settings.Entries[0].X, 10);
    EXPECT_EQ(Settings.Entries[0].Y, 20);
    EXPECT_EQ(Settings.Entries[1].PanelFile, "b, two.pnl");
    EXPECT_EQ(Settings.Entries[1].Orientation, 7);  // taken as read
    EXPECT_EQ(Settings.ClickSound, "C:\\ding.wav");
    EXPECT_EQ(Settings.ClearTypeMode, CtNone);
    EXPECT_EQ(Settings.ClearTypeRegistry, 1);
    EXPECT_EQ(Settings.KeyDevEnable, 1);
    EXPECT_EQ(Settings.KeyDevBit, 9);
    EXPECT_EQ(Settings.KeyDevOnOff, 0);
    using R = SkipReason;
    EXPECT_EQ(SkipsOf(Settings.ConfReadReport()),
              (std::vector<Skip>{{3, R::NumberOutOfRange}, {4, R::NumberOutOfRange}, {5, R::TooFewValues},
                                 {6, R::UnknownKey}, {9, R::TooFewValues}, {13, R::TooFewValues},
                                 {14, R::UnknownKey}}));
}

TEST_F(ToolSettingsTest, ClearTypeRecordNeedsBothValuesAndAKnownMode)
{
    // A mode outside the known ones, 5 or -1, becomes CtNone while its second value is still
    // taken, 7 included. A record with one value changes neither field.
    struct {
        const char* Record;
        int32_t Mode;
        int32_t Registry;
    } cases[] = {
        {"cleartype=2,0", CtReverse, 0}, {"cleartype=5,1", CtNone, 1}, {"cleartype=-1,7", CtNone, 7},
        {"cleartype=2", CtStandard, 3},  {"cleartype=1,1", CtStandard, 1},
    };
    for (const auto& c : cases) {
        // Both start from values other than the defaults, so that a field left alone can be told
        // from one set back to its default.
        Settings.ClearTypeMode = CtStandard;
        Settings.ClearTypeRegistry = 3;
        ASSERT_EQ(ReadConf(std::string(c.Record) + "\r\n"), 0);
        EXPECT_EQ(Settings.ClearTypeMode, c.Mode) << c.Record;
        EXPECT_EQ(Settings.ClearTypeRegistry, c.Registry) << c.Record;
    }
}

TEST_F(ToolSettingsTest, ReadingTheConfFileAgainReplacesTheTable)
{
    const std::string text = "panel=\"a.exe\",\"a.pnl\",0,1,2\r\npanel=\"\",\"b.pnl\",0,3,4\r\ntabkey=0,9\r\n";
    ASSERT_EQ(ReadConf(text), 0);
    // The file has no line for this key, so the second read has to bring it back to 0. The table
    // likewise must hold two rows afterwards, not four.
    Settings.TabletKeys[1] = 5;
    ASSERT_EQ(ReadConf(text), 0);
    ASSERT_EQ(Settings.Entries.size(), 2u);
    EXPECT_EQ(Settings.Entries[0].Application, "a.exe");
    EXPECT_EQ(Settings.Entries[1].PanelFile, "b.pnl");
    EXPECT_EQ(Settings.TabletKeys[0], 9);
    EXPECT_EQ(Settings.TabletKeys[1], 0);
}

// Writing the table when the dialog opens and reading it back on cancel must
// never leave the tool with an empty table.
TEST_F(ToolSettingsTest, TableTooLargeToReadBackIsNotSavedAndTheOldFileStillReads)
{
    Settings.AddEntry("notepad.exe", "メモ帳.pnl", OrientBoth, 1, 2);
    ASSERT_EQ(Settings.WriteConfFile("conf-large.ini"), 0);
    const std::string saved = ReadTestFile("conf-large.ini");
    const std::string name(400, 'n');
    // Each row takes at least 819 bytes: 6 for the key, 804 for the two quoted names, 4 commas, 3
    // digits and the line end. 21000 of them come to more than 17 million bytes.
    for (int i = 0; i < 21000; ++i) Settings.AddEntry(name.c_str(), name.c_str(), OrientBoth, i, i);
    // The save is refused as a whole, and the file on disk keeps its earlier bytes.
    EXPECT_EQ(Settings.WriteConfFile("conf-large.ini"), -1);
    EXPECT_TRUE(ReadTestFile("conf-large.ini") == saved);
    ASSERT_EQ(Settings.ReadConfFile("conf-large.ini"), 0);
    ASSERT_EQ(Settings.Entries.size(), 1u);
    EXPECT_EQ(Settings.Entries[0].Application, "notepad.exe");
}

TEST_F(ToolSettingsTest, MissingConfFileEmptiesTableAndTabletKeysOnly)
{
    Settings.AddEntry("a.exe", "a.pnl", 0, 1, 2);
    Settings.TabletKeys[0] = 9;
    Settings.ClearTypeMode = CtReverse;
    Settings.SetClickSound("keep.wav");
    // A failed conf read is not without effect: the table and the tablet keys are emptied before
    // -1 comes back, while the ClearType mode and click sound stay. A caller who needs the old
    // table has to keep it.
    EXPECT_EQ(Settings.ReadConfFile("no-such-conf.ini"), -1);
    EXPECT_TRUE(Settings.Entries.empty());
    EXPECT_EQ(Settings.TabletKeys[0], 0);
    EXPECT_EQ(Settings.ClearTypeMode, CtReverse);
    EXPECT_EQ(Settings.ClickSound, "keep.wav");
}

TEST_F(ToolSettingsTest, TextsInMemoryReadAsTheFilesDo)
{
    const std::string conf = "tabkey=2,33\r\npanel=\"\",\"any.pnl\",0,-10000,-10000\r\n";
    const std::string tool = "alpha=127\r\nconfig=1,12\r\n";
    ASSERT_EQ(Settings.ReadConfText(conf.data(), conf.size()), 0);
    ASSERT_EQ(Settings.ReadToolText(tool.data(), tool.size()), 0);
    EXPECT_EQ(Settings.TabletKeys[2], 33);
    ASSERT_EQ(Settings.Entries.size(), 1u);
    EXPECT_EQ(Settings.Entries[0].PanelFile, "any.pnl");
    EXPECT_EQ(Settings.Alpha, 127);
    EXPECT_EQ(Settings.Config[1], 12u);
    // The pointer is valid in both calls, so the length of 0 alone makes them fail. For the conf
    // text this empties the table and the keys, as a missing file does.
    EXPECT_EQ(Settings.ReadToolText(tool.data(), 0), -1);
    EXPECT_EQ(Settings.ReadConfText(conf.data(), 0), -1);
    EXPECT_TRUE(Settings.Entries.empty());
    EXPECT_EQ(Settings.TabletKeys[2], 0);
}

TEST_F(ToolSettingsTest, ClickSoundIsKeptWhenTheFileHasNoClickLineAndClearedByAnEmptyOne)
{
    Settings.SetClickSound("old.wav");
    // Kept for the end of the test, where reading this text has to bring the sound back.
    std::string written = WrittenConf();
    // A null pointer clears the sound, as the empty string does further down.
    Settings.SetClickSound(nullptr);
    EXPECT_TRUE(Settings.ClickSound.empty());
    EXPECT_EQ(WrittenConf().find("click"), std::string::npos);
    Settings.SetClickSound("old.wav");
    // A cleared sound is saved as no line at all, and a file without the line changes nothing. So
    // reading such a file into settings that already hold a sound does not clear it; only an
    // explicit empty click line does.
    ASSERT_EQ(ReadConf("cleartype=0,1\r\n"), 0);
    EXPECT_EQ(Settings.ClickSound, "old.wav");
    ASSERT_EQ(ReadConf("click=\r\n"), 0);
    EXPECT_TRUE(Settings.ClickSound.empty());
    ASSERT_EQ(ReadConf(written), 0);
    EXPECT_EQ(Settings.ClickSound, "old.wav");
    Settings.SetClickSound("");
    EXPECT_TRUE(Settings.ClickSound.empty());
}

TEST_F(ToolSettingsTest, ToolRecordsTakeValuesAsReadAndSkipUnknownIndexes)
{
    // A short record is dropped whole: sharepos2=7 doesn't even set X. Alpha is not limited to
    // 255, and 4294967295 fills all 32 bits of the flag word. Only indexes 0 and 1 exist for
    // config.
    ASSERT_EQ(ReadTool("SharePos1=5,6\r\nsharepos2=7\r\nalpha=300\r\n"
                       "config=1,4294967295\r\nCONFIG=2,9\r\nconfig=-1,9\r\nconfig=0\r\n"),
              0);
    EXPECT_EQ(Settings.SharedPos[0].X, 5);
    EXPECT_EQ(Settings.SharedPos[0].Y, 6);
    EXPECT_EQ(Settings.SharedPos[1].X, 0);
    EXPECT_EQ(Settings.Alpha, 300);
    EXPECT_EQ(Settings.Config[0], CfgShowPanel | CfgKeyTrans);
    EXPECT_EQ(Settings.Config[1], 0xFFFFFFFFu);
    using R = SkipReason;
    EXPECT_EQ(SkipsOf(Settings.ToolReadReport()),
              (std::vector<Skip>{{2, R::TooFewValues}, {5, R::NumberOutOfRange}, {6, R::NumberOutOfRange},
                                 {7, R::TooFewValues}}));

    // Unlike the conf file, a missing tool file leaves the value read before.
    EXPECT_EQ(Settings.ReadToolFile("no-such-tool.ini"), -1);
    EXPECT_EQ(Settings.Alpha, 300);
}

TEST_F(ToolSettingsTest, EntryOperationsKeepToTheirIndexRules)
{
    EXPECT_EQ(Settings.AddEntry("a.exe", "a.pnl", OrientBoth, PosUnset, PosUnset), 0);
    EXPECT_EQ(Settings.AddEntry("b.exe", "b.pnl", OrientLandscape, 1, 2), 1);
    // Storing to an existing index returns 0 and replaces the texts and the orientation, but keeps
    // the position: 98 and 99 are ignored and the row stays at 1, 2.
    EXPECT_EQ(Settings.StoreEntry(1, "B.exe", "bb.pnl", OrientPortrait, 98, 99), 0);
    const PanelEntry& stored = Settings.Entries[1];
    EXPECT_EQ(stored.Application, "B.exe");
    EXPECT_EQ(stored.PanelFile, "bb.pnl");
    EXPECT_EQ(stored.Orientation, OrientPortrait);
    EXPECT_EQ(stored.X, 1);
    EXPECT_EQ(stored.Y, 2);
    // An index that is not in the table appends instead, takes the given position and returns the
    // new index. Both -1 and 3, one past the end at that point, do so.
    EXPECT_EQ(Settings.StoreEntry(-1, "c.exe", "c.pnl", OrientBoth, PosUnset, PosUnset), 2);
    // A null application name is stored as an empty one.
    EXPECT_EQ(Settings.StoreEntry(3, nullptr, "d.pnl", OrientBoth, 7, 8), 3);
    EXPECT_EQ(Settings.Entries[3].Application, "");
    EXPECT_EQ(Settings.Entries[3].X, 7);

    // The first letters of the panel files, in table order, so that each move or removal can be
    // read off one short word.
    auto order = [this] {
        std::string names;
        for (const PanelEntry& e : Settings.Entries) names += e.PanelFile.substr(0, 1);
        return names;
    };
    ASSERT_EQ(order(), "abcd");
    // The first row has nothing above it, and 4 is one past the last. Refused moves leave the
    // order as it was, which the next comparison relies on.
    EXPECT_EQ(Settings.MoveEntryUp(0), -1);
    EXPECT_EQ(Settings.MoveEntryUp(4), -1);
    EXPECT_EQ(Settings.MoveEntryUp(-1), -1);
    // Swaps the row with the one above it: d at 3 changes places with c at 2, and abcd becomes
    // abdc.
    EXPECT_EQ(Settings.MoveEntryUp(3), 0);
    EXPECT_EQ(order(), "abdc");
    EXPECT_EQ(Settings.MoveEntryDown(3), -1);
    EXPECT_EQ(Settings.MoveEntryDown(-1), -1);
    // The largest int has no successor, so the bound has to be tested without adding 1 to the
    // index.
    EXPECT_EQ(Settings.MoveEntryDown(INT_MAX), -1);
    EXPECT_EQ(Settings.MoveEntryDown(0), 0);
    EXPECT_EQ(order(), "badc");
    EXPECT_EQ(Settings.RemoveEntry(4), -1);
    EXPECT_EQ(Settings.RemoveEntry(-1), -1);
    // The rows behind the removed one close up: without a, badc becomes bdc.
    EXPECT_EQ(Settings.RemoveEntry(1), 0);
    EXPECT_EQ(order(), "bdc");
    Settings.ClearEntries();
    EXPECT_TRUE(Settings.Entries.empty());
    EXPECT_EQ(Settings.RemoveEntry(0), -1);
    EXPECT_EQ(Settings.MoveEntryDown(0), -1);
}

TEST(KeyDeviceFilter, MaskIsBitNumberPlusFourModulo32)
{
    // The mask is a single bit at (Bit + 4) mod 32: 27 gives bit 31, 28 wraps to bit 0, and -5
    // gives -1, which wraps to bit 31. INT32_MAX + 4 doesn't fit an int32_t, so the sum needs
    // wider or unsigned arithmetic. Value equals the mask when OnOff is not 0, as with 7, and is 0
    // otherwise. Enable counts as on when it is not 0, as with -1; at 0 both results are 0.
    struct {
        int32_t Enable, Bit, OnOff;
        uint32_t Mask, Value;
    } cases[] = {
        {1, 0, 1, 0x10, 0x10},
        {1, 27, 1, 0x80000000u, 0x80000000u},
        {1, 28, 1, 0x1, 0x1},
        {1, -4, 1, 0x1, 0x1},
        {1, -5, 0, 0x80000000u, 0},
        {1, INT32_MIN, 1, 0x10, 0x10},   // -2147483644 mod 32 = 4
        {1, INT32_MAX, 7, 0x8, 0x8},     // 2147483651 mod 32 = 3
        {-1, 1, 0, 0x20, 0},
        {0, 5, 1, 0, 0},
        {0, INT32_MAX, 1, 0, 0},
    };
    for (const auto& c : cases) {
        ToolSettings settings;
        settings.KeyDevEnable = c.Enable;
        settings.KeyDevBit = c.Bit;
        settings.KeyDevOnOff = c.OnOff;
        KeyDevFilter filter = settings.KeyDeviceFilter();
        EXPECT_EQ(filter.Mask, c.Mask) << c.Bit;
        EXPECT_EQ(filter.Value, c.Value) << c.Bit;
    }
}

TEST_F(ToolSettingsTest, TextValuesCannotBreakTheirRecord)
{
    // Quotes and line breaks would end the text or the record early, so they are left out of the
    // written row and the rest is joined up.
    Settings.AddEntry("say\"hi\".exe", "line\r\nbreak.pnl", OrientBoth, 1, 2);
    // 601 bytes: a cut after 488 bytes would split a character.
    std::string longName = "x" + Repeat("あ", 300);
    // The numbers are the longest an int32_t can have, 11 characters each. With names of 488 bytes
    // the row comes to 6 + 2 * 490 + 4 + 3 * 11 = 1023 bytes, the limit checked below.
    Settings.AddEntry(longName.c_str(), longName.c_str(), INT32_MIN, INT32_MIN, INT32_MIN);
    Settings.SetClickSound(("C:\\," + Repeat("あ", 600)).c_str());
    for (const std::string& line : LinesOf(WrittenConf())) EXPECT_LE(line.size(), 1023u) << line.substr(0, 20);

    ToolSettings read;
    // This is the file the WrittenConf call in the loop above has just left.
    ASSERT_EQ(read.ReadConfFile("conf-out.ini"), 0);
    ASSERT_EQ(read.Entries.size(), 2u);
    EXPECT_EQ(read.Entries[0].Application, "sayhi.exe");
    EXPECT_EQ(read.Entries[0].PanelFile, "linebreak.pnl");
    EXPECT_EQ(read.Entries[0].X, 1);
    // Here あ takes two bytes: 1 + 2 * 243 = 487, and one more would pass 488. The name ends on a
    // whole character, one byte short of its room.
    EXPECT_EQ(read.Entries[1].Application, "x" + Repeat("あ", 243));
    EXPECT_EQ(read.Entries[1].PanelFile, "x" + Repeat("あ", 243));
    EXPECT_EQ(read.Entries[1].Orientation, INT32_MIN);
    EXPECT_EQ(read.Entries[1].Y, INT32_MIN);
    // A quoted click path has room for 1015 bytes; the comma stays part of it.
    EXPECT_EQ(read.ClickSound, "C:\\," + Repeat("あ", 505));

    // Quotes and the line break go, while the comma and the backslash before the first quote stay:
    // the backslash is an ordinary character of the path, not an escape.
    Settings.SetClickSound("C:\\Sounds, old\\\"ding\"\r\n.wav");
    ASSERT_EQ(ReadConf(WrittenConf()), 0);
    EXPECT_EQ(Settings.ClickSound, "C:\\Sounds, old\\ding.wav");
}

} // namespace
