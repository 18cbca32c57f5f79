#pragma once
#include "resident_platform.h"

// The resident tool's system calls made with the real Windows API.
class Win32ResidentPlatform : public ResidentPlatform {
public:
    bool GetDisplayRotation(uint32_t* rotation) override;
    bool GetFontSmoothingOrientation(uint32_t* orientation) override;
    void SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile) override;
    void InvalidateAllWindows() override;
};
