// The system's numbers that window-free code writes out for itself, held
// against the Windows headers: a wrong one stops the build.
// The headers declare the later messages (WM_DPICHANGED) only for later
// versions; a message's number is the same on every version.
#undef WINVER
#define WINVER 0x0605

#include "engine/core/key_input.h"
#include "engine/core/panel.h"
#include "engine/core/window_messages.h"

#include <windows.h>
#include <wtsapi32.h>

// The programs are built for the processors Windows runs on, with SSE2.
#ifndef __SSE2__
#error "the Windows programs are built with SSE2"
#endif

static_assert(WmNull == WM_NULL);
static_assert(WmCreate == WM_CREATE);
static_assert(WmDestroy == WM_DESTROY);
static_assert(WmActivate == WM_ACTIVATE);
static_assert(WmPaint == WM_PAINT);
static_assert(WmClose == WM_CLOSE);
static_assert(WmEndSession == WM_ENDSESSION);
static_assert(WmActivateApp == WM_ACTIVATEAPP);
static_assert(WmMouseActivate == WM_MOUSEACTIVATE);
static_assert(WmDisplayChange == WM_DISPLAYCHANGE);
static_assert(WmPowerBroadcast == WM_POWERBROADCAST);
static_assert(WmWtsSessionChange == WM_WTSSESSION_CHANGE);
static_assert(WtsConsoleDisconnect == WTS_CONSOLE_DISCONNECT);
static_assert(WtsRemoteDisconnect == WTS_REMOTE_DISCONNECT);
static_assert(WtsSessionLock == WTS_SESSION_LOCK);
static_assert(PbtApmSuspend == PBT_APMSUSPEND);
static_assert(WmCommand == WM_COMMAND);
static_assert(WmTimer == WM_TIMER);
static_assert(WmMouseMove == WM_MOUSEMOVE);
static_assert(WmLButtonDown == WM_LBUTTONDOWN);
static_assert(WmLButtonUp == WM_LBUTTONUP);
static_assert(WmLButtonDblClk == WM_LBUTTONDBLCLK);
static_assert(WmRButtonDown == WM_RBUTTONDOWN);
static_assert(WmRButtonUp == WM_RBUTTONUP);
static_assert(WmDpiChanged == WM_DPICHANGED);
static_assert(WmUser == WM_USER);
static_assert(WaInactive == WA_INACTIVE);
static_assert(MaNoActivate == MA_NOACTIVATE);
static_assert(MaNoActivateAndEat == MA_NOACTIVATEANDEAT);

static_assert(InputKeyboard == INPUT_KEYBOARD);
static_assert(KeyEventExtendedKey == KEYEVENTF_EXTENDEDKEY);
static_assert(KeyEventKeyUp == KEYEVENTF_KEYUP);
static_assert(VkShift == VK_SHIFT);
static_assert(VkControl == VK_CONTROL);
static_assert(VkMenu == VK_MENU);
static_assert(VkLShift == VK_LSHIFT);
static_assert(VkLControl == VK_LCONTROL);
static_assert(VkLMenu == VK_LMENU);

static_assert(FaceNameBytes == LF_FACESIZE);
static_assert(MaxPathChars == MAX_PATH - 1);

static_assert(WsExTopmost == WS_EX_TOPMOST);
static_assert(WsExToolWindow == WS_EX_TOOLWINDOW);
static_assert(WsExLayered == WS_EX_LAYERED);
static_assert(WsExNoActivate == WS_EX_NOACTIVATE);
