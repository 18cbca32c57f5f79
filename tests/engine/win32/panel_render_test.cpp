// The real DrawPanel with the platform's GDI+, drawn into a memory bitmap and
// read back pixel by pixel. Built for Windows only; runs under Wine.
#include "engine/core/panel.h"
#include "engine/core/panel_render.h"
#include "engine/win32/platform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstddef>
#include <vector>

namespace {

constexpr int Side = 120;
// Differs from all the panel colours below, so a pixel that was painted cannot pass for one that
// was not.
constexpr uint32_t Untouched = 0x123456;  // what the bitmap holds before a paint
constexpr uint32_t Background = 0xFFFFFFFF;
constexpr uint32_t Frame = 0xFF000000;
constexpr uint32_t Normal = 0xFFC80000;
constexpr uint32_t Over = 0xFF00C800;
constexpr uint32_t Ink = 0xFF0000FF;

// Drops the alpha byte. A 32-bit BI_RGB bitmap does not use its high byte, so only the colour can
// be compared.
uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFF; }

struct Expected {
    int X, Y;
    uint32_t Colour;
};

// Right and bottom are exclusive, as in GDI: a clip of 10 to 50 holds pixels 10 to 49.
bool Inside(const RECT& clip, int x, int y)
{
    return clip.left <= x && x < clip.right && clip.top <= y && y < clip.bottom;
}

class PanelRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = Side;
        info.bmiHeader.biHeight = -Side;  // top-down rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        Bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(Bitmap, nullptr);
        // The memory belongs to the bitmap, so Pixels is valid only until TearDown deletes it.
        Pixels = static_cast<uint32_t*>(bits);
        Dc = CreateCompatibleDC(nullptr);
        OldBitmap = SelectObject(Dc, Bitmap);
        Wipe();

        ThePanel.Width = Side;
        ThePanel.Height = Side;
        ThePanel.BkColor = Background;
        ThePanel.FrameColor = Frame;
        ThePanel.BtnColNormal = Normal;
        ThePanel.BtnColOver = Over;
        ThePanel.FontColor = Ink;
    }

    void TearDown() override
    {
        // The old bitmap goes back first, since a bitmap should not be deleted while it is
        // selected into a device context.
        SelectObject(Dc, OldBitmap);
        DeleteDC(Dc);
        DeleteObject(Bitmap);
    }

    PanelButton& Add(uint32_t kind, int32_t x, int32_t y, int32_t width, int32_t height, const char* caption = "")
    {
        PanelButton& button = ThePanel.Buttons[ThePanel.AddButton(caption)];
        button.Kind = kind;
        button.X = x;
        button.Y = y;
        button.Width = width;
        button.Height = height;
        return button;
    }

    void Wipe()
    {
        for (int i = 0; i < Side * Side; ++i) Pixels[i] = Untouched;
    }

    // The paint of a window whose invalid part is clip (left, top, right, bottom).
    void Paint(const RECT& clip = {0, 0, Side, Side})
    {
        IntersectClipRect(Dc, clip.left, clip.top, clip.right, clip.bottom);
        DrawPanel(ThePanel, Dc);
        // GDI may batch its drawing. Without the flush, reading Pixels directly could miss the
        // last operations.
        GdiFlush();
        // Removes the clip again. IntersectClipRect only ever narrows the region, so otherwise a
        // second Paint would be limited to what both clips share.
        SelectClipRgn(Dc, nullptr);
    }

    // Rows are top-down and 32-bit pixels need no row padding, so pixel (x, y) is simply element y
    // * Side + x.
    uint32_t At(int x, int y) const { return Pixels[y * Side + x] & 0xFFFFFF; }

    // The picture painted, for a look at it.
    void SaveBitmap(const char* path) const
    {
        BITMAPINFOHEADER header = {};
        header.biSize = sizeof header;
        header.biWidth = Side;
        header.biHeight = -Side;
        header.biPlanes = 1;
        header.biBitCount = 32;
        DWORD pixelBytes = Side * Side * 4;
        BITMAPFILEHEADER file = {};
        file.bfType = 0x4D42;
        // The pixels follow both headers directly, at 14 + 40 = 54 bytes; with 120 * 120 * 4 =
        // 57600 bytes of pixels the file has 57654.
        file.bfOffBits = sizeof file + sizeof header;
        file.bfSize = file.bfOffBits + pixelBytes;
        FILE* out = std::fopen(path, "wb");
        // A failed ASSERT leaves only this function: the test is marked as failed but goes on
        // after the call.
        ASSERT_NE(out, nullptr);
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&header, sizeof header, 1, out);
        std::fwrite(Pixels, pixelBytes, 1, out);
        std::fclose(out);
    }

    // After a paint clipped to clip: inside it what the panel shows, outside it nothing touched.
    template <size_t N>
    void ExpectRepainted(const RECT& clip, const Expected (&expected)[N]) const
    {
        for (const Expected& e : expected) {
            EXPECT_EQ(At(e.X, e.Y), Inside(clip, e.X, e.Y) ? Rgb(e.Colour) : Untouched)
                << "pixel " << e.X << "," << e.Y;
        }
    }

    // Pixels of the area that are not background: what a caption put there.
    int InkIn(int left, int top, int right, int bottom) const
    {
        int count = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, Side); ++y) {
            // Whatever is not background counts, including frames, fills and unpainted pixels. The
            // counts therefore mean caption ink only after a full paint and where no frame or fill
            // lies in the area.
            for (int x = std::max(left, 0); x < std::min(right, Side); ++x) count += At(x, y) != Rgb(Background);
        }
        return count;
    }

    // Runs of rows with ink: the lines of a caption.
    int InkedLines(int left, int top, int right, int bottom) const
    {
        int lines = 0;
        bool inLine = false;
        for (int y = top; y < bottom; ++y) {
            bool inked = InkIn(left, y, right, y + 1) > 0;
            // Counts a line where ink begins after a blank row: rows blank, ink, ink, blank, ink
            // make two lines.
            lines += inked && !inLine;
            inLine = inked;
        }
        return lines;
    }

    // Rows from the first to the last with ink in them.
    int InkTall(int left, int top, int right, int bottom) const
    {
        int first = -1, last = -1;
        for (int y = top; y < bottom; ++y) {
            if (InkIn(left, y, right, y + 1) == 0) continue;
            if (first < 0) first = y;
            last = y;
        }
        // Blank rows in between count too: ink in rows 12 and 15 alone gives 4.
        return first < 0 ? 0 : last - first + 1;
    }

    // Declared before the panel that is constructed with it, so it is also destroyed after it.
    Win32Platform Os;
    Panel ThePanel{Os};
    HBITMAP Bitmap = nullptr;
    HGDIOBJ OldBitmap = nullptr;
    HDC Dc = nullptr;
    uint32_t* Pixels = nullptr;
};

// Button 0 over button 1, where they share the square 30..49.
TEST_F(PanelRenderTest, FirstButtonIsOnTopWhereButtonsOverlapAlsoWhenOnlyOneIsRepainted)
{
    Add(BtnPush, 10, 10, 40, 40);
    Add(BtnPush, 30, 30, 40, 40).State = StateOver;
    // Each button covers 40 pixels from its origin, so button 0 ends at 49 and button 1 at 69.
    // (49,42) and (42,49) are button 0's frame running across the inside of button 1.
    const Expected expected[] = {{40, 40, Normal}, {49, 42, Frame}, {42, 49, Frame}, {60, 60, Over},
                                 {20, 20, Normal}, {5, 5, Background}, {69, 50, Frame}};
    // The whole panel, exactly button 0, exactly button 1, and a patch inside the shared square.
    // In the third, the square must still show button 0 although the clip is button 1's area.
    const RECT clips[] = {{0, 0, Side, Side}, {10, 10, 50, 50}, {30, 30, 70, 70}, {40, 40, 45, 45}};
    for (const RECT& clip : clips) {
        SCOPED_TRACE(testing::Message() << "clip " << clip.left << "," << clip.top << " " << clip.right << ","
                                        << clip.bottom);
        Wipe();
        Paint(clip);
        ExpectRepainted(clip, expected);
    }
}

TEST_F(PanelRenderTest, EveryKindButLabelsIsFramedAndFilledWithoutALoadedTexture)
{
    // Raw values such as 5 and 255 are held to the same rule as the named kinds: only BtnStatic,
    // with or without the texture flag, goes without frame and fill.
    const struct {
        uint32_t Kind;
        bool Framed;
    } cases[] = {
        {BtnStatic, false}, {BtnStatic | BtnTexture, false}, {BtnPush, true}, {BtnMenu | BtnTexture, true},
        {5, true},          {0x80 | BtnTexture, true},       {255, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind);
        ThePanel.Buttons.clear();
        Add(c.Kind, 10, 20, 30, 40);
        Paint();
        // The button covers columns 10 to 39 and rows 20 to 59. The points checked lie just
        // outside it, on the frame, and in the first and last pixel inside, which also fixes the
        // frame at one pixel thick.
        EXPECT_EQ(At(9, 30), Rgb(Background));
        EXPECT_EQ(At(10, 30), Rgb(c.Framed ? Frame : Background));
        EXPECT_EQ(At(39, 30), Rgb(c.Framed ? Frame : Background));
        EXPECT_EQ(At(25, 20), Rgb(c.Framed ? Frame : Background));
        EXPECT_EQ(At(25, 59), Rgb(c.Framed ? Frame : Background));
        EXPECT_EQ(At(11, 21), Rgb(c.Framed ? Normal : Background));
        EXPECT_EQ(At(38, 58), Rgb(c.Framed ? Normal : Background));
        EXPECT_EQ(At(40, 30), Rgb(Background));
        EXPECT_EQ(At(25, 60), Rgb(Background));
    }
}

TEST_F(PanelRenderTest, TextureThatFailedToLoadLeavesTextureButtonsWithTheirCaptionsOnly)
{
    ThePanel.SetTexture("no-such-picture.png");
    // The failed load still leaves an image object. That sets this case apart from a panel with no
    // texture at all, where the test above expects texture buttons to be framed and filled.
    ASSERT_NE(ThePanel.TextureImage, nullptr);
    Add(BtnPush | BtnTexture, 10, 10, 50, 40, "■");
    Add(BtnPush, 70, 10, 40, 40);
    Paint();
    EXPECT_EQ(At(10, 30), Rgb(Background));
    EXPECT_EQ(At(12, 12), Rgb(Background));
    EXPECT_GT(InkIn(11, 11, 59, 49), 0);
    EXPECT_EQ(At(70, 30), Rgb(Frame));
    EXPECT_EQ(At(90, 30), Rgb(Normal));
}

TEST_F(PanelRenderTest, FillWithAlphaZeroShowsWhatLiesBelowInsideTheFrame)
{
    ThePanel.BtnColNormal = 0x00C80000;
    Add(BtnPush, 10, 10, 40, 40);
    Add(BtnPush, 30, 30, 40, 40).State = StateOver;
    Paint();
    EXPECT_EQ(At(20, 20), Rgb(Background));
    // Inside button 0 but over button 1, so button 1's fill shows through; at (20,20) only the
    // background lies below.
    EXPECT_EQ(At(40, 40), Rgb(Over));
    EXPECT_EQ(At(10, 20), Rgb(Frame));
    EXPECT_EQ(At(49, 40), Rgb(Frame));
}

// Full-width squares ink most of their cell, so a cut shows at the edge.
const char Squares[] = "■■■■■■■■■■■■■■■■■■■■";

TEST_F(PanelRenderTest, CaptionIsWrappedAndClippedOnePixelInsideTheButton)
{
    // Squares about 14 pixels wide: the 50-pixel button has 48 inside, room for three (42) but not
    // for four (56).
    ThePanel.FontFace.lfHeight = -14;
    Add(BtnStatic, 10, 10, 50, 40, "■■■■■■");  // two lines of three
    Add(BtnStatic, 70, 10, 12, 40, "■");       // wider than the inside: Wine lays out none of it
    Add(BtnStatic, 10, 60, 50, 40, Squares);   // more lines than there is room for
    Paint();
    const RECT insides[] = {{11, 11, 59, 49}, {71, 11, 81, 49}, {11, 61, 59, 99}};
    int inside = 0;
    for (const RECT& r : insides) inside += InkIn(r.left, r.top, r.right, r.bottom);
    // Labels have neither frame nor fill, so all ink is caption. Equal sums mean that none lies
    // outside the three insides.
    EXPECT_EQ(InkIn(0, 0, Side, Side), inside);
    EXPECT_EQ(InkedLines(11, 11, 59, 49), 2);
    // With more lines than fit, ink must reach the first or last row inside, so lines are cut at
    // the edge and not left out whole.
    EXPECT_GT(InkIn(11, 61, 59, 62) + InkIn(11, 98, 59, 99), 0);
}

TEST_F(PanelRenderTest, CaptionOfAButtonWithoutRoomInsideIsNotDrawn)
{
    ThePanel.FontFace.lfHeight = -14;
    // One pixel goes on each side, so a size of 2 leaves 0 inside and a size of 1 leaves -1.
    const int32_t sizes[][2] = {{2, 40}, {1, 40}, {40, 2}, {40, 1}, {0, 40}, {-40, 40}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << " x " << size[1]);
        ThePanel.Buttons.clear();
        Add(BtnStatic, 50, 50, size[0], size[1], Squares);
        Paint();
        EXPECT_EQ(InkIn(0, 0, Side, Side), 0);
    }
}

TEST_F(PanelRenderTest, PanelWithoutSizeDrawsNothing)
{
    Add(BtnPush, 0, 0, 40, 40, Squares);
    // INT32_MIN is the extreme case, where even subtracting 1 would overflow a 32-bit int.
    const int32_t sizes[][2] = {{0, 0}, {0, Side}, {Side, 0}, {-1, Side}, {INT32_MIN, INT32_MIN}};
    for (const auto& size : sizes) {
        ThePanel.Width = size[0];
        ThePanel.Height = size[1];
        Paint();
        // Not even the background is painted. The bitmap is not wiped between sizes, so a pixel
        // touched once stays touched for the later checks.
        EXPECT_EQ(At(0, 0), Untouched);
        EXPECT_EQ(At(20, 20), Untouched);
    }
}

TEST_F(PanelRenderTest, RepaintOfPartOfThePanelShowsWhatTheWholePaintShowsThere)
{
    ThePanel.FontFace.lfHeight = -14;
    Add(BtnPush, 10, 10, 100, 40, "■■");
    Add(BtnToggle, 5, 60, 50, 50, "■").State = StateOver;
    Paint();
    // A copy, because the loop wipes and repaints the same pixel memory.
    const std::vector<uint32_t> whole(Pixels, Pixels + Side * Side);
    // A clip that cuts through both buttons, one that lies inside the first, and one a single
    // pixel wide.
    const RECT clips[] = {{0, 0, 60, Side}, {55, 20, 70, 30}, {30, 70, 31, 120}};
    for (const RECT& clip : clips) {
        SCOPED_TRACE(testing::Message() << "clip " << clip.left << "," << clip.top);
        Wipe();
        Paint(clip);
        int differing = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // Compares every pixel but reports one total, so a failure gives one message
                // instead of thousands.
                differing += At(x, y) != (Inside(clip, x, y) ? Rgb(whole[y * Side + x]) : Untouched);
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// At 150 % the button's edges lie at 1.5 times the file's, and its caption is
// drawn in a font 1.5 times as high.
TEST_F(PanelRenderTest, AtTheWindowsDpiButtonsAndCaptionsAreDrawnAsMuchLarger)
{
    ThePanel.FontFace.lfHeight = -14;
    Add(BtnStatic, 4, 4, 60, 40, "■");
    Add(BtnPush, 4, 50, 30, 20);
    Paint();
    int fileHeight = InkTall(5, 5, 63, 43);
    // A very small height would make the ratio below useless, since one pixel of rounding would
    // then exceed its margin.
    ASSERT_GT(fileHeight, 8);

    ThePanel.Dpi = 144;
    Wipe();
    Paint();
    // The label's edges 4, 64 and 44 become 6, 96 and 66; one pixel further in gives this area.
    int shownHeight = InkTall(7, 7, 95, 65);
    // In whole numbers, 27/20 and 33/20 are 1.35 and 1.65, or 1.5 give or take a tenth. A height
    // of 12 may become 17 to 19.
    EXPECT_GE(shownHeight * 20, fileHeight * 27) << fileHeight << " -> " << shownHeight;
    EXPECT_LE(shownHeight * 20, fileHeight * 33) << fileHeight << " -> " << shownHeight;
    // The push button's edges 4, 34, 50 and 70 become 6, 51, 75 and 105. The last two are
    // exclusive, as is 51, so the frame's far sides are column 50 and row 104.
    const Expected expected[] = {{6, 90, Frame},       {50, 90, Frame},   {30, 75, Frame},  {30, 104, Frame},
                                 {7, 90, Normal},      {49, 103, Normal}, {5, 90, Background},
                                 {51, 90, Background}, {30, 105, Background}};
    ExpectRepainted(RECT{0, 0, Side, Side}, expected);
}

// Sizes a panel file can hold: the buttons reach beyond the end of the range.
TEST_F(PanelRenderTest, ButtonReachingTheEndOfTheCoordinateRangeIsDrawn)
{
    // Here X + Width, and below Y + Height, exceed INT32_MAX, so a far edge computed in 32 bits
    // would overflow.
    Add(BtnPush, 10, 0, INT32_MAX, 10, "ボタン");
    Add(BtnPush, 0, 20, 10, INT32_MAX);
    // The far frame sides lie beyond the bitmap, so (119,5) and (5,119) show fill up to the last
    // pixel.
    const Expected expected[] = {{10, 5, Frame},      {70, 0, Frame},  {70, 9, Frame},   {70, 5, Normal},
                                 {119, 5, Normal},    {70, 10, Background}, {0, 100, Frame}, {9, 119, Frame},
                                 {5, 119, Normal},    {10, 100, Background}};
    const RECT clips[] = {{0, 0, Side, Side}, {60, 0, 80, 10}, {0, 100, 10, 110}};
    for (const RECT& clip : clips) {
        SCOPED_TRACE(testing::Message() << "clip " << clip.left << "," << clip.top);
        Wipe();
        Paint(clip);
        ExpectRepainted(clip, expected);
    }
}

} // namespace

namespace {

// The plain fill 0xC80000 is neither light nor dark: its red is too high for Dark, its green and
// blue too low for Light. The black frame is dark unless it is washed.
bool Light(uint32_t rgb) { return ((rgb >> 16) & 0xFF) >= 0xB0 && ((rgb >> 8) & 0xFF) >= 0xB0 && (rgb & 0xFF) >= 0xB0; }
bool Dark(uint32_t rgb) { return ((rgb >> 16) & 0xFF) < 0x80 && ((rgb >> 8) & 0xFF) < 0x80 && (rgb & 0xFF) < 0x80; }

// While the application in front refuses the tool's input, every button is
// washed out and the notice is written across the panel.
TEST_F(PanelRenderTest, RefusedInputWashesTheButtonsAndWritesTheNotice)
{
    // Covers the whole panel, so every pixel is washed frame or fill until the notice is written.
    Add(BtnPush, 0, 0, Side, Side);
    auto darkPixels = [this] {
        int count = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) count += Dark(At(x, y));
        }
        return count;
    };
    ThePanel.TargetRefusesInput = true;
    Paint();
    EXPECT_TRUE(Light(At(5, 5))) << std::hex << At(5, 5);
    EXPECT_TRUE(Light(At(0, 60))) << "the frame washed too";
    // The washed button is light, so dark pixels come from the notice. It must be drawn after the
    // wash, or it would be lightened too.
    EXPECT_GT(darkPixels(), 50);
    SaveBitmap("refused-input.bmp");
}

} // namespace
