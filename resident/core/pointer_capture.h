#pragma once
#include "engine/core/platform.h"

#include <cstdint>

// The pointer on the screen and the panel window it is measured against, the
// capture held while the panel is dragged, and the sound of a click.
class PointerCapture {
public:
    virtual ~PointerCapture() = default;

    virtual bool GetCursorPos(int32_t* x, int32_t* y) = 0;
    virtual bool GetWindowRect(WindowHandle window, Rect* rect) = 0;
    virtual void SetCapture(WindowHandle window) = 0;
    virtual void ReleaseCapture() = 0;
    // A wave file played without waiting; a missing file gives the default sound.
    virtual void PlaySoundAsync(const char* path) = 0;
};
