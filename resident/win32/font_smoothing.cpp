/*
 * Reads the current display's rotation, and reads or sets the subpixel order of the system's font
 * smoothing. The asserts tie the core's constants to the system's, so values pass through without
 * translation; a query that fails returns false and leaves its output untouched.
 */
#include "resident/win32/font_smoothing.h"

#include <windows.h>

static_assert(SmoothingBgr == FE_FONTSMOOTHINGORIENTATIONBGR, "the system's orientation values");
static_assert(SmoothingRgb == FE_FONTSMOOTHINGORIENTATIONRGB, "the system's orientation values");
static_assert(RotationNormal == DMDO_DEFAULT && RotationUpsideDown == DMDO_180, "the system's rotation values");

bool Win32FontSmoothing::GetDisplayRotation(uint32_t* rotation)
{
    DEVMODEW mode = {};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode)) return false;
    // A driver may not report the orientation; the zero left in the field would then pass for
    // unrotated.
    if ((mode.dmFields & DM_DISPLAYORIENTATION) == 0) return false;
    *rotation = mode.dmDisplayOrientation;
    return true;
}

bool Win32FontSmoothing::GetFontSmoothingOrientation(uint32_t* orientation)
{
    UINT value = 0;
    if (!SystemParametersInfoW(SPI_GETFONTSMOOTHINGORIENTATION, 0, &value, 0)) return false;
    *orientation = value;
    return true;
}

void Win32FontSmoothing::SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile)
{
    // Without SPIF_UPDATEINIFILE the change is not written to the user's profile.
    UINT flags = SPIF_SENDCHANGE | (updateProfile ? SPIF_UPDATEINIFILE : 0);
    SystemParametersInfoW(SPI_SETFONTSMOOTHINGORIENTATION, 0, reinterpret_cast<PVOID>(static_cast<UINT_PTR>(orientation)),
                          flags);
}

void Win32FontSmoothing::InvalidateAllWindows() { InvalidateRect(nullptr, nullptr, TRUE); }
