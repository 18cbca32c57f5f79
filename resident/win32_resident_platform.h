/*
 * Declares the display, font smoothing, window, thread and beep calls that the resident tool's
 * core makes through its base class, with no data members of its own.
 */
#pragma once
#include "resident_platform.h"

// The resident tool's system calls made with the real Windows API.
class Win32ResidentPlatform : public ResidentPlatform {
public:
    // On false the output is left unwritten.
    bool GetDisplayRotation(uint32_t* rotation) override;
    bool GetFontSmoothingOrientation(uint32_t* orientation) override;
    void SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile) override;
    void InvalidateAllWindows() override;
    // Returns the thread id; processId may be null when the process is not wanted.
    uint32_t GetWindowThreadProcessId(WindowHandle window, uint32_t* processId) override;
    bool AttachThreadInput(uint32_t fromThread, uint32_t toThread, bool attach) override;
    uint32_t GetCurrentThreadId() override;
    bool GetExeName(WindowHandle window, std::string* name) override;
    void GetScreenSize(int32_t* width, int32_t* height) override;
    void MessageBeep() override;
};
