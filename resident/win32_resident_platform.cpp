/*
 * Carries out the platform interface by direct calls to Windows, turning its structures, flags and
 * BOOL results into the plain integers and bools of the core. The object holds no state here. The
 * two getters that can fail write their output after the system call has succeeded, so on false
 * the caller's variable is unchanged.
 */
#include "win32_resident_platform.h"

#include "exe_name_win32.h"

#include <windows.h>

// Orientation and rotation values pass between the core and Windows without translation, so a
// differing constant has to stop the build.
static_assert(SmoothingBgr == FE_FONTSMOOTHINGORIENTATIONBGR, "the system's orientation values");
static_assert(SmoothingRgb == FE_FONTSMOOTHINGORIENTATIONRGB, "the system's orientation values");
static_assert(RotationNormal == DMDO_DEFAULT && RotationUpsideDown == DMDO_180, "the system's rotation values");

bool Win32ResidentPlatform::GetDisplayRotation(uint32_t* rotation)
{
    DEVMODEA mode = {};
    // Windows reads dmSize to learn which version of the structure it may fill.
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) return false;
    // dmFields tells which members were filled; without this bit dmDisplayOrientation would read
    // as the 0 set above, the same as an unrotated display.
    if ((mode.dmFields & DM_DISPLAYORIENTATION) == 0) return false;
    *rotation = mode.dmDisplayOrientation;
    return true;
}

bool Win32ResidentPlatform::GetFontSmoothingOrientation(uint32_t* orientation)
{
    UINT value = 0;
    if (!SystemParametersInfoA(SPI_GETFONTSMOOTHINGORIENTATION, 0, &value, 0)) return false;
    *orientation = value;
    return true;
}

void Win32ResidentPlatform::SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile)
{
    // The change is broadcast to running programs in either case; updateProfile also stores it in
    // the user's profile.
    UINT flags = SPIF_SENDCHANGE | (updateProfile ? SPIF_UPDATEINIFILE : 0);
    // For this action the pointer argument carries the value itself, not an address, hence the
    // widening to pointer size before the cast.
    SystemParametersInfoA(SPI_SETFONTSMOOTHINGORIENTATION, 0, reinterpret_cast<PVOID>(static_cast<UINT_PTR>(orientation)),
                          flags);
}

// A null window makes Windows redraw all windows, and TRUE has their backgrounds erased too.
void Win32ResidentPlatform::InvalidateAllWindows() { InvalidateRect(nullptr, nullptr, TRUE); }

uint32_t Win32ResidentPlatform::GetWindowThreadProcessId(WindowHandle window, uint32_t* processId)
{
    // Stays 0 when the window is invalid, so the caller gets 0 for both process and thread.
    DWORD process = 0;
    DWORD thread = ::GetWindowThreadProcessId(static_cast<HWND>(window), &process);
    if (processId != nullptr) *processId = process;
    return thread;
}

bool Win32ResidentPlatform::AttachThreadInput(uint32_t fromThread, uint32_t toThread, bool attach)
{
    return ::AttachThreadInput(fromThread, toThread, attach) != 0;
}

uint32_t Win32ResidentPlatform::GetCurrentThreadId() { return ::GetCurrentThreadId(); }

bool Win32ResidentPlatform::GetExeName(WindowHandle window, std::string* name)
{
    // The leading "::" selects the free function; without it the method would call itself.
    return ::GetExeName(static_cast<HWND>(window), name);
}

void Win32ResidentPlatform::GetScreenSize(int32_t* width, int32_t* height)
{
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
}

void Win32ResidentPlatform::MessageBeep() { ::MessageBeep(MB_OK); }
