#include "engine/core/panel.h"

#include "engine/core/paint_geometry.h"
#include "engine/core/window_messages.h"

#include <algorithm>

namespace {

// The key a toggle button latches, or 0 when it latches none.
int32_t ToggleKeyOf(const PanelButton& button)
{
    return ButtonKind(button) == BtnToggle && IsValidKey(button.KeyCode) ? button.KeyCode : 0;
}

} // namespace

void Panel::PenDown(int32_t x, int32_t y)
{
    // A button still pressed means its lift never arrived; finish it so that
    // its keys do not stay down.
    if (PressedIndex >= 0) PenUp();
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
        if (!ButtonContains(Buttons[i], Dpi, x, y)) continue;
        PressButton(i);
        break;
    }
    LastPenX = x;
    LastPenY = y;
    UpdateHover(x, y);
}

void Panel::PenUp()
{
    if (InputEnabled != 0 && HasButton(PressedIndex)) {
        ReleaseButton(PressedIndex);
        int32_t key = ToggleKeyOf(Buttons[PressedIndex]);
        SetButtonState(PressedIndex, key != 0 && IsDown(Os.GetAsyncKeyState(key)) ? StateToggle : StateNormal);
    }
    PressedIndex = -1;
}

void Panel::UpdateHover(int32_t x, int32_t y)
{
    // One read for every toggle; a keyboard that cannot be read shows none latched.
    KeyboardState keys;
    bool anyToggle = std::any_of(Buttons.begin(), Buttons.end(),
                                 [](const PanelButton& button) { return ToggleKeyOf(button) != 0; });
    if (anyToggle) Os.GetKeyboardState(&keys);
    UpdateHover(x, y, keys);
}

void Panel::StepHover(const KeyboardState& keys)
{
    if (IsVisible()) UpdateHover(LastPenX, LastPenY, keys);
}

void Panel::UpdateHover(int32_t x, int32_t y, const KeyboardState& keys)
{
    bool found = PressedIndex >= 0;
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
        const PanelButton& button = Buttons[i];
        int32_t state = StatePush;
        if (i != PressedIndex) {
            bool hovered = !found && ButtonKind(button) != BtnStatic && ButtonContains(button, Dpi, x, y);
            found = found || hovered;
            int32_t key = ToggleKeyOf(button);
            if (key != 0 && keys.IsDown(key)) {
                state = StateToggle;
            } else {
                state = hovered ? StateOver : StateNormal;
            }
        }
        SetButtonState(i, state);
    }
}

void Panel::SetButtonState(int index, int32_t state)
{
    if (!HasButton(index)) return;
    PanelButton& button = Buttons[index];
    if (Window != nullptr && state != button.State) {
        Rect area = ButtonArea(button, Dpi);
        Os.InvalidateRect(Window, &area, false);
    }
    button.State = state;
}

void Panel::SetTargetRefusesInput(bool refuses)
{
    if (refuses == TargetRefusesInput) return;
    TargetRefusesInput = refuses;
    if (Window != nullptr) Os.InvalidateRect(Window, nullptr, false);
}

void Panel::StartHoverTimer(WindowHandle window) { Os.SetTimer(window, HoverTimer, HoverTimerPeriod); }

void Panel::OnTimer(uintptr_t id)
{
    if (id == HoverTimer) UpdateHover(LastPenX, LastPenY);
}

void Panel::OnMouseMove(intptr_t lParam)
{
    // The elapsed time in wrapping arithmetic is right across the timer's wrap
    // and whatever the system's uptime when the first move comes.
    uint32_t now = Os.TimeGetTime();
    if (now - LastMoveTime <= HoverThrottle) return;
    LastMoveTime = now;
    LastPenX = LParamX(lParam);
    LastPenY = LParamY(lParam);
    UpdateHover(LastPenX, LastPenY);
}
