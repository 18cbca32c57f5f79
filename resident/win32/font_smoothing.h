/*
 * Gives the core access to display rotation and font smoothing orientation, with failed queries
 * reported as false.
 */
#pragma once
#include "resident/core/font_smoothing.h"

class Win32FontSmoothing : public FontSmoothing {
public:
    bool GetDisplayRotation(uint32_t* rotation) override;
    bool GetFontSmoothingOrientation(uint32_t* orientation) override;
    void SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile) override;
    void InvalidateAllWindows() override;
};
