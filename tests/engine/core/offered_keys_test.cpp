/*
 * Checks that OfferedKeyCodes lists in ascending order the codes whose flags hold the wanted bit,
 * up to and including a highest code.
 */
#include "engine/core/offered_keys.h"

#include "engine/core/key_code_table.h"

#include <gtest/gtest.h>

namespace {

TEST(OfferedKeysTest, KeyListsOfferOnlyTheirCodesInOrder)
{
    KeyCodeTable Table;
    const char codes[] = "65=1,A,エー\r\n13=1,Enter\r\n20=2,CapsOnlyIn\r\n256=2,タブレット1\r\n";
    // sizeof counts the terminating zero, which is not part of the text.
    ASSERT_EQ(Table.LoadKeyCodesText(codes, sizeof codes - 1), 0);
    // The text names 65 before 13, yet the list is sorted.
    EXPECT_EQ(OfferedKeyCodes(Table, KcOutKey, 255), (std::vector<int>{13, 65}));
    EXPECT_EQ(OfferedKeyCodes(Table, KcInKey, 255), (std::vector<int>{20}));
    EXPECT_EQ(OfferedKeyCodes(Table, KcInKey, 265), (std::vector<int>{20, 256}));
    EXPECT_EQ(OfferedKeyCodes(Table, KcInKey, 1000), (std::vector<int>{20, 256}));

    // The first and the last code of each range are offered too.
    KeyCodeTable edges;
    const char edgeCodes[] = "0=1\r\n255=3\r\n256=2\r\n265=2\r\n";
    ASSERT_EQ(edges.LoadKeyCodesText(edgeCodes, sizeof edgeCodes - 1), 0);
    EXPECT_EQ(OfferedKeyCodes(edges, KcOutKey, 255), (std::vector<int>{0, 255}));
    // 255 has flags 3, both bits, so it is in both lists.
    EXPECT_EQ(OfferedKeyCodes(edges, KcInKey, 265), (std::vector<int>{255, 256, 265}));
    EXPECT_EQ(OfferedKeyCodes(edges, KcInKey, 264), (std::vector<int>{255, 256}));
}

}  // namespace
