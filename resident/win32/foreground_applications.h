/*
 * Answers the core's questions about windows, threads and the screen, and tells one window of
 * foreground changes through two event hooks. Either hook is enough for listening to succeed;
 * StopListening removes both and clears their handles.
 */
#pragma once
#include "resident/core/foreground_applications.h"

class Win32ForegroundApplications : public ForegroundApplications {
public:
    uint32_t GetWindowThreadProcessId(WindowHandle window, uint32_t* processId) override;
    bool AttachThreadInput(uint32_t fromThread, uint32_t toThread, bool attach) override;
    uint32_t GetCurrentThreadId() override;
    uint32_t GetTrayThreadId() override;
    bool DescribeApplication(WindowHandle window, ApplicationFacts* facts) override;
    void GetScreenSize(int32_t* width, int32_t* height) override;
    void MessageBeep() override;
    bool ListenForForegroundChanges(WindowHandle window) override;
    void StopListening() override;

private:
    void* ForegroundHook = nullptr;
    void* FocusHook = nullptr;
};
