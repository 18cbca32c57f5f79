#include "qbddll/win32/qbddll.h"

#include "engine/core/window_messages.h"
#include "qbddll/core/key_translation.h"

static_assert(HookCodeNoRemove == HC_NOREMOVE);
static_assert(LowLevelKeyUp == LLKHF_UP);

// Only the mouse hook runs in other processes, so only what it needs lives in
// the section every process that loads this library shares (and can write).
// Everything else is this process's own: the low-level keyboard hook runs in
// the thread that installed it. The section must not be all zero, or the
// linker moves it out of the shared data; this file is also compiled with
// -fno-zero-initialized-in-bss.
struct SharedHookState {
    HHOOK MouseHook;
    HWND MainWnd;
    LONG CapOn;
};
__attribute__((section(".shared"), shared)) SharedHookState Shared = {nullptr, nullptr, 0};

static HINSTANCE ModuleHandle;
static HHOOK KeyHook;

namespace {

// The translation core's four calls, made for real.
class HookPlatform : public KeyTranslationPlatform {
public:
    constexpr HookPlatform() = default;
    unsigned SendInput(const KeyInput* inputs, unsigned count) override
    {
        return ::SendInput(count, reinterpret_cast<INPUT*>(const_cast<KeyInput*>(inputs)), sizeof(INPUT));
    }
    unsigned MapVirtualKeyToScanCode(unsigned virtualKey) override { return ::MapVirtualKeyA(virtualKey, 0); }
    intptr_t CallNextHookEx(int code, uintptr_t wParam, intptr_t lParam) override
    {
        return ::CallNextHookEx(KeyHook, code, wParam, lParam);
    }
    bool PostWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) override
    {
        return ::PostMessageA(static_cast<HWND>(window), message, wParam, lParam) != 0;
    }
};

HookPlatform Platform;
KeyTranslation Translation(Platform);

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
    return Translation.TranslateKeyEvent(event);
}

LRESULT CALLBACK MouseHookProc(int code, WPARAM message, LPARAM data)
{
    if (code >= 0 && code != HC_NOREMOVE) {
        if (Shared.MainWnd == nullptr) {
            Shared.CapOn = 0;
        } else if (Shared.CapOn && message == WM_LBUTTONUP) {
            // The release belongs to the panel button pressed before it.
            PostMessageA(Shared.MainWnd, MSG_DRAG_RELEASED, WM_LBUTTONUP, 0);
            Shared.CapOn = 0;
            return 1;
        }
    }
    return CallNextHookEx(Shared.MouseHook, code, message, data);
}

} // namespace

QBDDLL_API void WINAPI SetTabKey(const int32_t* keys) { Translation.SetTabKey(keys); }

QBDDLL_API int WINAPI SetHook(HWND window)
{
    Shared.MainWnd = window;
    KeyHook = SetWindowsHookExA(WH_KEYBOARD_LL, KeyHookProc, ModuleHandle, 0);
    if (KeyHook != nullptr) {
        Shared.MouseHook = SetWindowsHookExA(WH_MOUSE, MouseHookProc, ModuleHandle, 0);
        if (Shared.MouseHook != nullptr) return 1;
        UnhookWindowsHookEx(KeyHook);
        KeyHook = nullptr;
    }
    MessageBoxA(nullptr, "初期化に失敗しました", "qbddll", MB_OK);
    return 0;
}

QBDDLL_API void WINAPI SetKeyDevMask(uint32_t mask, uint32_t value) { Translation.SetKeyDevMask(mask, value); }

QBDDLL_API void WINAPI SetKeyTrans(const KeyTransEntry* entries, int32_t count)
{
    Translation.LoadKeyTrans(entries, count);
}

QBDDLL_API void WINAPI SetKeyOnOff(int32_t on) { Translation.SetKeyOnOff(on); }

QBDDLL_API void WINAPI SetCap(void)
{
    if (Shared.MainWnd != nullptr) Shared.CapOn = 1;
}

QBDDLL_API void WINAPI SetKeyInWnd(HWND window) { Translation.SetKeyInWnd(window); }

QBDDLL_API void WINAPI FreeHook(void)
{
    // Without the keyboard hook no later key event could let go of an output
    // still down (a latched toggle, or the keys of an input held now).
    Translation.ReleaseHeldKeys();
    if (Shared.MouseHook != nullptr) UnhookWindowsHookEx(Shared.MouseHook);
    if (KeyHook != nullptr) UnhookWindowsHookEx(KeyHook);
    Shared.MouseHook = nullptr;
    KeyHook = nullptr;
    Shared.CapOn = 0;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID)
{
    ModuleHandle = instance;
    return TRUE;
}
