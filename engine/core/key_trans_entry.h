#pragma once
#include <cstdint>

// Modifier bits of a key translation flag word; a button's kind word carries the
// same bits shifted left by KindModifierShift.
constexpr uint32_t ModCtrl = 0x01;
constexpr uint32_t ModShift = 0x02;
constexpr uint32_t ModAlt = 0x04;
constexpr uint32_t ToggleFlag = 0x10;
constexpr int KindModifierShift = 12;

// One key translation as the panel file, the programs and the hook library
// exchange it: three little-endian 32-bit integers back to back.
struct KeyTransEntry {
    int32_t Input;   // 0..265: virtual key or tablet button 256..265
    int32_t Output;  // 0..255: virtual key
    int32_t Flags;   // ModCtrl, ModShift, ModAlt, ToggleFlag
};
static_assert(sizeof(KeyTransEntry) == 12, "KeyTransEntry is shared with the hook library");
