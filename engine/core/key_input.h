#pragma once
#include <cstdint>

// Written into the extra-information field of every key event this system
// synthesizes, so that the keyboard hook lets its own output pass untouched.
constexpr uintptr_t SelfInputMarker = 0x51424B59;  // "QBKY"

constexpr uint32_t InputKeyboard = 1;
constexpr uint32_t KeyEventExtendedKey = 0x0001;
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

// The keys whose scan code has the E0 prefix on a PC keyboard, as the system
// reports them when they are typed. Without the extended flag the arrows and
// the six keys above them arrive as their numeric-pad twins. The system's own
// map cannot say which keys these are: Wine's knows only right Ctrl and Alt.
inline bool IsExtendedKey(int virtualKey)
{
    switch (virtualKey) {
    case 0x03:  // Break
    case 0x21:  // Page Up
    case 0x22:  // Page Down
    case 0x23:  // End
    case 0x24:  // Home
    case 0x25:  // Left
    case 0x26:  // Up
    case 0x27:  // Right
    case 0x28:  // Down
    case 0x2C:  // Print Screen
    case 0x2D:  // Insert
    case 0x2E:  // Delete
    case 0x5B:  // left Windows
    case 0x5C:  // right Windows
    case 0x5D:  // Apps
    case 0x5F:  // Sleep
    case 0x6F:  // numeric pad's Divide
    case 0x90:  // Num Lock
    case 0xA3:  // right Ctrl
    case 0xA5:  // right Alt
        return true;
    default:
        // Browser, volume, media and launch keys.
        return virtualKey >= 0xA6 && virtualKey <= 0xB7;
    }
}

// Every key event this system synthesizes: a press (flags 0) or a release
// (KeyEventKeyUp) of one key, with its scan code from the system's map and the
// extended flag where the key has one, carrying SelfInputMarker.
inline KeyInput SynthesizedKey(int virtualKey, unsigned scanCode, uint32_t flags)
{
    if (IsExtendedKey(virtualKey)) flags |= KeyEventExtendedKey;
    return KeyInput{InputKeyboard, static_cast<uint16_t>(virtualKey), static_cast<uint16_t>(scanCode), flags, 0,
                    SelfInputMarker, {}};
}

// A modifier bit and the left-hand key it holds down. Buttons and translations
// press them in different orders, so each keeps its own list.
struct ModifierKey {
    uint32_t Bit;
    int VirtualKey;
};
