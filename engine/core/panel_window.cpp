#include "engine/core/panel.h"

#include "engine/core/int32_clamp.h"
#include "engine/core/window_messages.h"

#include <algorithm>

uint32_t PanelExStyle(int32_t opacity)
{
    return WsExTopmost | WsExToolWindow | WsExNoActivate | (opacity != 255 ? WsExLayered : 0);
}

int Panel::RegisterPanelClass(void* instance, void* windowProcedure)
{
    Instance = instance;
    DestroyPanelWindow();
    if (ClassRegistered) Os.UnregisterPanelClass(Instance);
    ClassRegistered = Os.RegisterPanelClass(instance, windowProcedure) ? 1 : 0;
    return ClassRegistered ? 0 : -1;
}

WindowHandle Panel::CreatePanelWindow()
{
    if (Window != nullptr) return Window;
    WindowHandle window = Os.CreatePanelWindow(Instance, this, PanelExStyle(Opacity));
    if (window == nullptr) return nullptr;
    Window = window;
    Dpi = Os.GetWindowDpi(window);
    SetAlpha(-1);
    // Acts only on a change: it hides a panel without size, nothing more.
    SetVisible(IsVisible(), true);
    Os.UpdateWindow(Window);
    return Window;
}

void Panel::DestroyPanelWindow()
{
    if (Window == nullptr) return;
    Os.DestroyWindow(Window);
    Window = nullptr;
}

void Panel::SetVisible(bool show, bool clamp)
{
    bool wanted = show && Width > 0 && Height > 0;
    if (wanted == IsVisible()) return;
    Visible = wanted ? 1 : 0;
    if (Window == nullptr) return;
    Os.ShowWindow(Window, wanted);
    if (wanted) ApplyPosition(clamp);
}

bool Panel::IsVisible() const { return Visible != 0; }

void Panel::ApplyPosition(bool clamp)
{
    if (Window == nullptr || !IsVisible()) return;
    if (clamp) {
        // The panel moved under the pen: no button is under it any more.
        LastPenX = -100;
        LastPenY = -100;
        if (FixPos == 0) ClampToWorkArea();
    }
    PlaceWindow();
}

// Right and bottom first, so that a panel larger than the work area ends up at
// its left and top edges.
void Panel::ClampToWorkArea()
{
    Rect area = Os.GetWorkArea();
    int32_t width = ShownWidth(), height = ShownHeight();
    if (int64_t{X} + width > area.Right) X = ClampToInt32(int64_t{area.Right} - width);
    if (int64_t{Y} + height > area.Bottom) Y = ClampToInt32(int64_t{area.Bottom} - height);
    if (X < area.Left) X = area.Left;
    if (Y < area.Top) Y = area.Top;
}

void Panel::PlaceWindow()
{
    Os.MoveWindow(Window, X, Y, ShownWidth(), ShownHeight(), true);
    Os.InvalidateRect(Window, nullptr, false);
}

void Panel::MoveBy(int32_t dx, int32_t dy)
{
    if (FixPos != 0 || PressedIndex >= 0 || (dx == 0 && dy == 0)) return;
    X = ClampToInt32(int64_t{X} + dx);
    Y = ClampToInt32(int64_t{Y} + dy);
    if (Window != nullptr && IsVisible()) PlaceWindow();
}

void Panel::SetAlpha(int32_t alpha)
{
    // Above 255 means opaque; cut to eight bits it would make the panel
    // nearly or wholly invisible.
    if (alpha >= 0) Opacity = std::min(alpha, int32_t{255});
    if (Window == nullptr) return;
    uint32_t style = PanelExStyle(Opacity);
    if (Os.GetWindowExStyle(Window) != style) Os.SetWindowExStyle(Window, style);
    Os.SetLayeredWindowAttributes(Window, static_cast<uint8_t>(Opacity));
}

int32_t Panel::ShownWidth() const { return ClampToInt32(ScaleToDpi(Width, Dpi)); }

int32_t Panel::ShownHeight() const { return ClampToInt32(ScaleToDpi(Height, Dpi)); }

bool Panel::KeepsWindowSize(int32_t* width, int32_t* height) const
{
    if (!IsVisible()) return false;
    *width = ShownWidth();
    *height = ShownHeight();
    return true;
}

LogFontA Panel::ShownFont() const
{
    LogFontA font = FontFace;
    font.lfHeight = ScaleFontHeight(FontFace.lfHeight, Dpi);
    font.lfWidth = ScaleFontHeight(FontFace.lfWidth, Dpi);
    return font;
}

// The panel keeps its place: its top left corner stays where the user put it,
// and only its size follows the DPI (the system's suggested rectangle would
// move it).
void Panel::OnDpiChanged(int32_t dpi)
{
    if (dpi <= 0 || dpi == Dpi) return;
    Dpi = dpi;
    // What was under the pen is not under it at the new size.
    LastPenX = -100;
    LastPenY = -100;
    ApplyPosition(false);
}

intptr_t Panel::HandleMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // Also while hidden, so that the panel shows at the DPI it is on.
    if (message == WmDpiChanged) {
        OnDpiChanged(WParamDpi(wParam));
        return 0;
    }
    if (!IsVisible()) return -1;
    switch (message) {
    case WmCreate:
        // The window handle is not stored yet while the window is being created.
        if (OwnHoverTimer) StartHoverTimer(window);
        break;
    case WmPaint:
        Os.PaintWindow(window, *this);
        return 0;
    case WmTimer:
        OnTimer(wParam);
        break;
    case WmMouseMove:
        OnMouseMove(lParam);
        break;
    case WmLButtonDown:
        PenDown(LParamX(lParam), LParamY(lParam));
        break;
    case WmLButtonUp:
    case MSG_DRAG_RELEASED:
        PenUp();
        break;
    default:
        break;
    }
    return -1;
}
