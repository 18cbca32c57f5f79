#include "engine/core/cp932_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp932Text, CaseFoldingTouchesOnlyAsciiLetters)
{
    struct {
        const char* A;
        const char* B;
        bool Equal;
    } cases[] = {
        {"notepad.exe", "NotePad.EXE", true}, {"a", "b", false},      {"abc", "ab", false},
        {"ア", "ヂ", false},                  {"メモ帳.exe", "メモ帳.EXE", true}, {"", "", true},
        {"[", "{", false},                    {"AZ", "az", true},     {"@[", "`{", false},
    };
    for (const auto& c : cases) EXPECT_EQ(EqualsNoCase(c.A, c.B), c.Equal) << c.A << " / " << c.B;
    EXPECT_TRUE(EqualsNoCase(nullptr, nullptr));
    EXPECT_FALSE(EqualsNoCase("", nullptr));
    EXPECT_TRUE(StartsWithNoCase("Notepad.exe", "NOTE"));
    EXPECT_FALSE(StartsWithNoCase("ア", "ヂ"));
    EXPECT_FALSE(StartsWithNoCase("no", "note"));
}

TEST(Cp932Text, PathSplittingStepsOverDoubleByteCharacters)
{
    // "ソ" and "表" end in the byte 0x5C, the backslash.
    EXPECT_STREQ(FileNamePart("C:\\ソフト\\表.pnl"), "表.pnl");
    EXPECT_STREQ(FileNamePart("表"), "表");
    EXPECT_STREQ(FileNamePart("plain"), "plain");
    EXPECT_STREQ(FileNamePart("dir\\"), "");
    EXPECT_EQ(FolderPart("C:\\ソフト\\表.pnl"), "C:\\ソフト\\");
    EXPECT_EQ(FolderPart("ソ.pnl"), "");
}

TEST(Cp932Text, TruncationNeverSplitsACharacter)
{
    EXPECT_EQ(TruncateCp932("abcdef", 3), "abc");
    EXPECT_EQ(TruncateCp932("aあい", 4), "aあ");
    EXPECT_EQ(TruncateCp932("aあい", 2), "a");
    EXPECT_EQ(TruncateCp932("ab", 10), "ab");
    EXPECT_EQ(TruncateCp932("a\x81", 10), "a\x81");  // a stray lead byte at the end is kept
    // Lead bytes are 0x81 to 0x9F and 0xE0 to 0xFC: a cut after one byte keeps
    // a single-byte character and drops a lead byte with its trail.
    struct {
        char First;
        bool Lead;
    } bytes[] = {
        {'\x80', false}, {'\x81', true}, {'\x9F', true}, {'\xA0', false},
        {'\xDF', false}, {'\xE0', true}, {'\xFC', true}, {'\xFD', false},
    };
    for (const auto& b : bytes) {
        const char text[] = {b.First, '\x40', '\0'};
        EXPECT_EQ(TruncateCp932(text, 1), b.Lead ? "" : std::string(1, b.First)) << static_cast<int>(b.First & 0xFF);
    }
}

} // namespace
