/*
 * Runs one table of texts through the strict parser, its variant that gives 0 on failure and the
 * leading-digits reader, then checks the writer against std::to_string.
 */
#include "engine/core/decimal_text.h"

#include <gtest/gtest.h>

namespace {

// The tool's boxes take a number only as a whole; the editor's boxes take
// the digits a text begins with, and the largest value past 32 bits.
TEST(DecimalTextTest, TheToolsWholeNumbersAndTheEditorsLeadingDigits)
{
    const struct {
        const char* Text;
        bool Whole;
        uint32_t WholeOr0;
        // Differs from the strict result in two ways: "  5" gives 0 because leading spaces are not
        // skipped, and 4294967296 is held at 4294967295 instead of failing.
        uint32_t Leading;
    } cases[] = {
        {"", false, 0, 0},
        {"0", true, 0, 0},
        {"17", true, 17, 17},
        {"  5", true, 5, 0},
        {"   ", false, 0, 0},
        {"abc", false, 0, 0},
        {"-1", false, 0, 0},
        {"12a", false, 0, 12},
        {"12x4", false, 0, 12},
        {"1 2", false, 0, 1},
        {"5 ", false, 0, 5},
        {"00000000000000000007", true, 7, 7},
        {"4294967286", true, 4294967286u, 4294967286u},
        {"4294967295", true, 4294967295u, 4294967295u},
        {"4294967296", false, 0, 4294967295u},
        {"99999999999", false, 0, 4294967295u},
        {"99999999999x", false, 0, 4294967295u},
        {"99999999999999999999999", false, 0, 4294967295u},
    };
    for (const auto& c : cases) {
        // A marker no row contains: still finding 12345 after a failed parse proves that the
        // output was left alone.
        uint32_t value = 12345;
        EXPECT_EQ(ParseUnsignedDecimal(c.Text, &value), c.Whole) << c.Text;
        EXPECT_EQ(value, c.Whole ? c.WholeOr0 : 12345u) << c.Text;
        EXPECT_EQ(UnsignedDecimalOr0(c.Text), c.WholeOr0) << c.Text;
        EXPECT_EQ(LeadingUnsignedDecimal(c.Text), c.Leading) << c.Text;
    }
    // A null text fails before the output pointer, null here as well, is written.
    EXPECT_FALSE(ParseUnsignedDecimal(nullptr, nullptr));
}

TEST(DecimalTextTest, ValuesAreWrittenAsPlainDecimals)
{
    for (uint32_t value : {0u, 7u, 255u, 4294967286u, 4294967295u}) {
        EXPECT_EQ(UnsignedDecimalText(value), std::to_string(value));
    }
}

}  // namespace
