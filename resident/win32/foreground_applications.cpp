#include "resident/win32/foreground_applications.h"

#include "engine/core/window_messages.h"
#include "engine/win32/process_queries.h"

#include <windows.h>

namespace {

// The events' callback knows no object; the tool has one window to tell.
HWND EventTarget = nullptr;

// Out of context: called on the tool's own thread while it waits for messages.
void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD)
{
    if (EventTarget != nullptr) PostMessageW(EventTarget, MSG_FOREGROUND_CHANGED, 0, 0);
}

HWINEVENTHOOK HookEvent(DWORD event)
{
    return SetWinEventHook(event, event, nullptr, OnWinEvent, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
}

} // namespace

uint32_t Win32ForegroundApplications::GetWindowThreadProcessId(WindowHandle window, uint32_t* processId)
{
    DWORD process = 0;
    DWORD thread = ::GetWindowThreadProcessId(static_cast<HWND>(window), &process);
    if (processId != nullptr) *processId = process;
    return thread;
}

bool Win32ForegroundApplications::AttachThreadInput(uint32_t fromThread, uint32_t toThread, bool attach)
{
    return ::AttachThreadInput(fromThread, toThread, attach) != 0;
}

uint32_t Win32ForegroundApplications::GetCurrentThreadId() { return ::GetCurrentThreadId(); }

// Looked up each time: the shell may have restarted since.
uint32_t Win32ForegroundApplications::GetTrayThreadId()
{
    HWND taskbar = ::FindWindowW(L"Shell_TrayWnd", nullptr);
    return taskbar != nullptr ? ::GetWindowThreadProcessId(taskbar, nullptr) : 0;
}

bool Win32ForegroundApplications::DescribeApplication(WindowHandle window, ApplicationFacts* facts)
{
    return SystemApplicationNames().Describe(window, facts);
}

void Win32ForegroundApplications::GetScreenSize(int32_t* width, int32_t* height)
{
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
}

void Win32ForegroundApplications::MessageBeep() { ::MessageBeep(MB_OK); }

// Windows raises the foreground event on every switch; Wine raises only the
// focus event, and only for some applications (Notepad's edit control).
bool Win32ForegroundApplications::ListenForForegroundChanges(WindowHandle window)
{
    EventTarget = static_cast<HWND>(window);
    ForegroundHook = HookEvent(EVENT_SYSTEM_FOREGROUND);
    FocusHook = HookEvent(EVENT_OBJECT_FOCUS);
    return ForegroundHook != nullptr || FocusHook != nullptr;
}

void Win32ForegroundApplications::StopListening()
{
    for (void** hook : {&ForegroundHook, &FocusHook}) {
        if (*hook != nullptr) UnhookWinEvent(static_cast<HWINEVENTHOOK>(*hook));
        *hook = nullptr;
    }
    EventTarget = nullptr;
}
