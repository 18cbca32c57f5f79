#include "engine/core/panel.h"

#include "engine/core/window_messages.h"

namespace {

// The left-hand modifiers in the order they go down; they come up the other way.
constexpr ModifierKey Modifiers[] = {{ModShift, VkLShift}, {ModCtrl, VkLControl}, {ModAlt, VkLMenu}};
constexpr int ModifierCount = sizeof Modifiers / sizeof Modifiers[0];

// Which half of a stroke to send: modifiers and key down, key and modifiers up.
constexpr int StrokeDown = 1;
constexpr int StrokeUp = 2;
constexpr int StrokeWhole = StrokeDown | StrokeUp;
constexpr int MaxStrokeEvents = 2 * (ModifierCount + 1);

uint32_t ModifiersOf(const PanelButton& button)
{
    return (button.Kind >> KindModifierShift) & (ModShift | ModCtrl | ModAlt);
}

} // namespace

void Panel::SendKeyStroke(int32_t key, uint32_t modifiers, int parts)
{
    KeyInput events[MaxStrokeEvents] = {};
    unsigned count = 0;
    auto add = [&](int virtualKey, uint32_t flags) {
        events[count++] =
            SynthesizedKey(virtualKey, Os.MapVirtualKeyToScanCode(static_cast<unsigned>(virtualKey)), flags);
    };
    if (parts & StrokeDown) {
        for (const ModifierKey& modifier : Modifiers) {
            if (modifiers & modifier.Bit) add(modifier.VirtualKey, 0);
        }
        add(key, 0);
    }
    if (parts & StrokeUp) {
        add(key, KeyEventKeyUp);
        for (int i = ModifierCount - 1; i >= 0; --i) {
            if (modifiers & Modifiers[i].Bit) add(Modifiers[i].VirtualKey, KeyEventKeyUp);
        }
    }
    Os.SendInput(events, count);
}

void Panel::PressButton(int index)
{
    if (InputEnabled == 0 || TargetRefusesInput || !HasButton(index)) return;
    const PanelButton& button = Buttons[index];
    uint32_t kind = ButtonKind(button);
    if (kind < BtnPush || kind > BtnMenu) return;
    PressedIndex = index;
    if (kind == BtnPush && IsValidKey(button.KeyCode)) SendKeyStroke(button.KeyCode, ModifiersOf(button), StrokeDown);
}

// The action of a button when the pen leaves it, wherever the pen is then.
void Panel::ReleaseButton(int index)
{
    PanelButton& button = Buttons[index];
    uint32_t kind = ButtonKind(button);
    if (kind == BtnMenu) {
        // Refused by a window above the tool, or one that has gone.
        if (button.MenuId != 0 && !Os.PostWindowMessage(Os.GetForegroundWindow(), WmCommand, button.MenuId, 0)) {
            Os.MessageBeep();
        }
        return;
    }
    if (!IsValidKey(button.KeyCode)) return;
    if (kind == BtnPush) SendKeyStroke(button.KeyCode, ModifiersOf(button), StrokeUp);
    if (kind == BtnShot) SendKeyStroke(button.KeyCode, ModifiersOf(button), StrokeWhole);
    if (kind == BtnToggle) {
        // The key's real state decides, so a key released or held elsewhere
        // is flipped from where it actually is.
        bool down = IsDown(Os.GetAsyncKeyState(button.KeyCode));
        SendKeyStroke(button.KeyCode, 0, down ? StrokeUp : StrokeDown);
        button.Held = down ? 0 : 1;
    }
}

// By the key's real state: the thread's own view of the keyboard is the
// application's only while its input is attached there.
void Panel::ReleaseToggles()
{
    for (PanelButton& button : Buttons) {
        if (button.Held <= 0 || !IsValidKey(button.KeyCode) || !IsDown(Os.GetAsyncKeyState(button.KeyCode))) continue;
        SendKeyStroke(button.KeyCode, 0, StrokeUp);
        button.Held = 0;
    }
}
