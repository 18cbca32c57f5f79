#include "resident/core/cleartype_refresh.h"

ClearTypeRefresh::ClearTypeRefresh(ResidentPlatform& platform, const ToolSettings& settings)
    : Os(platform), Settings(settings)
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
    if (!Os.GetDisplayRotation(&rotation)) return;
    // Turned upside down the stripes run the other way; on its side the screen
    // has vertical stripes for which there is no orientation to set.
    if (rotation == RotationUpsideDown) {
        orientation = orientation == SmoothingRgb ? SmoothingBgr : SmoothingRgb;
    } else if (rotation != RotationNormal) {
        return;
    }
    Os.SetFontSmoothingOrientation(orientation, Settings.ClearTypeRegistry != 0 && profileAllowed);
    Os.InvalidateAllWindows();
}

void ClearTypeRefresh::SaveSmoothing()
{
    uint32_t orientation;
    if (Os.GetFontSmoothingOrientation(&orientation)) SavedSmoothing = static_cast<int32_t>(orientation);
}

void ClearTypeRefresh::RestoreSmoothing()
{
    if (SavedSmoothing < 0) return;
    Os.SetFontSmoothingOrientation(static_cast<uint32_t>(SavedSmoothing), false);
    Os.InvalidateAllWindows();
}
