/*
 * Turns button positions in file units into pixel rectangles and cuts them to the area being
 * painted. ButtonArea scales the edges, and Overlaps, FrameBox and InsideBox take such an area
 * together with the painted one. Right and bottom edges are exclusive, except in the outline that
 * FrameBox builds. Cutting rectangles that do not meet gives crossed edges, which the emptiness
 * tests catch before a box is made.
 */
#include "engine/core/paint_geometry.h"

#include "engine/core/dpi_scale.h"
#include "engine/core/int32_clamp.h"

#include <algorithm>

namespace {

// Edges in 64 bits, so that no sum of two 32-bit values overflows.
struct WideRect {
    int64_t Left, Top, Right, Bottom;
};

WideRect Cut(const WideRect& r, const Rect& bounds)
{
    return WideRect{std::max<int64_t>(r.Left, bounds.Left), std::max<int64_t>(r.Top, bounds.Top),
                    std::min<int64_t>(r.Right, bounds.Right), std::min<int64_t>(r.Bottom, bounds.Bottom)};
}

PaintBox BoxOf(const WideRect& r)
{
    // The size is taken from the wide edges before clamping, so the subtraction cannot overflow.
    return PaintBox{ClampToInt32(r.Left), ClampToInt32(r.Top), ClampToInt32(r.Right - r.Left),
                    ClampToInt32(r.Bottom - r.Top)};
}

WideRect WideArea(const PanelButton& button, int32_t dpi)
{
    // The far edges are scaled from the sum, not from a scaled size. At 144 DPI a button with X 1
    // and Width 1 covers 2 to 3; a width scaled by itself would be 2 and reach into a neighbour
    // that starts at 3.
    return WideRect{ScaleToDpi(button.X, dpi), ScaleToDpi(button.Y, dpi),
                    ScaleToDpi(int64_t{button.X} + button.Width, dpi), ScaleToDpi(int64_t{button.Y} + button.Height, dpi)};
}

} // namespace

Rect ButtonArea(const PanelButton& button, int32_t dpi)
{
    WideRect area = WideArea(button, dpi);
    return Rect{ClampToInt32(area.Left), ClampToInt32(area.Top), ClampToInt32(area.Right), ClampToInt32(area.Bottom)};
}

bool ButtonContains(const PanelButton& button, int32_t dpi, int32_t x, int32_t y)
{
    WideRect area = WideArea(button, dpi);
    return area.Left <= x && x < area.Right && area.Top <= y && y < area.Bottom;
}

Rect Intersection(const Rect& a, const Rect& b)
{
    return Rect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                std::min(a.Bottom, b.Bottom)};
}

bool IsEmpty(const Rect& area) { return area.Left >= area.Right || area.Top >= area.Bottom; }

Rect PaintedArea(int32_t panelWidth, int32_t panelHeight, const Rect* clipBox)
{
    Rect whole{0, 0, panelWidth, panelHeight};
    return clipBox != nullptr ? Intersection(whole, *clipBox) : whole;
}

bool Overlaps(const Rect& buttonArea, const Rect& painted) { return !IsEmpty(Intersection(buttonArea, painted)); }

bool FrameBox(const Rect& buttonArea, const Rect& painted, PaintBox& box)
{
    if (IsEmpty(buttonArea)) return false;
    // The outline's own edges: the last column and row are inside the button.
    WideRect outline{buttonArea.Left, buttonArea.Top, int64_t{buttonArea.Right} - 1, int64_t{buttonArea.Bottom} - 1};
    // Only left and top move out by one, as the exclusive right and bottom already lie just
    // outside. With 0 to 100 painted, an outline edge at 199 is cut to 100, past the last painted
    // column 99.
    Rect justOutside{ClampToInt32(int64_t{painted.Left} - 1), ClampToInt32(int64_t{painted.Top} - 1), painted.Right,
                     painted.Bottom};
    WideRect cut = Cut(outline, justOutside);
    // Equal edges still count here, because the outline's edges are inclusive: a button one pixel
    // wide gives a box of width 0.
    if (cut.Left > cut.Right || cut.Top > cut.Bottom) return false;
    box = BoxOf(cut);
    return true;
}

bool InsideBox(const Rect& buttonArea, const Rect& painted, PaintBox& box)
{
    WideRect inside{int64_t{buttonArea.Left} + 1, int64_t{buttonArea.Top} + 1, int64_t{buttonArea.Right} - 1,
                    int64_t{buttonArea.Bottom} - 1};
    WideRect cut = Cut(inside, painted);
    // The edges are exclusive here, so a button two pixels wide or less has no inside.
    if (cut.Left >= cut.Right || cut.Top >= cut.Bottom) return false;
    box = BoxOf(cut);
    return true;
}

int32_t TextureCellTop(const PanelButton& button)
{
    // The cells of the looks lie below one another in State order: TexY 32, TexHeight 16 and State
    // 2 give row 64.
    return ClampToInt32(int64_t{button.TexY} + int64_t{button.State} * button.TexHeight);
}
