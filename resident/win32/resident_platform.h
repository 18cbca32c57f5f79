/*
 * Puts the display, font smoothing, thread input, tray, menu and message loop calls of Windows
 * behind the base class's virtual methods, so that callers need no Windows types. The class's one
 * field is a table of tray icon handles. Many methods bear the name of a Windows function; inside
 * the class the plain name finds the method, so a body that means the system's function has to
 * write it with a leading "::".
 */
#pragma once
#include "resident/core/resident_platform.h"

// The resident tool's system calls made with the real Windows API.
class Win32ResidentPlatform : public ResidentPlatform {
public:
    bool GetDisplayRotation(uint32_t* rotation) override;
    bool GetFontSmoothingOrientation(uint32_t* orientation) override;
    void SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile) override;
    void InvalidateAllWindows() override;
    uint32_t GetWindowThreadProcessId(WindowHandle window, uint32_t* processId) override;
    // With attach false this undoes an earlier attachment of the same two threads, so a successful
    // attach needs a matching detach.
    bool AttachThreadInput(uint32_t fromThread, uint32_t toThread, bool attach) override;
    uint32_t GetCurrentThreadId() override;
    bool GetExeName(WindowHandle window, std::string* name) override;
    void GetScreenSize(int32_t* width, int32_t* height) override;
    void MessageBeep() override;
    // Windows expects a timer period to be ended with the same millisecond value it was begun
    // with, so pair this with TimeEndPeriod.
    void TimeBeginPeriod(unsigned milliseconds) override;
    void TimeEndPeriod(unsigned milliseconds) override;
    bool CreateOwnedMutex(const char* name) override;
    std::string CurrentFolder() override;
    void LoadTrayIcons(void* instance) override;
    MenuHandle LoadToolMenu(void* instance) override;
    void DestroyMenu(MenuHandle menu) override;
    void RunMessageLoop() override;
    void PostQuitMessage(int exitCode) override;
    unsigned RegisterMessageName(const char* name) override;
    bool AddTrayIcon(WindowHandle window, unsigned id, unsigned callbackMessage, int32_t iconIndex,
                     const char* tip) override;
    void ChangeTrayIcon(WindowHandle window, unsigned id, int32_t iconIndex) override;
    void DeleteTrayIcon(WindowHandle window, unsigned id) override;
    void CheckMenuItem(MenuHandle menu, unsigned id, bool checked) override;
    // Windows wants the owner in the foreground before a tray icon's menu opens; otherwise a click
    // elsewhere does not close the menu.
    void TrackPopupMenu(MenuHandle menu, WindowHandle owner, int32_t x, int32_t y) override;
    void SetForegroundWindow(WindowHandle window) override;
    bool GetCursorPos(int32_t* x, int32_t* y) override;
    bool GetWindowRect(WindowHandle window, Rect* rect) override;
    void SetCapture(WindowHandle window) override;
    void ReleaseCapture() override;
    void PlaySoundAsync(const char* path) override;

private:
    // Valid indexes are 0 to 15. Entries start as null, so one that was never filled reads as
    // null.
    void* TrayIcons[16] = {};  // icon handles by index
};

// Messages a process of lower integrity may post to the tool's window when the
// tool runs elevated; nothing on systems without that separation.
void LetThroughFromLowerIntegrity(unsigned message);
