/*
 * Checks how a key code table is filled from text records of the form code=flags,names and how it
 * answers in both directions, from code to names and from name to code. The fixture writes a text
 * to a file and loads it into a table that lives for one test, so a second load within a test
 * meets what the first one left. Records that were passed over are compared by line and reason
 * through LastLoadReport.
 */
#include "engine/core/key_code_table.h"

#include "tests/skipped_lines.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

namespace {

class KeyCodeTableTest : public ::testing::Test {
protected:
    // Loads share one file name, so the table reads the text of the latest call. The result is the
    // loader's own, 0 on success and -1 on failure.
    int Load(const std::string& text)
    {
        WriteTestFile("keycode-test.ini", text);
        return Table.LoadKeyCodes("keycode-test.ini");
    }
    KeyCodeTable Table;
};

TEST(HexKeyName, LowerCaseWithAtLeastTwoDigits)
{
    // Two digits are a minimum and no fixed width: 13 is padded to 0x0d, while 256 takes three
    // digits.
    const std::pair<int, const char*> cases[] = {{0, "0x00"}, {13, "0x0d"}, {255, "0xff"}, {256, "0x100"},
                                                 {265, "0x109"}, {0x7fffffff, "0x7fffffff"}};
    for (const auto& c : cases) EXPECT_EQ(HexKeyName(c.first), c.second);
}

TEST_F(KeyCodeTableTest, TextInMemoryLoadsAsTheFileDoes)
{
    const std::string text = "13=1,Enter\r\n";
    ASSERT_EQ(Table.LoadKeyCodesText(text.data(), text.size()), 0);
    EXPECT_EQ(Table.Code(13).Names, (std::vector<std::string>{"Enter", "0x0d"}));
    // A length of 0 is refused like a missing file, and the names loaded before it stay.
    EXPECT_EQ(Table.LoadKeyCodesText(text.data(), 0), -1);
    EXPECT_STREQ(Table.KeyName(13), "Enter");
}

TEST_F(KeyCodeTableTest, OneRecordNamesItsCodeAndEveryCodeGetsItsHexName)
{
    ASSERT_EQ(Load("13=1,Enter\r\n"), 0);
    EXPECT_EQ(Table.Code(13).Flags, 1);
    EXPECT_EQ(Table.Code(13).Names, (std::vector<std::string>{"Enter", "0x0d"}));
    EXPECT_STREQ(Table.KeyName(13), "Enter");
    for (const char* spelling : {"Enter", "ENTER", "eNtEr", "0x0d", "0X0D"}) EXPECT_EQ(Table.KeyCodeOf(spelling), 13) << spelling;
    EXPECT_EQ(Table.Code(14).Flags, 0);
    EXPECT_EQ(Table.Code(14).Names, (std::vector<std::string>{"0x0e"}));
    // No record names 265, the last code; 266 is already out of range.
    EXPECT_STREQ(Table.KeyName(265), "0x109");
    EXPECT_EQ(Table.KeyCodeOf("0x100"), 256);
    EXPECT_EQ(Table.KeyCodeOf("0x109"), 265);
    EXPECT_EQ(Table.KeyCodeOf("no such key"), -1);
}

TEST_F(KeyCodeTableTest, RecordsOutsideTheCodesOrRepeatedAreIgnored)
{
    // A repeated record is dropped whole: 13 keeps flags 1 instead of 3, and "Return" is not added
    // to its names.
    ASSERT_EQ(Load("13=1,Enter\r\n13=3,Return\r\n266=3,Big\r\n-1=3,Neg\r\n20=2\r\n20=1,Late\r\n"), 0);
    EXPECT_EQ(Table.Code(13).Flags, 1);
    EXPECT_EQ(Table.KeyCodeOf("Return"), -1);
    EXPECT_EQ(Table.KeyCodeOf("Big"), -1);
    EXPECT_EQ(Table.KeyCodeOf("Neg"), -1);
    // A record with flags alone is still the code's first record.
    EXPECT_EQ(Table.Code(20).Flags, 2);
    EXPECT_EQ(Table.KeyCodeOf("Late"), -1);
    EXPECT_EQ(SkipsOf(Table.LastLoadReport()),
              (std::vector<Skip>{{2, SkipReason::RepeatedKey}, {3, SkipReason::NumberOutOfRange},
                                 {4, SkipReason::NumberOutOfRange}, {6, SkipReason::RepeatedKey}}));
}

TEST_F(KeyCodeTableTest, NameLookupRulesAndOutOfRangeNames)
{
    ASSERT_EQ(Load("65=1,A,\"Key, A\"\r\n66=1,Same\r\n67=1,Same,0x41\r\nx=1,Zero\r\n"), 0);
    EXPECT_EQ(Table.KeyCodeOf("Key, A"), 65);
    // 66 and 67 both claim "Same", and 67 also claims 0x41, the hex name of 65. Both times the
    // lower code is found.
    EXPECT_EQ(Table.KeyCodeOf("same"), 66);
    EXPECT_EQ(Table.KeyCodeOf("0x41"), 65);
    EXPECT_EQ(Table.KeyCodeOf("Zero"), 0);  // a key that is no number defines code 0
    EXPECT_STREQ(Table.KeyName(300), "");
    EXPECT_STREQ(Table.KeyName(-1), "");
    for (int code : {-1, KeyCodeCount, 300, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(Table.Code(code).Flags, 0) << code;
        EXPECT_TRUE(Table.Code(code).Names.empty()) << code;
    }
}

TEST_F(KeyCodeTableTest, JapaneseNamesMatchOnlyThemselves)
{
    // "ア" and "ヂ" differ only in a trail byte that looks like 'A' and 'a'.
    ASSERT_EQ(Load("28=3,ア\r\n29=3,ヂ\r\n"), 0);
    // Folding case byte by byte would make both names equal and answer 28 for either.
    EXPECT_EQ(Table.KeyCodeOf("ア"), 28);
    EXPECT_EQ(Table.KeyCodeOf("ヂ"), 29);
}

TEST_F(KeyCodeTableTest, FailedLoadLeavesTableAndUnterminatedQuoteSkipsItsLineAlone)
{
    ASSERT_EQ(Load("13=1,Enter\r\n"), 0);
    EXPECT_EQ(Table.LoadKeyCodes("missing-keycode.ini"), -1);
    EXPECT_STREQ(Table.KeyName(13), "Enter");
    EXPECT_TRUE(Table.LastLoadReport().IsWhole());
    ASSERT_EQ(Load("9=1,Tab\r\n10=1,\"Broken\r\n13=1,Enter\r\n"), 0);
    EXPECT_STREQ(Table.KeyName(9), "Tab");
    EXPECT_STREQ(Table.KeyName(13), "Enter");
    EXPECT_STREQ(Table.KeyName(10), "0x0a");
    EXPECT_EQ(SkipsOf(Table.LastLoadReport()), (std::vector<Skip>{{2, SkipReason::UnterminatedQuote}}));
}

TEST_F(KeyCodeTableTest, ClearRemovesEveryName)
{
    ASSERT_EQ(Load("13=1,Enter\r\n"), 0);
    Table.ClearKeyCodes();
    // Clearing takes the hex names too, which a load gives even to codes without a record.
    EXPECT_STREQ(Table.KeyName(13), "");
    EXPECT_EQ(Table.KeyCodeOf("0x0d"), -1);
}

} // namespace
