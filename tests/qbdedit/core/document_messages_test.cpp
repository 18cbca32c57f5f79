/*
 * Checks the wording and layout of the messages about panel files: the list of skipped lines, the
 * folding of long paths and the texts for a failed read or save. The expected texts are put
 * together from the same pieces for different counts, so the cases differ only in how many lines
 * are listed and how many are merely counted. Lengths are in bytes, where a Japanese character
 * takes two.
 */
#include "qbdedit/core/document_messages.h"

#include <gtest/gtest.h>

namespace {

const char Header[] = "パネルファイルの次の行を読み飛ばしました\nC:\\qb\\panel\\表.pnl\n\n";
const char Footer[] = "\n上書き保存するとこれらの行は消えます。元のファイルは表.pnl.bakに残ります";

// Lines 2, 4, 6 … passed over, each for want of an equals sign.
ReadReport ReportOf(int skipped)
{
    ReadReport report;
    for (int i = 1; i <= skipped; ++i) report.Skip(2 * i, SkipReason::NoEquals);
    return report;
}

std::string Listed(int first, int last)
{
    std::string lines;
    for (int i = first; i <= last; ++i) lines += std::to_string(2 * i) + "行目: 「=」がありません\n";
    return lines;
}

TEST(SkippedLinesTextTest, ListsTheFirstTenAndCountsTheRest)
{
    // Ten is the last count without a closing tally. With 250 skipped, ten are listed and 240
    // counted.
    const struct {
        int Skipped;
        std::string Text;
    } cases[] = {
        {0, ""},
        {1, Header + std::string("2行目: 「=」がありません\n") + Footer},
        {10, Header + Listed(1, 10) + Footer},
        {11, Header + Listed(1, 10) + "ほかに1行あります\n" + Footer},
        {250, Header + Listed(1, 10) + "ほかに240行あります\n" + Footer},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SkippedLinesText("C:\\qb\\panel\\表.pnl", ReportOf(c.Skipped)), c.Text) << c.Skipped;
    }
}

// A read cut short is a failed load, told by the failure message alone.
TEST(SkippedLinesTextTest, NothingForAReadCutShortWithoutSkippedLines)
{
    ReadReport report;
    report.CutShort = true;
    EXPECT_EQ(SkippedLinesText("a.pnl", report), "");
}

TEST(FoldedPathTest, LinesBreakAfterABackslashOrBetweenCharactersOfALongerPart)
{
    const std::string folder = "C:\\" + std::string(40, 'f') + "\\";  // 44 bytes
    // 61 letters and one two-byte character make 63 bytes.
    const std::string name63 = std::string(61, 'n') + "表";
    // A line holds 64 bytes. 44 + 21 = 65 breaks after the folder's backslash. In the name of 63
    // bytes plus ソ, byte 64 would be half a character, so the line ends at 63. 130 letters without
    // a backslash give 64, 64 and 2.
    const struct {
        std::string Path;
        std::string Folded;
    } cases[] = {
        {"C:\\qb\\panel\\a.pnl", "C:\\qb\\panel\\a.pnl"},
        {folder + std::string(20, 'n'), folder + std::string(20, 'n')},  // 64 bytes: one line
        {folder + std::string(21, 'n'), folder + "\n" + std::string(21, 'n')},
        {folder + name63 + "ソ", folder + "\n" + name63 + "\nソ"},  // a character is not split
        {std::string(130, 'a'), std::string(64, 'a') + "\n" + std::string(64, 'a') + "\naa"},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldedPath(c.Path), c.Folded) << c.Path;
}

TEST(FailureTextTest, FirstLineSaysWhatFailedThenTheFileAndTheReason)
{
    EXPECT_EQ(ReadFailedText("C:\\qb\\panel\\ソ.pnl"), "パネルの読み込みに失敗しました\nC:\\qb\\panel\\ソ.pnl");
    EXPECT_EQ(SaveFailedText("C:\\qb\\panel\\ソ.pnl", "アクセスが拒否されました。"),
              "保存に失敗しました\nC:\\qb\\panel\\ソ.pnl\nアクセスが拒否されました。");
}

}  // namespace
