/*
 * Gives the core pointer position, window rectangles, mouse capture and sounds that play on while
 * the caller continues.
 */
#pragma once
#include "resident/core/pointer_capture.h"

class Win32PointerCapture : public PointerCapture {
public:
    bool GetCursorPos(int32_t* x, int32_t* y) override;
    bool GetWindowRect(WindowHandle window, Rect* rect) override;
    void SetCapture(WindowHandle window) override;
    void ReleaseCapture() override;
    void PlaySoundAsync(const char* path) override;
};
