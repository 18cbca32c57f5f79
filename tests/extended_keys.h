#pragma once
#include "engine/core/key_input.h"

#include <cstdint>

// The keys that a PC keyboard sends with the E0 prefix, written down here from
// the keyboard's scan-code set apart from the engine's own table, so that a key
// missing or extra on either side shows. Their numeric-pad twins (Numpad 0 to
// 9, Decimal), the pad's Enter and the left-hand modifiers have no prefix.
struct NamedKey {
    const char* Name;
    int VirtualKey;
};

const NamedKey E0PrefixKeys[] = {
    {"Break", 0x03},           {"Page Up", 0x21},        {"Page Down", 0x22},      {"End", 0x23},
    {"Home", 0x24},            {"Left", 0x25},           {"Up", 0x26},             {"Right", 0x27},
    {"Down", 0x28},            {"Print Screen", 0x2C},   {"Insert", 0x2D},         {"Delete", 0x2E},
    {"left Windows", 0x5B},    {"right Windows", 0x5C},  {"Apps", 0x5D},           {"Sleep", 0x5F},
    {"Divide", 0x6F},          {"Num Lock", 0x90},       {"right Ctrl", 0xA3},     {"right Alt", 0xA5},
    {"Browser Back", 0xA6},    {"Browser Forward", 0xA7}, {"Browser Refresh", 0xA8}, {"Browser Stop", 0xA9},
    {"Browser Search", 0xAA},  {"Browser Favorites", 0xAB}, {"Browser Home", 0xAC}, {"Volume Mute", 0xAD},
    {"Volume Down", 0xAE},     {"Volume Up", 0xAF},      {"Next Track", 0xB0},     {"Previous Track", 0xB1},
    {"Stop", 0xB2},            {"Play/Pause", 0xB3},     {"Mail", 0xB4},           {"Media Select", 0xB5},
    {"Application 1", 0xB6},   {"Application 2", 0xB7},
};

inline bool HasE0Prefix(int virtualKey)
{
    for (const NamedKey& key : E0PrefixKeys) {
        if (key.VirtualKey == virtualKey) return true;
    }
    return false;
}

// The flags a synthesized event of this key carries besides key-up: the
// extended-key flag (KEYEVENTF_EXTENDEDKEY) or none.
inline uint32_t ExpectedExtendedFlag(int virtualKey) { return HasE0Prefix(virtualKey) ? 0x0001u : 0u; }
