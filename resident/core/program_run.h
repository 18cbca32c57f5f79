#pragma once
#include "engine/core/platform.h"

#include <string>

// The program's run: timer resolution, single-instance mutex, program
// folder, the message loop and its end, and the shell's registered message.
class ProgramRun {
public:
    virtual ~ProgramRun() = default;

    virtual void TimeBeginPeriod(unsigned milliseconds) = 0;
    virtual void TimeEndPeriod(unsigned milliseconds) = 0;
    // Created owned; false when it cannot be, or another process holds it.
    virtual bool CreateOwnedMutex(const char* name) = 0;
    virtual std::string CurrentFolder() = 0;
    // Until the quit message.
    virtual void RunMessageLoop() = 0;
    virtual void PostQuitMessage(int exitCode) = 0;
    // Posted once, when the message loop first finds nothing to do: the
    // window's paint is on screen by then (Wine puts a window's pixels on
    // the display when its thread waits for messages, not at the paint).
    virtual void PostWhenIdle(WindowHandle window, unsigned message) = 0;
    // 0 when the name cannot be registered.
    virtual unsigned RegisterMessageName(const char* name) = 0;
    // The window hears of the session locked or switched away (or stops).
    virtual void ListenForSessionChanges(WindowHandle window, bool listen) = 0;
};
