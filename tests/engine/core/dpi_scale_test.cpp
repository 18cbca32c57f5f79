#include "engine/core/dpi_scale.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct ScaleCase {
    int64_t Value;
    int32_t Dpi;
    int64_t Scaled;
};

TEST(DpiScaleTest, CoordinatesGoToTheNearestPixelWithHalvesUpOnBothSidesOfZero)
{
    const ScaleCase cases[] = {
        {0, 120, 0},     {1, 120, 1},     {2, 120, 3},     {3, 120, 4},     {5, 120, 6},      {-1, 120, -1},
        {-2, 120, -2},   {-3, 120, -4},   {1, 144, 2},     {3, 144, 5},     {-1, 144, -1},    {-3, 144, -4},
        {7, 192, 14},    {-7, 192, -14},  {33, 96, 33},    {-33, 96, -33},  {640, 144, 960},  {1, 72, 1},
        {INT32_MAX, 96, INT32_MAX},       {int64_t{INT32_MAX} * 2, 192, int64_t{INT32_MAX} * 4},
        {INT32_MIN, 144, int64_t{INT32_MIN} * 3 / 2},
    };
    for (const auto& c : cases) EXPECT_EQ(ScaleToDpi(c.Value, c.Dpi), c.Scaled) << c.Value << " at " << c.Dpi;
}

// Every file value shifted by one moves its scaled edge by the same rule: a
// gap of one pixel in the file never becomes an overlap, nor a meeting a gap.
TEST(DpiScaleTest, ScaledEdgesKeepTheirOrder)
{
    for (int32_t dpi : {120, 144, 168, 192, 240}) {
        for (int64_t value = -300; value < 300; ++value) {
            int64_t step = ScaleToDpi(value + 1, dpi) - ScaleToDpi(value, dpi);
            ASSERT_GE(step, 1) << value << " at " << dpi;
            ASSERT_LE(step, (dpi + BaseDpi - 1) / BaseDpi) << value << " at " << dpi;
        }
    }
}

TEST(DpiScaleTest, DpiOutsideAnyScreensRangeDoesNotOverflow)
{
    EXPECT_EQ(ScaleToDpi(int64_t{INT32_MAX} * 2, INT32_MAX), int64_t{INT32_MAX} * 2 * 64);
    EXPECT_EQ(ScaleToDpi(96, 0), 1);
    EXPECT_EQ(ScaleToDpi(96, INT32_MIN), 1);
}

TEST(DpiScaleTest, FontHeightsScaleByTheirSizeKeepingTheirSign)
{
    const struct {
        int32_t Height, Dpi, Scaled;
    } cases[] = {
        {12, 144, 18},  {-12, 144, -18}, {-10, 120, -13}, {10, 120, 13},  {0, 192, 0},
        {-9, 192, -18}, {-14, 96, -14},  {INT32_MAX, 144, INT32_MAX},     {INT32_MIN, 144, INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(ScaleFontHeight(c.Height, c.Dpi), c.Scaled) << c.Height << " at " << c.Dpi;
}

// A font chosen in points at the screen's DPI is stored at 96 DPI, and the
// height the file holds comes back unchanged from the dialog.
TEST(DpiScaleTest, FontHeightMeasuredAtTheScreensDpiGoesBackToTheFilesUnits)
{
    const struct {
        int32_t Height, Dpi, InFile;
    } nine[] = {{-15, 120, -12}, {-18, 144, -12}, {-24, 192, -12}, {-12, 96, -12}, {25, 144, 17}};
    for (const auto& c : nine) EXPECT_EQ(FontHeightAtBaseDpi(c.Height, c.Dpi), c.InFile) << c.Height << " at " << c.Dpi;
    for (int32_t dpi : {120, 144, 192}) {
        for (int32_t height = -100; height <= 100; ++height) {
            ASSERT_EQ(FontHeightAtBaseDpi(ScaleFontHeight(height, dpi), dpi), height) << height << " at " << dpi;
        }
    }
    EXPECT_EQ(FontHeightAtBaseDpi(INT32_MIN, 48), INT32_MIN);
}

} // namespace
