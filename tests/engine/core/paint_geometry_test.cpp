/*
 * Checks the integer geometry that places a panel's buttons for painting and for the pen.
 * ButtonArea turns a button into a pixel rectangle at a DPI, and the frame, the inside, the
 * overlap test and the hit test are all held against that rectangle. Right and bottom edges lie
 * just past the last pixel, so buttons that meet share an edge value but no pixel. Many cases sit
 * at the ends of the 32-bit range, where a plain sum would overflow; results there are held at the
 * limit.
 */
#include "engine/core/paint_geometry.h"

#include "engine/core/dpi_scale.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <iterator>
#include <vector>

namespace {

PanelButton Button(int32_t x, int32_t y, int32_t width, int32_t height)
{
    PanelButton button;
    button.X = x;
    button.Y = y;
    button.Width = width;
    button.Height = height;
    return button;
}

using Values = std::array<int32_t, 4>;
// A PaintBox gives position and size, a Rect its four edges, so the four numbers mean different
// things in the two overloads.
Values ValuesOf(const PaintBox& b) { return {b.X, b.Y, b.Width, b.Height}; }
Values ValuesOf(const Rect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

const Rect Whole{0, 0, 120, 120};
const Rect OneButton{60, 0, 80, 10};  // a repaint of part of a button

// Box counts only when Drawn is true; cases that draw nothing leave it empty.
struct BoxCase {
    const char* Name;
    PanelButton Button;
    Rect Painted;
    bool Drawn;
    PaintBox Box;
};

// Runs FrameBox or InsideBox over a table at BaseDpi, where a file unit is one pixel. What the
// function leaves in box when it returns false is not checked.
void ExpectBoxes(const BoxCase* cases, size_t count, bool (*part)(const Rect&, const Rect&, PaintBox&))
{
    for (size_t i = 0; i < count; ++i) {
        const BoxCase& c = cases[i];
        SCOPED_TRACE(c.Name);
        PaintBox box{-7, -7, -7, -7};
        ASSERT_EQ(part(ButtonArea(c.Button, BaseDpi), c.Painted, box), c.Drawn);
        if (c.Drawn) {
            EXPECT_EQ(ValuesOf(box), ValuesOf(c.Box));
        }
    }
}

TEST(PaintGeometryTest, FrameRunsThroughTheOutermostPixelsAndIsCutJustOutsideThePaintedArea)
{
    // A frame's size is the distance between its first and last pixel, one less than the pixel
    // count: 30 columns from 10 end at 39, so the width is 29. The cut lies one pixel outside the
    // painted area, so that a cut edge does not show as a line within it. For an area of 0 to 120
    // the lines run at -1 and 120, hence {-1, -1, 121, 121}; for columns 60 to 80 they run at 59
    // and 80, hence a width of 21.
    const BoxCase cases[] = {
        {"inside", Button(10, 20, 30, 40), Whole, true, {10, 20, 29, 39}},
        {"one pixel", Button(5, 5, 1, 1), Whole, true, {5, 5, 0, 0}},
        {"no width", Button(5, 5, 0, 10), Whole, false, {}},
        {"negative height", Button(5, 5, 10, -3), Whole, false, {}},
        {"beyond every edge", Button(-50, -50, 200, 200), Whole, true, {-1, -1, 121, 121}},
        {"to the end of the range", Button(10, 0, INT32_MAX, 10), Whole, true, {10, 0, 110, 9}},
        {"from the start of the range", Button(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), Whole, false, {}},
        {"from the end of the range", Button(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX), Whole, false, {}},
        {"right of the area", Button(121, 0, 10, 10), Whole, false, {}},
        {"repainted in part", Button(10, 0, INT32_MAX, 10), OneButton, true, {59, 0, 21, 9}},
        {"area at the start of the range", Button(INT32_MIN, 0, 10, 10), Rect{INT32_MIN, 0, 0, 10}, true,
         {INT32_MIN, 0, 9, 9}},
    };
    // In the last case the area starts at INT32_MIN, and one pixel further left does not exist, so
    // the left edge must stay there instead of wrapping round.
    ExpectBoxes(cases, std::size(cases), FrameBox);
}

TEST(PaintGeometryTest, InsideLiesOnePixelInFromTheEdgesAndIsCutToThePaintedArea)
{
    // Here the size is a pixel count: 30 columns lose one on each side, which leaves 28 from 11. A
    // width of 3 leaves one pixel and a width of 2 none. The cut is at the painted area itself,
    // without the frame's extra pixel. The button from -20 to 1 reaches the area with its edge
    // column 0 alone, so no inside is drawn.
    const BoxCase cases[] = {
        {"inside", Button(10, 20, 30, 40), Whole, true, {11, 21, 28, 38}},
        {"one pixel inside", Button(5, 5, 3, 3), Whole, true, {6, 6, 1, 1}},
        {"no room inside", Button(5, 5, 2, 10), Whole, false, {}},
        {"one pixel wide", Button(5, 5, 1, 10), Whole, false, {}},
        {"negative width", Button(5, 5, -4, 10), Whole, false, {}},
        {"beyond every edge", Button(-50, -50, 200, 200), Whole, true, {0, 0, 120, 120}},
        {"to the end of the range", Button(10, 0, INT32_MAX, 10), Whole, true, {11, 1, 109, 8}},
        {"from the end of the range", Button(INT32_MAX, 0, INT32_MAX, 10), Rect{0, 0, INT32_MAX, 10}, false, {}},
        {"repainted in part", Button(10, 0, INT32_MAX, 10), OneButton, true, {60, 1, 20, 8}},
        {"left of the area", Button(-20, 0, 21, 10), Whole, false, {}},
    };
    ExpectBoxes(cases, std::size(cases), InsideBox);
}

TEST(PaintGeometryTest, ButtonIsPaintedWhenAnyOfItsPixelsLiesInThePaintedArea)
{
    // A button at 40 with width 20 ends at 60, where the area begins, and shares no pixel with it;
    // width 21 adds column 60 and does.
    const struct {
        const char* Name;
        PanelButton Button;
        bool Painted;
    } cases[] = {
        {"inside", Button(60, 0, 5, 5), true},
        {"its last column on the area's first", Button(40, 0, 21, 10), true},
        {"ending where the area begins", Button(40, 0, 20, 10), false},
        {"beginning where the area ends", Button(80, 0, 10, 10), false},
        {"below it", Button(60, 10, 10, 10), false},
        {"covering it", Button(0, -5, 200, 200), true},
        {"to the end of the range", Button(10, 0, INT32_MAX, 10), true},
        {"no width", Button(65, 0, 0, 10), false},
        {"negative size", Button(70, 5, -10, -10), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Overlaps(ButtonArea(c.Button, BaseDpi), OneButton), c.Painted) << c.Name;
    // 10 + INT32_MAX does not fit and is held at INT32_MAX.
    EXPECT_EQ(ValuesOf(ButtonArea(Button(10, 0, INT32_MAX, 10), BaseDpi)), (Values{10, 0, INT32_MAX, 10}));
    // Negative sizes put the right and bottom edges below the range, where they are held at
    // INT32_MIN.
    EXPECT_EQ(ValuesOf(ButtonArea(Button(INT32_MIN, -1, -1, INT32_MIN), BaseDpi)),
              (Values{INT32_MIN, -1, INT32_MIN, INT32_MIN}));
}

const int32_t Scales[] = {120, 144, 192};  // 125, 150 and 200 %

// Two rows of buttons that meet, as the shipped panels lay them out: columns
// 3..20..43..44..74..83, rows 5..26..39.
std::vector<PanelButton> MeetingButtons()
{
    // Buttons 0 to 4 form the upper row and 5 to 9 the lower one; the tests below rely on these
    // indexes. The button one unit wide, at 43, is the one that careless rounding would make
    // vanish.
    std::vector<PanelButton> buttons;
    const int32_t widths[] = {17, 23, 1, 30, 9};
    for (int32_t y : {5, 26}) {
        int32_t x = 3;
        for (int32_t width : widths) {
            buttons.push_back(Button(x, y, width, y == 5 ? 21 : 13));
            x += width;
        }
    }
    return buttons;
}

TEST(PaintGeometryTest, ButtonAreaScalesEachEdgeToTheNearestPixel)
{
    // Edges are rounded, not sizes: at 120 DPI the left edge 12.5 becomes 13 and the right edge is
    // 50, so the button is 37 pixels wide.
    const struct {
        int32_t Dpi;
        Values Area;
    } cases[] = {
        {96, {10, 20, 40, 60}}, {120, {13, 25, 50, 75}}, {144, {15, 30, 60, 90}}, {192, {20, 40, 80, 120}},
    };
    for (const auto& c : cases) EXPECT_EQ(ValuesOf(ButtonArea(Button(10, 20, 30, 40), c.Dpi)), c.Area) << c.Dpi;
    EXPECT_EQ(ValuesOf(ButtonArea(Button(INT32_MAX - 1, INT32_MIN, 5, 5), 192)),
              (Values{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN}));
}

TEST(PaintGeometryTest, ButtonsThatMeetInTheFileMeetAtEveryDpi)
{
    const std::vector<PanelButton> buttons = MeetingButtons();
    for (int32_t dpi : Scales) {
        SCOPED_TRACE(dpi);
        for (size_t i = 1; i < buttons.size(); ++i) {
            Rect before = ButtonArea(buttons[i - 1], dpi), area = ButtonArea(buttons[i], dpi);
            // Button 5 starts the lower row, so it is compared with the button above it instead of
            // the one before it.
            if (i == 5) {
                EXPECT_EQ(area.Top, ButtonArea(buttons[0], dpi).Bottom);
            } else {
                EXPECT_EQ(area.Left, before.Right) << "button " << i;
                EXPECT_EQ(area.Top, before.Top);
                EXPECT_EQ(area.Bottom, before.Bottom);
            }
            // At 120 DPI the edges 43 and 44 become 54 and 55, so the narrow button keeps one
            // pixel.
            EXPECT_FALSE(IsEmpty(area)) << "button " << i;
        }
    }
}

// What the pen hits is what is painted: every pixel of the rows belongs to
// exactly one button, and a pixel beside them to none.
TEST(PaintGeometryTest, EveryPixelOfMeetingButtonsHitsTheButtonPaintedThereAtEveryDpi)
{
    const std::vector<PanelButton> buttons = MeetingButtons();
    for (int32_t dpi : Scales) {
        SCOPED_TRACE(dpi);
        int32_t left = ButtonArea(buttons[0], dpi).Left, right = ButtonArea(buttons[4], dpi).Right;
        int32_t top = ButtonArea(buttons[0], dpi).Top, bottom = ButtonArea(buttons[5], dpi).Bottom;
        // Starting one pixel early and going on to right and bottom, which are already outside,
        // also tests a ring of pixels around the rows.
        for (int32_t y = top - 1; y <= bottom; ++y) {
            for (int32_t x = left - 1; x <= right; ++x) {
                int hits = 0;
                for (const PanelButton& button : buttons) {
                    bool hit = ButtonContains(button, dpi, x, y);
                    hits += hit;
                    Rect area = ButtonArea(button, dpi);
                    ASSERT_EQ(hit, area.Left <= x && x < area.Right && area.Top <= y && y < area.Bottom)
                        << x << "," << y;
                }
                bool inRows = left <= x && x < right && top <= y && y < bottom;
                // Two hits would mean that buttons overlap, none within the rows that there is a
                // gap.
                ASSERT_EQ(hits, inRows ? 1 : 0) << x << "," << y;
            }
        }
    }
}

TEST(PaintGeometryTest, PaintCoversThePanelCutToTheClipBoxOrAllOfItWhenTheBoxIsUnknown)
{
    const Rect beyond{-10, 50, 500, 500};
    const Rect nothing{0, 0, 0, 0};
    EXPECT_EQ(ValuesOf(PaintedArea(120, 100, &OneButton)), ValuesOf(OneButton));
    EXPECT_EQ(ValuesOf(PaintedArea(120, 100, &beyond)), (Values{0, 50, 120, 100}));
    // An empty clip box is a known one and leaves nothing to paint, whereas a null box means the
    // whole panel.
    EXPECT_TRUE(IsEmpty(PaintedArea(120, 100, &nothing)));
    EXPECT_EQ(ValuesOf(PaintedArea(120, 100, nullptr)), (Values{0, 0, 120, 100}));
}

TEST(PaintGeometryTest, TextureCellOfEachLookLiesBelowTheOneBefore)
{
    // The top is TexY plus State times TexHeight: 0 + 2 x 16 gives 32 for StatePush, and 5 + 3 x
    // -10 gives -25 for StateToggle. Results beyond the range are held at its ends.
    const struct {
        int32_t TexY, State, TexHeight, Top;
    } cases[] = {
        {0, StatePush, 16, 32},          {5, StateToggle, -10, -25},     {10, StateNormal, INT32_MAX, 10},
        {INT32_MAX - 5, StateOver, INT32_MAX, INT32_MAX}, {0, StateToggle, INT32_MIN, INT32_MIN},
        {INT32_MIN, StateOver, -1, INT32_MIN},
    };
    for (const auto& c : cases) {
        PanelButton button;
        button.TexY = c.TexY;
        button.State = c.State;
        button.TexHeight = c.TexHeight;
        EXPECT_EQ(TextureCellTop(button), c.Top) << c.TexY << " + " << c.State << " x " << c.TexHeight;
    }
}

} // namespace
