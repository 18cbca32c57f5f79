#pragma once
#include "engine/core/application_names.h"
#include "engine/core/platform.h"

#include <cstdint>
#include <string>

// What the panel selection asks of the system about the application in front:
// the thread and process owning a window, the attachment of the tool's input
// to that thread, the executable's name and whether it takes the tool's input,
// the thread of the shell's taskbar, the screen's shape, the beep for a panel
// that cannot be read, and the system's events on a change of the foreground.
class ForegroundApplications {
public:
    virtual ~ForegroundApplications() = default;

    virtual uint32_t GetWindowThreadProcessId(WindowHandle window, uint32_t* processId) = 0;
    virtual bool AttachThreadInput(uint32_t fromThread, uint32_t toThread, bool attach) = 0;
    // The tool's own thread, whose input is attached.
    virtual uint32_t GetCurrentThreadId() = 0;
    // The thread of the taskbar, which holds the tray: a click on a tray icon
    // puts one of its windows in front for a moment. 0 without a taskbar.
    virtual uint32_t GetTrayThreadId() = 0;
    // The application owning a window, as the engine's lookup names it;
    // false, and facts untouched, when it cannot be found.
    virtual bool DescribeApplication(WindowHandle window, ApplicationFacts* facts) = 0;
    // The primary screen in pixels.
    virtual void GetScreenSize(int32_t* width, int32_t* height) = 0;
    virtual void MessageBeep() = 0;
    // From now on a change of the foreground window or of the keyboard focus
    // posts MSG_FOREGROUND_CHANGED to the window; false when the system
    // raises no such events. Not every system raises them every time.
    virtual bool ListenForForegroundChanges(WindowHandle window) = 0;
    virtual void StopListening() = 0;
};
