#include "resident/win32/foreground_applications.h"

#include "engine/win32/process_queries.h"

#include <windows.h>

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
