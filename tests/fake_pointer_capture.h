#pragma once
#include "resident/core/pointer_capture.h"
#include "tests/call_log.h"

// The cursor and the panel window's place are fields a test sets, failures
// included; the capture is held by one window until released.
class FakePointerCapture : public PointerCapture, public CallLog {
public:
    bool GetCursorPos(int32_t* x, int32_t* y) override
    {
        *x = CursorX;
        *y = CursorY;
        return CursorReadable;
    }
    bool GetWindowRect(WindowHandle, Rect* rect) override
    {
        *rect = WindowRect;
        return WindowRectReadable;
    }
    void SetCapture(WindowHandle window) override
    {
        Record("SetCapture");
        Capture = window;
    }
    void ReleaseCapture() override
    {
        Record("ReleaseCapture");
        Capture = nullptr;
    }
    void PlaySoundAsync(const char* path) override { Record(std::string("PlaySoundAsync ") + path); }

    int32_t CursorX = 0, CursorY = 0;
    bool CursorReadable = true;
    Rect WindowRect{0, 0, 0, 0};
    bool WindowRectReadable = true;
    WindowHandle Capture = nullptr;  // the window holding the capture
};
