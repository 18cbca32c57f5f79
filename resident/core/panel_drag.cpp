/*
 * Moves the panel with the cursor: Start takes the capture and the anchor, Step shifts the panel
 * by the distance from the anchor, and End releases the capture.
 */
#include "resident/core/panel_drag.h"

#include "engine/core/int32_clamp.h"

PanelDrag::PanelDrag(Platform& platform, PointerCapture& pointer, Panel& panel, const ToolSettings& settings)
    : Os(platform), Pointer(pointer), ThePanel(panel), Settings(settings)
{
}

void PanelDrag::Start(WindowHandle window)
{
    if ((Settings.Config[Settings.ActiveSetting & 1] & CfgFixPos) != 0 || ThePanel.PressedIndex >= 0) return;
    if (!Pointer.GetCursorPos(&AnchorX, &AnchorY)) return;
    Pointer.SetCapture(window);
    Dragging = true;
}

void PanelDrag::Step(WindowHandle window)
{
    if (!Dragging) return;
    // A step dropped for coming too soon leaves the anchor alone, so its movement is part of the
    // next one.
    uint32_t now = Os.TimeGetTime();
    // Unsigned difference: right across the wrap of the millisecond counter.
    if (now - LastDragMove <= DragThrottle) return;
    Rect rect;
    if (!Pointer.GetWindowRect(window, &rect)) return;
    int32_t x, y;
    if (!Pointer.GetCursorPos(&x, &y)) return;
    LastDragMove = now;
    // Subtracted in 64 bits, which cannot overflow: anchor 100 and cursor 130 give 30.
    ThePanel.MoveBy(ClampToInt32(int64_t{x} - AnchorX), ClampToInt32(int64_t{y} - AnchorY));
    AnchorX = x;
    AnchorY = y;
}

bool PanelDrag::End()
{
    if (!Dragging) return false;
    Dragging = false;
    Pointer.ReleaseCapture();
    return true;
}
