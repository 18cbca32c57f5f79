/*
 * Checks the answer of both variants: the key cut to 16 bits, or the flags shifted right by four,
 * which the text shows as at least seven hex digits.
 */
#include "resident/core/key_input_answer.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyInputAnswerTest, KeyOrFlagBitsAboveBitThree)
{
    EXPECT_EQ(KeyInputAnswer(KeyInputVariant::Key, 0x41, 0x90), 0x41);
    EXPECT_EQ(KeyInputAnswer(KeyInputVariant::Key, 0xFFFFFFFFu, 0), 0xFFFF);
    EXPECT_EQ(KeyInputAnswer(KeyInputVariant::DeviceTest, 0x41, 0x10), 1);
    // 0x9F shifted right by four is 9; the low bits 0xF fall away.
    EXPECT_EQ(KeyInputAnswer(KeyInputVariant::DeviceTest, 0x41, 0x9F), 9);
    EXPECT_EQ(KeyInputAnswer(KeyInputVariant::DeviceTest, 0x41, 0xFFFFFFFFu), 0x0FFFFFFF);
    EXPECT_EQ(DeviceTestText(1), "0x0000001");
    EXPECT_EQ(DeviceTestText(0x0FFFFFFF), "0xfffffff");
    EXPECT_EQ(DeviceTestText(0), "0x0000000");
}

}  // namespace
