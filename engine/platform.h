#pragma once
#include "key_input.h"

#include <cstdint>
#include <string>

// The calls through which the window-free engine and the resident tool reach
// the platform. The Windows build implements them with the real API; tests use
// a recording fake that also models which keys are down.
using ImageHandle = void*;
using WindowHandle = void*;

struct Rect {
    int32_t Left, Top, Right, Bottom;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Key output.
    virtual unsigned SendInput(const KeyInput* inputs, unsigned count) = 0;
    virtual unsigned MapVirtualKeyToScanCode(unsigned virtualKey) = 0;  // map type 0: scan code
    virtual int16_t GetKeyState(int virtualKey) = 0;
    virtual int16_t GetAsyncKeyState(int virtualKey) = 0;

    // Windows and messages.
    virtual WindowHandle GetForegroundWindow() = 0;
    virtual bool PostWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) = 0;
    virtual void InvalidateRect(WindowHandle window, const Rect* rect, bool erase) = 0;
    virtual uint32_t TimeGetTime() = 0;

    // A picture file loaded for drawing. A failed load still gives a handle that
    // draws nothing, as GDI+ does.
    virtual ImageHandle LoadImageFile(const char* path) = 0;
    virtual void FreeImage(ImageHandle image) = 0;
};

inline bool IsDown(int16_t keyState) { return (static_cast<uint16_t>(keyState) & 0x8000) != 0; }
