/*
 * Derives the stripe order from the chosen mode and the display rotation, sets it and has all
 * windows redrawn. SaveSmoothing has to come before RestoreSmoothing, which otherwise does
 * nothing.
 */
#include "resident/core/cleartype_refresh.h"

ClearTypeRefresh::ClearTypeRefresh(FontSmoothing& smoothing, const ToolSettings& settings)
    : Smoothing(smoothing), Settings(settings)
{
}

void ClearTypeRefresh::RefreshClearType(bool profileAllowed)
{
    uint32_t orientation;
    if (Settings.ClearTypeMode == CtStandard) {
        orientation = SmoothingRgb;
    } else if (Settings.ClearTypeMode == CtReverse) {
        orientation = SmoothingBgr;
    } else {
        return;
    }
    uint32_t rotation;
    if (!Smoothing.GetDisplayRotation(&rotation)) return;
    // Turned upside down the stripes run the other way; on its side the screen
    // has vertical stripes for which there is no orientation to set.
    if (rotation == RotationUpsideDown) {
        // CtStandard on an upside-down screen therefore sets BGR, and CtReverse sets RGB.
        orientation = orientation == SmoothingRgb ? SmoothingBgr : SmoothingRgb;
    } else if (rotation != RotationNormal) {
        return;
    }
    // Stored in the profile only if both the setting and the caller agree.
    Smoothing.SetFontSmoothingOrientation(orientation, Settings.ClearTypeRegistry != 0 && profileAllowed);
    Smoothing.InvalidateAllWindows();
}

void ClearTypeRefresh::SaveSmoothing()
{
    uint32_t orientation;
    // A failed query keeps the earlier saved value, or -1 if there was none.
    if (Smoothing.GetFontSmoothingOrientation(&orientation)) SavedSmoothing = static_cast<int32_t>(orientation);
}

void ClearTypeRefresh::RestoreSmoothing()
{
    if (SavedSmoothing < 0) return;
    // The saved order is put back for the session only, never into the profile.
    Smoothing.SetFontSmoothingOrientation(static_cast<uint32_t>(SavedSmoothing), false);
    Smoothing.InvalidateAllWindows();
}
