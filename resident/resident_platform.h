#pragma once
#include "platform.h"

#include <cstdint>
#include <string>

// Font-smoothing orientations as the system reports them.
constexpr uint32_t SmoothingBgr = 0;
constexpr uint32_t SmoothingRgb = 1;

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
};
