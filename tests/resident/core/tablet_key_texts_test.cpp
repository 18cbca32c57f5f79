/*
 * Checks the texts that stand for a tablet key's code, and the way back from a typed name to the
 * code, against a small key table written and loaded before each test.
 */
#include "resident/core/tablet_key_texts.h"

#include "tests/test_files.h"

#include <gtest/gtest.h>

namespace {

class TabletKeyTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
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

}  // namespace
