#pragma once
#include "engine/core/key_input.h"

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

class Panel;

// Every key as the calling thread sees it, as GetKeyState tells each one, read
// at once: one round trip to the system instead of one per key.
struct KeyboardState {
    uint8_t Keys[256] = {};
    bool IsDown(int virtualKey) const { return (Keys[virtualKey & 0xFF] & 0x80) != 0; }
};

class Platform {
public:
    virtual ~Platform() = default;

    // Key output.
    virtual unsigned SendInput(const KeyInput* inputs, unsigned count) = 0;
    virtual unsigned MapVirtualKeyToScanCode(unsigned virtualKey) = 0;  // map type 0: scan code
    virtual int16_t GetKeyState(int virtualKey) = 0;
    virtual int16_t GetAsyncKeyState(int virtualKey) = 0;
    // False, and the state untouched, when it cannot be read.
    virtual bool GetKeyboardState(KeyboardState* state) = 0;

    // Windows and messages.
    virtual WindowHandle GetForegroundWindow() = 0;
    virtual bool PostWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) = 0;
    virtual void InvalidateRect(WindowHandle window, const Rect* rect, bool erase) = 0;
    virtual uint32_t TimeGetTime() = 0;
    virtual void MessageBeep() = 0;

    // A picture file loaded for drawing. A failed load still gives a handle that
    // draws nothing, as GDI+ does.
    virtual ImageHandle LoadImageFile(const char* path) = 0;
    virtual void FreeImage(ImageHandle image) = 0;

    // The panel window. The class and window definitions themselves are the
    // platform's; the procedure is the program's own, passed through opaquely.
    virtual bool RegisterPanelClass(void* instance, void* windowProcedure) = 0;
    virtual void UnregisterPanelClass(void* instance) = 0;
    // Created hidden, with the panel's address in the window's user data.
    virtual WindowHandle CreatePanelWindow(void* instance, Panel* panel, uint32_t exStyle) = 0;
    virtual void DestroyWindow(WindowHandle window) = 0;
    virtual void UpdateWindow(WindowHandle window) = 0;
    virtual void ShowWindow(WindowHandle window, bool show) = 0;  // shown without activating
    virtual void MoveWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height,
                            bool repaint) = 0;
    virtual Rect GetWorkArea() = 0;
    // Dots per inch of the monitor the window is on.
    virtual int32_t GetWindowDpi(WindowHandle window) = 0;
    virtual void SetTimer(WindowHandle window, uintptr_t id, unsigned milliseconds) = 0;
    virtual uint32_t GetWindowExStyle(WindowHandle window) = 0;
    virtual void SetWindowExStyle(WindowHandle window, uint32_t exStyle) = 0;
    virtual void SetLayeredWindowAttributes(WindowHandle window, uint8_t alpha) = 0;  // alpha only, no colour key
    // Paints the invalid part of the window from the panel (WM_PAINT).
    virtual void PaintWindow(WindowHandle window, const Panel& panel) = 0;
};

inline bool IsDown(int16_t keyState) { return (static_cast<uint16_t>(keyState) & 0x8000) != 0; }
