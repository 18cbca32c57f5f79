#include "resident/win32/program_run.h"

#include "engine/win32/wide_text.h"

#include <windows.h>
#include <mmsystem.h>
#include <wtsapi32.h>

// A message a process of lower integrity may post to the tool's window when
// the tool runs elevated. ChangeWindowMessageFilter exists from Windows Vista
// on, so it is looked up.
static void LetThroughFromLowerIntegrity(unsigned message)
{
    using FilterCall = BOOL(WINAPI*)(UINT message, DWORD flag);
    HMODULE user = ::GetModuleHandleW(L"user32.dll");
    if (user == nullptr) return;
    FilterCall filter =
        reinterpret_cast<FilterCall>(reinterpret_cast<void*>(::GetProcAddress(user, "ChangeWindowMessageFilter")));
    const DWORD MessageFilterAdd = 1;
    if (filter != nullptr) filter(message, MessageFilterAdd);
}

void Win32ProgramRun::TimeBeginPeriod(unsigned milliseconds) { ::timeBeginPeriod(milliseconds); }

void Win32ProgramRun::TimeEndPeriod(unsigned milliseconds) { ::timeEndPeriod(milliseconds); }

// The handle stays open: the mutex is held until the process ends.
bool Win32ProgramRun::CreateOwnedMutex(const char* name)
{
    HANDLE mutex = ::CreateMutexW(nullptr, TRUE, Wide(name).c_str());
    return mutex != nullptr && ::GetLastError() != ERROR_ALREADY_EXISTS;
}

std::string Win32ProgramRun::CurrentFolder()
{
    wchar_t folder[MAX_PATH + 1] = {};
    DWORD length = ::GetCurrentDirectoryW(MAX_PATH + 1, folder);
    std::string cp932;
    if (length == 0 || length > MAX_PATH || !Cp932(folder, &cp932)) return std::string();
    return cp932;
}

void Win32ProgramRun::RunMessageLoop()
{
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

void Win32ProgramRun::PostQuitMessage(int exitCode) { ::PostQuitMessage(exitCode); }

unsigned Win32ProgramRun::RegisterMessageName(const char* name)
{
    UINT message = ::RegisterWindowMessageW(Wide(name).c_str());
    if (message != 0) LetThroughFromLowerIntegrity(message);
    return message;
}

void Win32ProgramRun::ListenForSessionChanges(WindowHandle window, bool listen)
{
    HWND handle = static_cast<HWND>(window);
    if (listen) {
        ::WTSRegisterSessionNotification(handle, NOTIFY_FOR_THIS_SESSION);
    } else {
        ::WTSUnRegisterSessionNotification(handle);
    }
}
