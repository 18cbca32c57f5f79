#pragma once
#include "engine/core/key_code_table.h"
#include "engine/core/key_trans_entry.h"
#include "qbddll/core/key_translation_platform.h"

#include <cstdint>

// Run-time bit of a slot's flag word: its output key is down.
constexpr uint32_t HeldFlag = 0x100;
// Flag bits that make a slot mapped to its own key do something.
constexpr uint32_t ActiveFlagMask = ModCtrl | ModShift | ModAlt | ToggleFlag;

constexpr int KeySlotCount = 256;

// Hook code of a message that was only looked at and stays in the queue.
constexpr int32_t HookCodeNoRemove = 3;
// Bit of a low-level event's flag word that marks a key release.
constexpr uint32_t LowLevelKeyUp = 0x80;

// One event as the low-level keyboard hook receives it.
struct LowLevelKeyEvent {
    int32_t Code;        // hook code
    uintptr_t WParam;    // handed on to the next hook unchanged
    intptr_t LParam;     // handed on to the next hook unchanged
    uint32_t VirtualKey;
    uint32_t Flags;      // LowLevelKeyUp, injected, extended ... as the system sets them
    uintptr_t ExtraInfo;
};

// Output code and flag word per input virtual key.
struct KeyTransTable {
    int32_t OutKey[KeySlotCount];
    uint32_t KeyFlag[KeySlotCount];
};

// The keyboard hook's decisions, away from any window system: which key
// events pass, which are swallowed and replaced by other keys, and which one
// is captured for a dialog. Everything starts at zero: translation off, no
// active slot, no filter, no capture.
class KeyTranslation {
public:
    // constexpr, so that the hook library holds one without any start-up code.
    constexpr explicit KeyTranslation(KeyTranslationPlatform& platform) : Os(platform) {}

    void LoadKeyTrans(const KeyTransEntry* entries, int32_t count);
    // 1 swallows the event; anything else is what the next hook answered.
    intptr_t TranslateKeyEvent(const LowLevelKeyEvent& event);
    unsigned SendTransKey(int slot, bool press);
    void ReleaseHeldKeys();

    void SetKeyOnOff(int32_t on);
    void SetTabKey(const int32_t* keys);
    void SetKeyDevMask(uint32_t mask, uint32_t value);
    void SetKeyInWnd(WindowHandle window) { KeyInWnd = window; }
    // Whether any key event could come out other than it went in: a capture
    // armed, an output held, or translation on with a slot that does something.
    bool WantsKeyEvents() const;

    KeyTransTable Table{};
    int32_t KeyOn = 0;
    uint32_t DevMask = 0;
    uint32_t DevValue = 0;
    WindowHandle KeyInWnd = nullptr;
    int32_t TabKey[TabletKeyCount] = {};

private:
    struct KeySequence;

    bool IsActiveSlot(int slot) const;
    bool LetGoOfHeldSlot(uint32_t virtualKey);
    intptr_t Pass(const LowLevelKeyEvent& event);
    intptr_t Capture(const LowLevelKeyEvent& event);
    void AddPress(KeySequence& sequence, int virtualKey, bool newHolder);
    void AddRelease(KeySequence& sequence, int virtualKey, bool wasHolder);
    void AddEvent(KeySequence& sequence, int virtualKey, uint32_t flags);

    KeyTranslationPlatform& Os;
    // How many held slots keep each key down, as output or as modifier: a key
    // goes up only when the last of them lets it go.
    uint16_t HoldCount[KeySlotCount] = {};
};
