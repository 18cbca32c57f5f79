#pragma once
#include <cstdint>

// Window message numbers: the system's, for code that is built without the
// Windows headers (engine/win32/system_constants_check.cpp holds them against
// those headers), and the private ones that cross components.
constexpr unsigned WmNull = 0x0000;
constexpr unsigned WmCreate = 0x0001;
constexpr unsigned WmDestroy = 0x0002;
constexpr unsigned WmActivate = 0x0006;
constexpr unsigned WmPaint = 0x000F;
constexpr unsigned WmClose = 0x0010;
constexpr unsigned WmEndSession = 0x0016;
constexpr unsigned WmActivateApp = 0x001C;
constexpr unsigned WmMouseActivate = 0x0021;
constexpr unsigned WmDisplayChange = 0x007E;
constexpr unsigned WmPowerBroadcast = 0x0218;
constexpr unsigned WmWtsSessionChange = 0x02B1;
constexpr unsigned WmCommand = 0x0111;
constexpr unsigned WmTimer = 0x0113;
constexpr unsigned WmMouseMove = 0x0200;
constexpr unsigned WmLButtonDown = 0x0201;
constexpr unsigned WmLButtonUp = 0x0202;
constexpr unsigned WmLButtonDblClk = 0x0203;
constexpr unsigned WmRButtonDown = 0x0204;
constexpr unsigned WmRButtonUp = 0x0205;
constexpr unsigned WmDpiChanged = 0x02E0;
constexpr unsigned WmUser = 0x0400;

// WM_ACTIVATE's low word of wParam when the window loses activation.
constexpr uintptr_t WaInactive = 0;

// Session changes after which the user's keys are no longer this session's:
// WTS_CONSOLE_DISCONNECT, WTS_REMOTE_DISCONNECT, WTS_SESSION_LOCK.
constexpr uintptr_t WtsConsoleDisconnect = 2;
constexpr uintptr_t WtsRemoteDisconnect = 4;
constexpr uintptr_t WtsSessionLock = 7;
// WM_POWERBROADCAST's wParam before the system suspends.
constexpr uintptr_t PbtApmSuspend = 4;

// Answers to WM_MOUSEACTIVATE.
constexpr intptr_t MaNoActivate = 3;
constexpr intptr_t MaNoActivateAndEat = 4;

// Private window messages that cross components.
constexpr unsigned MSG_TRAY = WmUser + 11;
constexpr unsigned MSG_REREAD_FIELDS = WmUser + 20;
constexpr unsigned MSG_KEY_CAPTURED = WmUser + 112;
constexpr unsigned MSG_DRAG_RELEASED = WmUser + 115;
// The system's word that the foreground or the keyboard focus has changed.
constexpr unsigned MSG_FOREGROUND_CHANGED = WmUser + 116;
// wParam: how many times the hook library has put back its dropped hooks.
constexpr unsigned MSG_HOOKS_REINSTALLED = WmUser + 117;
constexpr unsigned MSG_TEST_KEY = WmUser + 122;
// Posted to itself once the tool's first panel is on screen: what the panel
// does not need is set up after it.
constexpr unsigned MSG_FINISH_START = WmUser + 123;

// Two components that took the same number would each read the other's message.
constexpr unsigned PrivateMessages[] = {MSG_TRAY,          MSG_REREAD_FIELDS,      MSG_KEY_CAPTURED,     MSG_DRAG_RELEASED,
                                        MSG_FOREGROUND_CHANGED, MSG_HOOKS_REINSTALLED, MSG_TEST_KEY,
                                        MSG_FINISH_START};
constexpr bool PrivateMessagesDistinct()
{
    for (unsigned i = 0; i < sizeof PrivateMessages / sizeof PrivateMessages[0]; ++i)
        for (unsigned j = 0; j < i; ++j)
            if (PrivateMessages[i] == PrivateMessages[j]) return false;
    return true;
}
static_assert(PrivateMessagesDistinct(), "two private messages share a number");

// WM_DPICHANGED's new DPI: the horizontal one, in the low word of wParam.
inline int32_t WParamDpi(uintptr_t wParam) { return static_cast<int32_t>(wParam & 0xFFFF); }

// The signed client coordinates that a mouse message packs into its lParam.
inline int32_t LParamX(intptr_t lParam) { return static_cast<int16_t>(static_cast<uintptr_t>(lParam) & 0xFFFF); }
inline int32_t LParamY(intptr_t lParam) { return static_cast<int16_t>((static_cast<uintptr_t>(lParam) >> 16) & 0xFFFF); }
