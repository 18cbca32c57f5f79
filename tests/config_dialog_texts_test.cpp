/*
 * Checks the helpers behind the dialogs' texts and choices: key names and codes taken from a
 * key-code table, the answer of the key input box, unsigned decimal text and the list of
 * application names. The key text tests share a fixture that loads a small table afresh for each
 * test; the others need no set-up.
 */
#include "resident/core/application_choices.h"
#include "engine/core/decimal_text.h"
#include "resident/core/key_input_answer.h"
#include "engine/core/offered_keys.h"
#include "resident/core/tablet_key_texts.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

namespace {

class TabletKeyTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each line is code=flags,names. Flag 1 offers the key as KcOutKey and 2 as KcInKey. The
        // codes are out of order here, so the sorted lists expected below cannot come from file
        // order.
        WriteTestFile("keycode-config.ini", "65=1,A,エー\r\n13=1,Enter\r\n20=2,CapsOnlyIn\r\n256=2,タブレット1\r\n");
        ASSERT_EQ(Table.LoadKeyCodes("keycode-config.ini"), 0);
    }
    KeyCodeTable Table;
};

TEST_F(TabletKeyTextsTest, KeysShowByFirstNameAndCode)
{
    struct Case {
        int32_t Key;
        const char* Name;
        const char* Code;
    } cases[] = {
        {65, "A", "0x41"}, {0, "0x00", "0x00"},  {255, "0xff", "0xff"}, {256, "タブレット1", "???"},
        {-1, "", "???"},   {266, "", "???"},     {INT32_MIN, "", "???"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TabletKeyNameText(Table, c.Key), c.Name) << c.Key;
        EXPECT_EQ(TabletKeyCodeText(c.Key), c.Code) << c.Key;
    }
}

TEST_F(TabletKeyTextsTest, TypedNamesResolveThroughAnyName)
{
    EXPECT_EQ(TabletKeyOfName(Table, "a"), 65);
    EXPECT_EQ(TabletKeyOfName(Table, "エー"), 65);
    EXPECT_EQ(TabletKeyOfName(Table, "0x41"), 65);  // the hex name, although A has another first name
    EXPECT_EQ(TabletKeyOfName(Table, "0X0D"), 13);
    EXPECT_EQ(TabletKeyOfName(Table, "no such key"), -1);
    EXPECT_EQ(TabletKeyOfName(Table, ""), -1);
}

TEST_F(TabletKeyTextsTest, KeyListsOfferOnlyTheirCodesInOrder)
{
    EXPECT_EQ(OfferedKeyCodes(Table, KcOutKey, 255), (std::vector<int>{13, 65}));
    EXPECT_EQ(OfferedKeyCodes(Table, KcInKey, 255), (std::vector<int>{20}));
    // The limit is inclusive and may exceed the table: 255 leaves out 256, while 265 and 1000 give
    // the same list.
    EXPECT_EQ(OfferedKeyCodes(Table, KcInKey, 265), (std::vector<int>{20, 256}));
    EXPECT_EQ(OfferedKeyCodes(Table, KcInKey, 1000), (std::vector<int>{20, 256}));

    // The first and the last code of each range are offered too.
    KeyCodeTable edges;
    // Flag 3 is both bits, so 255 has to appear in both lists.
    const char edgeCodes[] = "0=1\r\n255=3\r\n256=2\r\n265=2\r\n";
    // The size leaves out the string's terminating zero.
    ASSERT_EQ(edges.LoadKeyCodesText(edgeCodes, sizeof edgeCodes - 1), 0);
    EXPECT_EQ(OfferedKeyCodes(edges, KcOutKey, 255), (std::vector<int>{0, 255}));
    EXPECT_EQ(OfferedKeyCodes(edges, KcInKey, 265), (std::vector<int>{255, 256, 265}));
    EXPECT_EQ(OfferedKeyCodes(edges, KcInKey, 264), (std::vector<int>{255, 256}));
}

TEST(KeyInputAnswerTest, KeyOrFlagBitsAboveBitThree)
{
    EXPECT_EQ(KeyInputAnswer(KeyInputVariant::Key, 0x41, 0x90), 0x41);
    // The key answer keeps the low 16 bits and takes nothing from the flags.
    EXPECT_EQ(KeyInputAnswer(KeyInputVariant::Key, 0xFFFFFFFFu, 0), 0xFFFF);
    EXPECT_EQ(KeyInputAnswer(KeyInputVariant::DeviceTest, 0x41, 0x10), 1);
    // The flags are shifted right by four: 0x9F gives 9, and the low digit F is dropped.
    EXPECT_EQ(KeyInputAnswer(KeyInputVariant::DeviceTest, 0x41, 0x9F), 9);
    EXPECT_EQ(KeyInputAnswer(KeyInputVariant::DeviceTest, 0x41, 0xFFFFFFFFu), 0x0FFFFFFF);
    // Padded to seven hex digits, enough for the 28 bits that remain after the shift.
    EXPECT_EQ(DeviceTestText(1), "0x0000001");
    EXPECT_EQ(DeviceTestText(0x0FFFFFFF), "0xfffffff");
    EXPECT_EQ(DeviceTestText(0), "0x0000000");
}

TEST(DecimalTextTest, UnsignedNumbersOfDigitsOnlyBoxes)
{
    // 4294967295 is the largest 32-bit value, and one more is refused instead of wrapping to 0.
    // Leading spaces and zeros are accepted, so the 20-digit text ending in 7 is no overflow.
    struct Case {
        const char* Text;
        bool Valid;
        uint32_t Value;
    } cases[] = {
        {"0", true, 0},          {"17", true, 17},       {"  5", true, 5},        {"4294967295", true, 4294967295u},
        {"4294967296", false, 0}, {"99999999999", false, 0}, {"", false, 0},      {"   ", false, 0},
        {"-1", false, 0},        {"12a", false, 0},      {"1 2", false, 0},       {"00000000000000000007", true, 7},
    };
    for (const Case& c : cases) {
        uint32_t value = 12345;
        EXPECT_EQ(ParseUnsignedDecimal(c.Text, &value), c.Valid) << c.Text;
        // Text that does not parse counts as 0 here, which is why the invalid rows hold 0.
        EXPECT_EQ(UnsignedDecimalOr0(c.Text), c.Value) << c.Text;
    }
    EXPECT_FALSE(ParseUnsignedDecimal(nullptr, nullptr));
    EXPECT_EQ(UnsignedDecimalText(4294967295u), "4294967295");
}

TEST(ApplicationChoicesTest, EachNameOnceByPrefix)
{
    ApplicationChoices choices;
    // The empty name is skipped, the capital spellings match names already held, and "note" is
    // dropped as a prefix of "notepad.exe". The last name differs in its first character, so it
    // stays.
    for (const char* name : {"", "notepad.exe", "NOTEPAD.EXE", "note", "mspaint.exe", "ソフト.exe", "ソフト.EXE", "ゾフト.exe"})
        choices.Add(name);
    EXPECT_EQ(choices.Names(), (std::vector<std::string>{"notepad.exe", "mspaint.exe", "ソフト.exe", "ゾフト.exe"}));
}

}  // namespace
