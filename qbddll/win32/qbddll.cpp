#include "qbddll/win32/qbddll.h"

#include "engine/core/application_names.h"
#include "engine/core/decimal_text.h"
#include "engine/win32/process_queries.h"
#include "engine/win32/wide_text.h"
#include "qbddll/core/hook_client.h"
#include "qbddll/core/hook_thread.h"

static_assert(HookCodeNoRemove == HC_NOREMOVE);
static_assert(LowLevelKeyUp == LLKHF_UP);
static_assert(MouseLeftDown == WM_LBUTTONDOWN);
static_assert(MouseLeftUp == WM_LBUTTONUP);
static_assert(HookCmdKeyTrans > WM_APP);

// Both hooks are low-level ones, run by a thread of this library in the
// tool's process: the library is loaded into no other process, and all its
// state is that thread's own.
static HINSTANCE ModuleHandle;
static HHOOK KeyHook;
static HHOOK MouseHook;
static HANDLE ThreadHandle;
static DWORD ThreadId;

namespace {

// The translation core's four calls, made for real.
class HookPlatform : public KeyTranslationPlatform {
public:
    constexpr HookPlatform() = default;
    unsigned SendInput(const KeyInput* inputs, unsigned count) override
    {
        return ::SendInput(count, reinterpret_cast<INPUT*>(const_cast<KeyInput*>(inputs)), sizeof(INPUT));
    }
    unsigned MapVirtualKeyToScanCode(unsigned virtualKey) override { return ::MapVirtualKeyW(virtualKey, 0); }
    // The hook handle is ignored by the system; one call serves both hooks.
    intptr_t CallNextHookEx(int code, uintptr_t wParam, intptr_t lParam) override
    {
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    bool PostWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) override
    {
        return ::PostMessageW(static_cast<HWND>(window), message, wParam, lParam) != 0;
    }
};

LRESULT CALLBACK KeyHookProc(int code, WPARAM message, LPARAM data);
LRESULT CALLBACK MouseHookProc(int code, WPARAM message, LPARAM data);

// Without the registry value the system waits at most a second. The value is
// a string of digits, or a number on some systems.
uint32_t ReadHookTimeout()
{
    const uint32_t Default = 1000;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return Default;
    }
    wchar_t text[16] = {};
    DWORD size = sizeof text - sizeof text[0];
    DWORD type = 0;
    LONG read = RegQueryValueExW(key, L"LowLevelHooksTimeout", nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    if (read != ERROR_SUCCESS) return Default;
    uint32_t value = 0;
    if (type == REG_DWORD && size == sizeof value) {
        memcpy(&value, text, sizeof value);
    } else if (std::string digits; type == REG_SZ && Cp932(text, &digits)) {
        value = LeadingUnsignedDecimal(digits.c_str());
    }
    return value != 0 ? value : Default;
}

// The lock screen and elevation prompts are desktops of their own, which a
// normal process may not open.
bool InputDesktopIsOurs()
{
    HDESK input = OpenInputDesktop(0, FALSE, DESKTOP_READOBJECTS);
    if (input == nullptr) return false;
    wchar_t inputName[64] = {}, ownName[64] = {};
    bool same = GetUserObjectInformationW(input, UOI_NAME, inputName, sizeof inputName - sizeof(wchar_t), nullptr) &&
                GetUserObjectInformationW(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, ownName,
                                          sizeof ownName - sizeof(wchar_t), nullptr) &&
                lstrcmpiW(inputName, ownName) == 0;
    CloseDesktop(input);
    return same;
}

// Its own lookup: the program's shared one belongs to the main thread.
Win32ProcessQueries Queries;
ApplicationNames Applications(Queries);

// Input to a program above this one passes none of its hooks; a program that
// cannot be told about is taken for one.
bool ForegroundTakesOurInput()
{
    ApplicationFacts facts;
    HWND foreground = GetForegroundWindow();
    if (foreground == nullptr) return true;
    return Applications.Describe(foreground, &facts) && !facts.Elevated;
}

// The hook thread's own window: the target of its raw input and its timer.
HWND InputWindow;
constexpr UINT_PTR WatchdogTimer = 1;

// Raw input of a hook's kind comes while the hook is in, whether the hook is
// called or not: the sign of input that went by it. The last-input time of
// the system would not do, since it moves with either kind.
bool WatchRawInput(LowLevelHook hook, bool on)
{
    RAWINPUTDEVICE device = {1, static_cast<USHORT>(hook == LowLevelHook::Keyboard ? 6 : 2),
                             static_cast<DWORD>(on ? RIDEV_INPUTSINK : RIDEV_REMOVE), on ? InputWindow : nullptr};
    return RegisterRawInputDevices(&device, 1, sizeof device) != FALSE;
}

class Win32HookSystem : public HookSystem {
public:
    constexpr Win32HookSystem() = default;
    bool InstallHook(LowLevelHook hook) override
    {
        HHOOK& handle = Handle(hook);
        handle = hook == LowLevelHook::Keyboard ? SetWindowsHookExW(WH_KEYBOARD_LL, KeyHookProc, ModuleHandle, 0)
                                                : SetWindowsHookExW(WH_MOUSE_LL, MouseHookProc, ModuleHandle, 0);
        if (handle == nullptr) return false;
        InputSeen[Index(hook)] = false;
        WatchRawInput(hook, true);
        return true;
    }
    void RemoveHook(LowLevelHook hook) override
    {
        HHOOK& handle = Handle(hook);
        if (handle == nullptr) return;
        WatchRawInput(hook, false);
        UnhookWindowsHookEx(handle);
        handle = nullptr;
    }
    uint32_t TickCount() override { return GetTickCount(); }
    bool LastInputTime(LowLevelHook hook, uint32_t* time) override
    {
        *time = LastInput[Index(hook)];
        return InputSeen[Index(hook)];
    }
    // The asynchronous state is that of the physical buttons; the hooks see
    // them as the user swapped them.
    bool LeftButtonDown() override
    {
        return (GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) & 0x8000) != 0;
    }
    uint32_t HookTimeout() override { return Timeout; }
    bool InputReachesHooks() override { return InputDesktopIsOurs() && ForegroundTakesOurInput(); }
    void RunWatchdog(bool on) override
    {
        if (on) {
            SetTimer(InputWindow, WatchdogTimer, WatchdogPeriod, nullptr);
        } else {
            KillTimer(InputWindow, WatchdogTimer);
        }
    }

    // False for anything but the keyboard's and the mouse's input.
    bool NoteRawInput(const MSG& message)
    {
        RAWINPUTHEADER header;
        UINT size = sizeof header;
        if (GetRawInputData(reinterpret_cast<HRAWINPUT>(message.lParam), RID_HEADER, &header, &size, sizeof header) !=
            sizeof header) {
            return false;
        }
        if (header.dwType != RIM_TYPEKEYBOARD && header.dwType != RIM_TYPEMOUSE) return false;
        int index = Index(header.dwType == RIM_TYPEKEYBOARD ? LowLevelHook::Keyboard : LowLevelHook::Mouse);
        LastInput[index] = static_cast<uint32_t>(message.time);
        InputSeen[index] = true;
        return true;
    }

    uint32_t Timeout = 1000;

private:
    static int Index(LowLevelHook hook) { return hook == LowLevelHook::Keyboard ? 0 : 1; }
    static HHOOK& Handle(LowLevelHook hook) { return hook == LowLevelHook::Keyboard ? KeyHook : MouseHook; }

    uint32_t LastInput[LowLevelHookCount] = {};
    bool InputSeen[LowLevelHookCount] = {};
};

class ThreadQueue : public HookCommandQueue {
public:
    constexpr ThreadQueue() = default;
    bool PostHookCommand(unsigned command, uintptr_t wParam, intptr_t lParam) override
    {
        return PostThreadMessageW(ThreadId, command, wParam, lParam) != 0;
    }
};

HookPlatform Platform;
Win32HookSystem System;
ThreadQueue Queue;
HookThread Thread(Platform, System);
HookClient Client(Thread, Queue);

static_assert(sizeof(KeyInput) == sizeof(INPUT), "KeyInput has the layout of INPUT");

LRESULT CALLBACK KeyHookProc(int code, WPARAM message, LPARAM data)
{
    LowLevelKeyEvent event = {code, message, data, 0, 0, 0};
    if (code >= 0) {
        const KBDLLHOOKSTRUCT* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        event.VirtualKey = key->vkCode;
        event.Flags = key->flags;
        event.ExtraInfo = key->dwExtraInfo;
    }
    return Thread.OnKeyEvent(event);
}

LRESULT CALLBACK MouseHookProc(int code, WPARAM message, LPARAM data)
{
    return Thread.OnMouseEvent(code, message, data);
}

struct ThreadStart {
    HWND MainWindow;
    HANDLE Ready;
    bool Started;
};

// Commands left behind the quit carry heap data of their own.
void DiscardQueuedCommands()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DiscardHookCommand(message.message, message.lParam);
}

// A window only messages reach, for raw input and the watchdog's timer.
HWND CreateInputWindow()
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = ModuleHandle;
    windowClass.lpszClassName = L"QBDHookThread";
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ModuleHandle,
                           nullptr);
}

DWORD WINAPI HookThreadMain(LPVOID parameter)
{
    auto* start = static_cast<ThreadStart*>(parameter);
    // The queue must exist before the main thread posts its first command.
    MSG message;
    PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    System.Timeout = ReadHookTimeout();
    InputWindow = CreateInputWindow();
    // The start record lives on the caller's stack only until the event is set.
    bool started = InputWindow != nullptr && Thread.Start(start->MainWindow);
    start->Started = started;
    SetEvent(start->Ready);
    if (!started) {
        if (InputWindow != nullptr) DestroyWindow(InputWindow);
        return 1;
    }
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.hwnd == InputWindow) {
            if (message.message == WM_INPUT && System.NoteRawInput(message)) Thread.OnInputArrived();
            if (message.message == WM_TIMER && message.wParam == WatchdogTimer) Thread.OnWatchdogTick();
            // The system frees the raw input's data there.
            DispatchMessageW(&message);
        } else if (message.hwnd == nullptr) {
            Thread.OnCommand(message.message, message.wParam, message.lParam);
        }
    }
    Thread.Stop();
    DestroyWindow(InputWindow);
    DiscardQueuedCommands();
    return 0;
}

bool StartHookThread(HWND window)
{
    ThreadStart start = {window, CreateEventW(nullptr, TRUE, FALSE, nullptr), false};
    if (start.Ready == nullptr) return false;
    ThreadHandle = CreateThread(nullptr, 0, HookThreadMain, &start, 0, &ThreadId);
    // It only ever waits, and every key of the desktop waits for its answer.
    if (ThreadHandle != nullptr) SetThreadPriority(ThreadHandle, THREAD_PRIORITY_HIGHEST);
    if (ThreadHandle != nullptr) WaitForSingleObject(start.Ready, INFINITE);
    CloseHandle(start.Ready);
    if (ThreadHandle == nullptr) return false;
    if (start.Started) return true;
    WaitForSingleObject(ThreadHandle, INFINITE);
    CloseHandle(ThreadHandle);
    ThreadHandle = nullptr;
    return false;
}

} // namespace

QBDDLL_API void WINAPI SetTabKey(const int32_t* keys) { Client.SetTabKey(keys); }

QBDDLL_API int WINAPI SetHook(HWND window)
{
    if (ThreadHandle != nullptr) return 1;
    if (StartHookThread(window)) {
        Client.UseThread(true);
        return 1;
    }
    MessageBoxW(nullptr, L"初期化に失敗しました", L"qbddll", MB_OK);
    return 0;
}

QBDDLL_API void WINAPI SetKeyDevMask(uint32_t mask, uint32_t value) { Client.SetKeyDevMask(mask, value); }

QBDDLL_API void WINAPI SetKeyTrans(const KeyTransEntry* entries, int32_t count) { Client.SetKeyTrans(entries, count); }

QBDDLL_API void WINAPI SetKeyOnOff(int32_t on) { Client.SetKeyOnOff(on); }

QBDDLL_API void WINAPI SetCap(void) { Client.SetCap(); }

QBDDLL_API void WINAPI SetKeyInWnd(HWND window) { Client.SetKeyInWnd(window); }

QBDDLL_API void WINAPI ReleaseHeldKeys(void) { Client.ReleaseHeldKeys(); }

// The thread lets go of every output it holds before its hooks go: without
// them no later key event could.
QBDDLL_API void WINAPI FreeHook(void)
{
    if (ThreadHandle == nullptr) return;
    // A full queue refuses the quit until the thread has taken some commands.
    while (!PostThreadMessageW(ThreadId, WM_QUIT, 0, 0) && WaitForSingleObject(ThreadHandle, 10) == WAIT_TIMEOUT) {
    }
    WaitForSingleObject(ThreadHandle, INFINITE);
    CloseHandle(ThreadHandle);
    ThreadHandle = nullptr;
    Client.UseThread(false);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID)
{
    ModuleHandle = instance;
    return TRUE;
}
