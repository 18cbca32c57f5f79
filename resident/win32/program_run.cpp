#include "resident/win32/program_run.h"

#include "engine/win32/system_function.h"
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

// Begun once the first panel is painted, which is when winmm is first loaded.
void Win32ProgramRun::TimeBeginPeriod(unsigned milliseconds)
{
    static auto* const begin = SystemFunction<decltype(timeBeginPeriod)>(L"winmm.dll", "timeBeginPeriod");
    if (begin != nullptr) begin(milliseconds);
}

void Win32ProgramRun::TimeEndPeriod(unsigned milliseconds)
{
    static auto* const end = SystemFunction<decltype(timeEndPeriod)>(L"winmm.dll", "timeEndPeriod");
    if (end != nullptr) end(milliseconds);
}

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
    for (;;) {
        PostIfIdle();
        if (::GetMessageW(&message, nullptr, 0, 0) <= 0) return;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

void Win32ProgramRun::PostWhenIdle(WindowHandle window, unsigned message)
{
    IdleWindow = window;
    IdleMessage = message;
}

// A paint still due is a message too: idle comes after it.
void Win32ProgramRun::PostIfIdle()
{
    MSG waiting;
    if (IdleMessage == 0 || ::PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE)) return;
    ::PostMessageW(static_cast<HWND>(IdleWindow), IdleMessage, 0, 0);
    IdleMessage = 0;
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
    // Asked for once the first panel is painted: the library is not loaded before.
    static auto* const startListening =
        SystemFunction<decltype(WTSRegisterSessionNotification)>(L"wtsapi32.dll", "WTSRegisterSessionNotification");
    static auto* const stopListening =
        SystemFunction<decltype(WTSUnRegisterSessionNotification)>(L"wtsapi32.dll", "WTSUnRegisterSessionNotification");
    HWND handle = static_cast<HWND>(window);
    if (listen) {
        if (startListening != nullptr) startListening(handle, NOTIFY_FOR_THIS_SESSION);
    } else if (stopListening != nullptr) {
        stopListening(handle);
    }
}
