/*
 * Checks that comparing, path splitting and truncating text in code page 932 treat a two-byte
 * character as a unit, since its second byte may equal an ASCII letter or a backslash.
 */
#include "cp932_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp932Text, CaseFoldingTouchesOnlyAsciiLetters)
{
    // The second bytes of "ア" and "ヂ" are 0x41 and 0x61, "A" and "a", so folding byte by byte
    // would make them equal. "[" and "{" also differ by 0x20 but are not letters.
    struct {
        const char* A;
        const char* B;
        bool Equal;
    } cases[] = {
        {"notepad.exe", "NotePad.EXE", true}, {"a", "b", false},      {"abc", "ab", false},
        {"ア", "ヂ", false},                  {"メモ帳.exe", "メモ帳.EXE", true}, {"", "", true},
        {"[", "{", false},
    };
    for (const auto& c : cases) EXPECT_EQ(EqualsNoCase(c.A, c.B), c.Equal) << c.A << " / " << c.B;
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
    // The limit counts bytes: "a" and "あ" take three, and the fourth would be half of "い".
    EXPECT_EQ(TruncateCp932("aあい", 4), "aあ");
    EXPECT_EQ(TruncateCp932("aあい", 2), "a");
    EXPECT_EQ(TruncateCp932("ab", 10), "ab");
    EXPECT_EQ(TruncateCp932("a\x81", 10), "a\x81");  // a stray lead byte at the end is kept
}

} // namespace
