#include "qbddll/core/key_translation.h"

#include "engine/core/key_input.h"
#include "engine/core/window_messages.h"

namespace {

// Pressed in this order and released in the reverse one.
constexpr ModifierKey Modifiers[] = {{ModCtrl, VkLControl}, {ModShift, VkLShift}, {ModAlt, VkLMenu}};
constexpr int ModifierCount = sizeof Modifiers / sizeof Modifiers[0];

}  // namespace

// The events of one injection: the modifiers and the output key, at most four.
struct KeyTranslation::KeySequence {
    KeyInput Events[ModifierCount + 1];
    unsigned Count = 0;
};

void KeyTranslation::LoadKeyTrans(const KeyTransEntry* entries, int32_t count)
{
    ReleaseHeldKeys();
    for (int slot = 0; slot < KeySlotCount; ++slot) {
        Table.OutKey[slot] = slot;
        Table.KeyFlag[slot] = 0;
    }
    for (int32_t i = 0; i < count; ++i) {
        const KeyTransEntry& entry = entries[i];
        int32_t input = entry.Input;
        if (input >= TabletKeyFirst && input < TabletKeyFirst + TabletKeyCount) input = TabKey[input - TabletKeyFirst];
        if (!IsValidKey(input) || !IsValidKey(entry.Output)) continue;
        Table.OutKey[input] = entry.Output;
        // A flag word from a panel file must not claim that a key is down.
        Table.KeyFlag[input] = static_cast<uint32_t>(entry.Flags) & ~HeldFlag;
    }
}

intptr_t KeyTranslation::TranslateKeyEvent(const LowLevelKeyEvent& event)
{
    if (event.Code < 0 || event.Code == HookCodeNoRemove) return Pass(event);
    // Our own output comes back through this hook and is never translated again.
    if (event.ExtraInfo == SelfInputMarker) return Pass(event);
    bool release = (event.Flags & LowLevelKeyUp) != 0;
    // What a press put down goes up with its release, whatever comes next: a
    // release with other device bits than its press, or one taken by a
    // capture, would otherwise leave the output down.
    bool letGo = release && LetGoOfHeldSlot(event.VirtualKey);
    if (KeyInWnd != nullptr) return Capture(event);
    if (letGo) return 1;
    if (KeyOn == 0) return Pass(event);
    if ((event.Flags & DevMask) != DevValue) return Pass(event);
    if (event.VirtualKey >= KeySlotCount) return Pass(event);
    int slot = static_cast<int>(event.VirtualKey);
    if (!IsActiveSlot(slot)) return Pass(event);

    if (Table.KeyFlag[slot] & ToggleFlag) {
        // A toggle latches on the release of its key, never on the press.
        if (release) SendTransKey(slot, (Table.KeyFlag[slot] & HeldFlag) == 0);
        return 1;
    }
    // A release that gets here finds nothing of this slot down: its press
    // passed untranslated, or a reload or switch-off already let the output go.
    // The release goes on as it is, so that a press that passed is not left
    // hanging and no key is let go that this slot never pressed.
    if (release) return Pass(event);
    SendTransKey(slot, true);
    return 1;
}

bool KeyTranslation::LetGoOfHeldSlot(uint32_t virtualKey)
{
    if (virtualKey >= KeySlotCount) return false;
    int slot = static_cast<int>(virtualKey);
    // A latched toggle stays down across releases; only a release that the
    // toggle rule below takes lets it go.
    if ((Table.KeyFlag[slot] & (HeldFlag | ToggleFlag)) != HeldFlag) return false;
    SendTransKey(slot, false);
    return true;
}

unsigned KeyTranslation::SendTransKey(int slot, bool press)
{
    if (slot < 1 || slot >= KeySlotCount || !IsValidKey(Table.OutKey[slot])) return 0;
    uint32_t old = Table.KeyFlag[slot];
    bool wasHeld = (old & HeldFlag) != 0;
    Table.KeyFlag[slot] = press ? old | HeldFlag : old & ~HeldFlag;
    bool withModifiers = (old & ToggleFlag) == 0;
    int output = Table.OutKey[slot];

    KeySequence sequence;
    if (press) {
        for (const ModifierKey& modifier : Modifiers) {
            if (withModifiers && !wasHeld && (old & modifier.Bit)) AddPress(sequence, modifier.VirtualKey, true);
        }
        AddPress(sequence, output, !wasHeld);
    } else {
        AddRelease(sequence, output, wasHeld);
        for (int i = ModifierCount - 1; i >= 0; --i) {
            if (withModifiers && (old & Modifiers[i].Bit)) AddRelease(sequence, Modifiers[i].VirtualKey, wasHeld);
        }
    }
    if (sequence.Count == 0) return 0;
    return Os.SendInput(sequence.Events, sequence.Count);
}

void KeyTranslation::ReleaseHeldKeys()
{
    for (int slot = 0; slot < KeySlotCount; ++slot) {
        if (Table.KeyFlag[slot] & HeldFlag) SendTransKey(slot, false);
    }
}

void KeyTranslation::SetKeyOnOff(int32_t on)
{
    if (KeyOn != 0 && on == 0) ReleaseHeldKeys();
    KeyOn = on;
}

void KeyTranslation::SetTabKey(const int32_t* keys)
{
    for (int i = 0; i < TabletKeyCount; ++i) TabKey[i] = keys[i];
}

void KeyTranslation::SetKeyDevMask(uint32_t mask, uint32_t value)
{
    DevMask = mask;
    DevValue = value;
}

bool KeyTranslation::WantsKeyEvents() const
{
    if (KeyInWnd != nullptr) return true;
    for (int slot = 0; slot < KeySlotCount; ++slot) {
        if ((Table.KeyFlag[slot] & HeldFlag) || (KeyOn != 0 && IsActiveSlot(slot))) return true;
    }
    return false;
}

bool KeyTranslation::IsActiveSlot(int slot) const
{
    if (slot < 1 || slot >= KeySlotCount) return false;
    int32_t output = Table.OutKey[slot];
    return IsValidKey(output) && (output != slot || (Table.KeyFlag[slot] & ActiveFlagMask) != 0);
}

intptr_t KeyTranslation::Pass(const LowLevelKeyEvent& event)
{
    return Os.CallNextHookEx(event.Code, event.WParam, event.LParam);
}

intptr_t KeyTranslation::Capture(const LowLevelKeyEvent& event)
{
    WindowHandle window = KeyInWnd;
    KeyInWnd = nullptr;
    Os.PostWindowMessage(window, MSG_KEY_CAPTURED, event.VirtualKey, static_cast<intptr_t>(event.Flags));
    return 1;
}

void KeyTranslation::AddPress(KeySequence& sequence, int virtualKey, bool newHolder)
{
    if (newHolder) ++HoldCount[virtualKey];
    AddEvent(sequence, virtualKey, 0);
}

void KeyTranslation::AddRelease(KeySequence& sequence, int virtualKey, bool wasHolder)
{
    if (wasHolder && HoldCount[virtualKey] > 0) --HoldCount[virtualKey];
    if (HoldCount[virtualKey] == 0) AddEvent(sequence, virtualKey, KeyEventKeyUp);
}

void KeyTranslation::AddEvent(KeySequence& sequence, int virtualKey, uint32_t flags)
{
    sequence.Events[sequence.Count++] =
        SynthesizedKey(virtualKey, Os.MapVirtualKeyToScanCode(static_cast<unsigned>(virtualKey)), flags);
}
