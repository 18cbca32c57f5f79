#pragma once
#include "engine/core/panel.h"

// Where a button lies and where its parts are painted, in panel client
// coordinates at the window's DPI. A panel file may hold any 32-bit position and size, so every
// edge is formed wide and clamped, and what is painted is cut to the area
// being painted: the graphics calls only ever get values near that area.

// A rectangle as the drawing calls take it: corner and size.
struct PaintBox {
    int32_t X, Y, Width, Height;
};

// The pixels the button covers at dpi, right and bottom exclusive: what is
// painted and what a tap hits.
Rect ButtonArea(const PanelButton& button, int32_t dpi);
// Whether a tap at x, y hits that area.
bool ButtonContains(const PanelButton& button, int32_t dpi, int32_t x, int32_t y);
Rect Intersection(const Rect& a, const Rect& b);
bool IsEmpty(const Rect& area);
// What one paint covers: the panel cut to the clip box, or the whole panel
// when the clip box is not known (null).
Rect PaintedArea(int32_t panelWidth, int32_t panelHeight, const Rect* clipBox);
// Whether any pixel of the button's area lies in the painted area.
bool Overlaps(const Rect& buttonArea, const Rect& painted);

// Both return false when nothing of that part lies in the painted area.
// The frame's outline through the button's outermost pixels. An edge beyond
// the area is moved to just outside it, so what shows is the same.
bool FrameBox(const Rect& buttonArea, const Rect& painted, PaintBox& box);
// Inside the frame, one pixel in from the button's edges: the fill, and the
// clip of the caption.
bool InsideBox(const Rect& buttonArea, const Rect& painted, PaintBox& box);

// The top row of the texture cell of the button's current look.
int32_t TextureCellTop(const PanelButton& button);
