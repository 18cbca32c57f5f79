/*
 * Forwards keyboard events to one window through a low-level hook. DllMain keeps the module handle
 * that SetTestHook needs for installing it.
 */
#include "qbedll/win32/qbedll.h"

#include "engine/core/window_messages.h"

// The hook runs in the editor's own thread, so its state needs no section
// shared with other processes.
static HINSTANCE ModuleHandle;
static HHOOK TestHook;
static HWND TestWnd;

static LRESULT CALLBACK TestHookProc(int code, WPARAM message, LPARAM data)
{
    if (code < 0 || code == HC_NOREMOVE) return CallNextHookEx(TestHook, code, message, data);
    if (TestWnd != nullptr) {
        // The message kind is not looked at, so a key's press and its release each post its code.
        const KBDLLHOOKSTRUCT* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        PostMessageW(TestWnd, MSG_TEST_KEY, event->vkCode, 0);
    }
    // A nonzero result withholds the event from other programs, even when no window is set.
    return 1;
}

QBEDLL_API int WINAPI SetTestHook(HWND window)
{
    // Set before the hook exists, so its first event already has a receiver.
    TestWnd = window;
    TestHook = SetWindowsHookExW(WH_KEYBOARD_LL, TestHookProc, ModuleHandle, 0);
    if (TestHook != nullptr) return 1;
    MessageBoxW(nullptr, L"初期化に失敗しました", L"qbedll", MB_OK);
    return 0;
}

QBEDLL_API void WINAPI FreeTestHook(void)
{
    if (TestHook != nullptr) UnhookWindowsHookEx(TestHook);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID)
{
    ModuleHandle = instance;
    return TRUE;
}
