#pragma once
#include <cstdint>

// The system's window message numbers that the engine handles, for code that is
// built without the Windows headers.
constexpr unsigned WmCreate = 0x0001;
constexpr unsigned WmPaint = 0x000F;
constexpr unsigned WmCommand = 0x0111;
constexpr unsigned WmTimer = 0x0113;
constexpr unsigned WmMouseMove = 0x0200;
constexpr unsigned WmLButtonDown = 0x0201;
constexpr unsigned WmLButtonUp = 0x0202;

// The signed client coordinates that a mouse message packs into its lParam.
inline int32_t LParamX(intptr_t lParam) { return static_cast<int16_t>(static_cast<uintptr_t>(lParam) & 0xFFFF); }
inline int32_t LParamY(intptr_t lParam) { return static_cast<int16_t>((static_cast<uintptr_t>(lParam) >> 16) & 0xFFFF); }
