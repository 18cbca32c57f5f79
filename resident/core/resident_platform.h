#pragma once
#include "engine/core/platform.h"

#include <cstdint>
#include <string>

// Font-smoothing orientations as the system reports them.
constexpr uint32_t SmoothingBgr = 0;
constexpr uint32_t SmoothingRgb = 1;

using MenuHandle = void*;

// Rotations of a display mode.
constexpr uint32_t RotationNormal = 0;
constexpr uint32_t RotationUpsideDown = 2;

// The system calls the resident tool makes outside the panel engine. The
// Windows build implements them with the real API; tests use a recording fake.
class ResidentPlatform {
public:
    virtual ~ResidentPlatform() = default;

    // Rotation of the primary display's current mode; false when the mode
    // cannot be read or reports no rotation.
    virtual bool GetDisplayRotation(uint32_t* rotation) = 0;
    virtual bool GetFontSmoothingOrientation(uint32_t* orientation) = 0;
    // Always broadcast to every window; stored in the user profile only when asked.
    virtual void SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile) = 0;
    // Every window of the desktop repaints, background included.
    virtual void InvalidateAllWindows() = 0;

    // Foreground tracking: the thread (and process) owning a window, and the
    // attachment of the main thread's input to another thread's.
    virtual uint32_t GetWindowThreadProcessId(WindowHandle window, uint32_t* processId) = 0;
    virtual bool AttachThreadInput(uint32_t fromThread, uint32_t toThread, bool attach) = 0;
    virtual uint32_t GetCurrentThreadId() = 0;
    // The executable file name, without folder, of the process owning a
    // window; false when it cannot be found.
    virtual bool GetExeName(WindowHandle window, std::string* name) = 0;
    // The primary screen in pixels.
    virtual void GetScreenSize(int32_t* width, int32_t* height) = 0;
    // The default beep.
    virtual void MessageBeep() = 0;

    // The program's run: timer resolution, single-instance mutex, program
    // folder, resources and the message loop.
    virtual void TimeBeginPeriod(unsigned milliseconds) = 0;
    virtual void TimeEndPeriod(unsigned milliseconds) = 0;
    // Created owned; false when it cannot be, or another process holds it.
    virtual bool CreateOwnedMutex(const char* name) = 0;
    virtual std::string CurrentFolder() = 0;
    // The sixteen tray icons, afterwards addressed by their index.
    virtual void LoadTrayIcons(void* instance) = 0;
    virtual MenuHandle LoadToolMenu(void* instance) = 0;
    virtual void DestroyMenu(MenuHandle menu) = 0;
    // Until the quit message.
    virtual void RunMessageLoop() = 0;
    virtual void PostQuitMessage(int exitCode) = 0;
    // 0 when the name cannot be registered.
    virtual unsigned RegisterMessageName(const char* name) = 0;

    // The notification-area icon by its index among the tray icons.
    virtual bool AddTrayIcon(WindowHandle window, unsigned id, unsigned callbackMessage, int32_t iconIndex,
                             const char* tip) = 0;
    virtual void ChangeTrayIcon(WindowHandle window, unsigned id, int32_t iconIndex) = 0;
    virtual void DeleteTrayIcon(WindowHandle window, unsigned id) = 0;

    // The tool's menu: check marks by command id anywhere in it, and its first
    // popup opened at a screen point; the chosen item arrives as WM_COMMAND.
    virtual void CheckMenuItem(MenuHandle menu, unsigned id, bool checked) = 0;
    virtual void TrackPopupMenu(MenuHandle menu, WindowHandle owner, int32_t x, int32_t y) = 0;
    virtual void SetForegroundWindow(WindowHandle window) = 0;

    // The pointer and the panel drag.
    virtual bool GetCursorPos(int32_t* x, int32_t* y) = 0;
    virtual bool GetWindowRect(WindowHandle window, Rect* rect) = 0;
    virtual void SetCapture(WindowHandle window) = 0;
    virtual void ReleaseCapture() = 0;
    // A wave file played without waiting; a missing file gives the default sound.
    virtual void PlaySoundAsync(const char* path) = 0;
};
