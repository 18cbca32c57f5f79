#pragma once
#include <cstdint>

// Written into the extra-information field of every key event this system
// synthesizes, so that the keyboard hook lets its own output pass untouched.
constexpr uintptr_t SelfInputMarker = 0x51424B59;  // "QBKY"

constexpr uint32_t InputKeyboard = 1;
constexpr uint32_t KeyEventKeyUp = 0x0002;

constexpr int VkShift = 0x10;
constexpr int VkControl = 0x11;
constexpr int VkMenu = 0x12;
constexpr int VkLShift = 0xA0;
constexpr int VkLControl = 0xA2;
constexpr int VkLMenu = 0xA4;

// One synthesized key event in the layout of the Windows INPUT record of kind
// keyboard, so that an array of them goes to SendInput as it is.
struct KeyInput {
    uint32_t Type;
    uint16_t VirtualKey;
    uint16_t ScanCode;
    uint32_t Flags;
    uint32_t Time;
    uintptr_t ExtraInfo;
    // INPUT is a union as large as its mouse member.
    uint32_t UnionPadding[2];
};

inline bool IsValidKey(int32_t code) { return code >= 1 && code <= 255; }

// Every key event this system synthesizes: a press or a release of one key,
// with its scan code from the system's map, carrying SelfInputMarker.
inline KeyInput SynthesizedKey(int virtualKey, unsigned scanCode, uint32_t flags)
{
    return KeyInput{InputKeyboard, static_cast<uint16_t>(virtualKey), static_cast<uint16_t>(scanCode), flags, 0,
                    SelfInputMarker, {}};
}

// A modifier bit and the left-hand key it holds down. Buttons and translations
// press them in different orders, so each keeps its own list.
struct ModifierKey {
    uint32_t Bit;
    int VirtualKey;
};
