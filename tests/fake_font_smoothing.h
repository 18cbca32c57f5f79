/*
 * Answers reads of the display rotation and the smoothing orientation from fields, and feeds each
 * orientation written back into later reads, while keeping a history of the writes and a count of
 * the repaints asked for.
 */
#pragma once
#include "resident/core/font_smoothing.h"

#include <vector>

// The display and the font-smoothing setting are plain fields a test sets,
// failures included.
class FakeFontSmoothing : public FontSmoothing {
public:
    struct SmoothingSet {
        uint32_t Orientation;
        bool UpdateProfile;
        bool operator==(const SmoothingSet& o) const
        {
            return Orientation == o.Orientation && UpdateProfile == o.UpdateProfile;
        }
    };

    bool GetDisplayRotation(uint32_t* rotation) override
    {
        // Either flag being false fails the call, and the caller's rotation is then left as it
        // was.
        if (!DisplayModeReadable || !ReportsRotation) return false;
        *rotation = Rotation;
        return true;
    }
    bool GetFontSmoothingOrientation(uint32_t* orientation) override
    {
        if (!SmoothingReadable) return false;
        *orientation = Smoothing;
        return true;
    }
    void SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile) override
    {
        // Setting the same orientation twice adds two entries, so a test can notice a needless
        // write.
        SmoothingSets.push_back(SmoothingSet{orientation, updateProfile});
        Smoothing = orientation;
    }
    void InvalidateAllWindows() override { ++Repaints; }

    bool DisplayModeReadable = true;
    bool ReportsRotation = true;
    uint32_t Rotation = RotationNormal;
    bool SmoothingReadable = true;
    uint32_t Smoothing = SmoothingRgb;
    std::vector<SmoothingSet> SmoothingSets;
    int Repaints = 0;
};
