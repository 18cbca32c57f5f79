#pragma once

#include <cstdint>

// Font-smoothing orientations as the system reports them.
constexpr uint32_t SmoothingBgr = 0;
constexpr uint32_t SmoothingRgb = 1;

// Rotations of a display mode.
constexpr uint32_t RotationNormal = 0;
constexpr uint32_t RotationUpsideDown = 2;

// The ClearType stripe order and the display rotation it depends on.
class FontSmoothing {
public:
    virtual ~FontSmoothing() = default;

    // Rotation of the primary display's current mode; false when the mode
    // cannot be read or reports no rotation.
    virtual bool GetDisplayRotation(uint32_t* rotation) = 0;
    virtual bool GetFontSmoothingOrientation(uint32_t* orientation) = 0;
    // Always broadcast to every window; stored in the user profile only when asked.
    virtual void SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile) = 0;
    // Every window of the desktop repaints, background included.
    virtual void InvalidateAllWindows() = 0;
};
