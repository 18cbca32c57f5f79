/*
 * Implements the tool's system services in one class on the ANSI Windows calls, from display
 * settings and input queues to the message loop, tray icon, menu, pointer and sound. Many methods
 * are thin forwards whose leading :: selects the system function over the method of the same name.
 * Order matters for the tray: LoadTrayIcons fills the table that AddTrayIcon and ChangeTrayIcon
 * pick from, and window and id name the icon in later calls.
 */
#include "resident/win32/resident_platform.h"

#include "engine/win32/exe_name.h"
#include "resident/core/resource_ids.h"
#include "resident/core/tray_icon.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>

// The core's values go to and from Windows unconverted, so a mismatch has to stop the build.
static_assert(SmoothingBgr == FE_FONTSMOOTHINGORIENTATIONBGR, "the system's orientation values");
static_assert(SmoothingRgb == FE_FONTSMOOTHINGORIENTATIONRGB, "the system's orientation values");
static_assert(RotationNormal == DMDO_DEFAULT && RotationUpsideDown == DMDO_180, "the system's rotation values");

bool Win32ResidentPlatform::GetDisplayRotation(uint32_t* rotation)
{
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) return false;
    // dmFields says which members were filled in; without this test an unreported orientation
    // would read as 0, which is the normal rotation.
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

// The orientation travels in the pointer argument itself, not through an address. SPIF_SENDCHANGE
// announces the change to running programs, and updateProfile also saves it in the user's profile.
void Win32ResidentPlatform::SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile)
{
    UINT flags = SPIF_SENDCHANGE | (updateProfile ? SPIF_UPDATEINIFILE : 0);
    SystemParametersInfoA(SPI_SETFONTSMOOTHINGORIENTATION, 0, reinterpret_cast<PVOID>(static_cast<UINT_PTR>(orientation)),
                          flags);
}

// A null window makes Windows redraw all windows, so text already on screen is drawn again too.
void Win32ResidentPlatform::InvalidateAllWindows() { InvalidateRect(nullptr, nullptr, TRUE); }

uint32_t Win32ResidentPlatform::GetWindowThreadProcessId(WindowHandle window, uint32_t* processId)
{
    DWORD process = 0;
    DWORD thread = ::GetWindowThreadProcessId(static_cast<HWND>(window), &process);
    if (processId != nullptr) *processId = process;
    return thread;
}

// The two threads share their input state until the same pair is passed again with attach false.
bool Win32ResidentPlatform::AttachThreadInput(uint32_t fromThread, uint32_t toThread, bool attach)
{
    return ::AttachThreadInput(fromThread, toThread, attach) != 0;
}

uint32_t Win32ResidentPlatform::GetCurrentThreadId() { return ::GetCurrentThreadId(); }

bool Win32ResidentPlatform::GetExeName(WindowHandle window, std::string* name)
{
    return ::GetExeName(static_cast<HWND>(window), name);
}

void Win32ResidentPlatform::GetScreenSize(int32_t* width, int32_t* height)
{
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
}

void Win32ResidentPlatform::MessageBeep() { ::MessageBeep(MB_OK); }

void Win32ResidentPlatform::TimeBeginPeriod(unsigned milliseconds) { ::timeBeginPeriod(milliseconds); }

void Win32ResidentPlatform::TimeEndPeriod(unsigned milliseconds) { ::timeEndPeriod(milliseconds); }

// The handle stays open: the mutex is held until the process ends.
bool Win32ResidentPlatform::CreateOwnedMutex(const char* name)
{
    // An existing mutex still gives a valid handle, so ERROR_ALREADY_EXISTS is what tells that
    // another holder came first. It is read at once, before another call can change the last
    // error.
    HANDLE mutex = ::CreateMutexA(nullptr, TRUE, name);
    return mutex != nullptr && ::GetLastError() != ERROR_ALREADY_EXISTS;
}

std::string Win32ResidentPlatform::CurrentFolder()
{
    char folder[MAX_PATH + 1] = {};
    DWORD length = ::GetCurrentDirectoryA(sizeof folder, folder);
    // When the buffer is too small the call returns the size needed. With MAX_PATH at 260 the
    // buffer has 261 bytes: a folder of 260 bytes returns 260 and is used, one of 300 returns 301
    // and gives an empty string, as a failure's 0 does.
    return length > 0 && length < sizeof folder ? std::string(folder, length) : std::string();
}

// Icon resources by tray icon index (Shift 1, Ctrl 2, Alt 4, setting 2 8).
static const WORD TrayIconResources[TrayIconCount] = {107, 108, 110, 109, 111, 112, 113, 114,
                                           118, 119, 121, 120, 122, 123, 124, 125};

void Win32ResidentPlatform::LoadTrayIcons(void* instance)
{
    // The notification area shows small icons; loaded at that size they are
    // scaled once, and sharply, also at high DPI.
    int width = GetSystemMetrics(SM_CXSMICON), height = GetSystemMetrics(SM_CYSMICON);
    for (int i = 0; i < TrayIconCount; ++i) {
        // Shift 1 with Alt 4 makes index 5 and loads resource 112. A failed load leaves null in
        // its slot.
        TrayIcons[i] = ::LoadImageA(static_cast<HINSTANCE>(instance), MAKEINTRESOURCEA(TrayIconResources[i]),
                                    IMAGE_ICON, width, height, LR_DEFAULTCOLOR);
    }
}

MenuHandle Win32ResidentPlatform::LoadToolMenu(void* instance)
{
    return ::LoadMenuA(static_cast<HINSTANCE>(instance), MAKEINTRESOURCEA(IDR_TOOL_MENU));
}

void Win32ResidentPlatform::DestroyMenu(MenuHandle menu) { ::DestroyMenu(static_cast<HMENU>(menu)); }

void Win32ResidentPlatform::RunMessageLoop()
{
    MSG message;
    // GetMessage gives 0 for WM_QUIT and -1 on error; the comparison ends the loop in both cases.
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

void Win32ResidentPlatform::PostQuitMessage(int exitCode) { ::PostQuitMessage(exitCode); }

unsigned Win32ResidentPlatform::RegisterMessageName(const char* name)
{
    UINT message = ::RegisterWindowMessageA(name);
    if (message != 0) LetThroughFromLowerIntegrity(message);
    return message;
}

// The rest stays zero: a caller that sets members also names them in uFlags, and Windows reads
// just those.
static NOTIFYICONDATAA TrayIconData(WindowHandle window, unsigned id)
{
    NOTIFYICONDATAA data = {};
    data.cbSize = sizeof data;
    data.hWnd = static_cast<HWND>(window);
    data.uID = id;
    return data;
}

bool Win32ResidentPlatform::AddTrayIcon(WindowHandle window, unsigned id, unsigned callbackMessage,
                                        int32_t iconIndex, const char* tip)
{
    NOTIFYICONDATAA data = TrayIconData(window, id);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = callbackMessage;
    // The mask keeps the index within 0 to 15: 16 wraps to 0 and -1 to 15.
    data.hIcon = static_cast<HICON>(TrayIcons[iconIndex & 15]);
    // Cuts an overlong tip and still ends it with a zero.
    lstrcpynA(data.szTip, tip, sizeof data.szTip);
    return ::Shell_NotifyIconA(NIM_ADD, &data) != 0;
}

void Win32ResidentPlatform::ChangeTrayIcon(WindowHandle window, unsigned id, int32_t iconIndex)
{
    NOTIFYICONDATAA data = TrayIconData(window, id);
    data.uFlags = NIF_ICON;
    data.hIcon = static_cast<HICON>(TrayIcons[iconIndex & 15]);
    ::Shell_NotifyIconA(NIM_MODIFY, &data);
}

void Win32ResidentPlatform::DeleteTrayIcon(WindowHandle window, unsigned id)
{
    NOTIFYICONDATAA data = TrayIconData(window, id);
    ::Shell_NotifyIconA(NIM_DELETE, &data);
}

void Win32ResidentPlatform::CheckMenuItem(MenuHandle menu, unsigned id, bool checked)
{
    ::CheckMenuItem(static_cast<HMENU>(menu), id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// Without TPM_RETURNCMD the chosen id reaches the owner as WM_COMMAND, so nothing is returned
// here.
void Win32ResidentPlatform::TrackPopupMenu(MenuHandle menu, WindowHandle owner, int32_t x, int32_t y)
{
    ::TrackPopupMenu(::GetSubMenu(static_cast<HMENU>(menu), 0), TPM_LEFTALIGN | TPM_LEFTBUTTON, x, y, 0,
                     static_cast<HWND>(owner), nullptr);
}

// A popup menu whose owner is in the background does not close on a click elsewhere, so this call
// belongs before TrackPopupMenu.
void Win32ResidentPlatform::SetForegroundWindow(WindowHandle window)
{
    ::SetForegroundWindow(static_cast<HWND>(window));
}

bool Win32ResidentPlatform::GetCursorPos(int32_t* x, int32_t* y)
{
    POINT point;
    // On failure the outputs stay as the caller set them.
    if (!::GetCursorPos(&point)) return false;
    *x = point.x;
    *y = point.y;
    return true;
}

bool Win32ResidentPlatform::GetWindowRect(WindowHandle window, Rect* rect)
{
    RECT area;
    if (!::GetWindowRect(static_cast<HWND>(window), &area)) return false;
    *rect = Rect{area.left, area.top, area.right, area.bottom};
    return true;
}

void Win32ResidentPlatform::SetCapture(WindowHandle window) { ::SetCapture(static_cast<HWND>(window)); }

void Win32ResidentPlatform::ReleaseCapture() { ::ReleaseCapture(); }

void Win32ResidentPlatform::PlaySoundAsync(const char* path) { ::sndPlaySoundA(path, SND_ASYNC); }

// ChangeWindowMessageFilter exists from Windows Vista on, so it is looked up.
void LetThroughFromLowerIntegrity(unsigned message)
{
    using FilterCall = BOOL(WINAPI*)(UINT message, DWORD flag);
    // user32 is already loaded in a program with windows, so its handle is fetched without loading
    // it or taking a reference to release.
    HMODULE user = ::GetModuleHandleA("user32.dll");
    if (user == nullptr) return;
    FilterCall filter =
        reinterpret_cast<FilterCall>(reinterpret_cast<void*>(::GetProcAddress(user, "ChangeWindowMessageFilter")));
    const DWORD MessageFilterAdd = 1;
    if (filter != nullptr) filter(message, MessageFilterAdd);
}
