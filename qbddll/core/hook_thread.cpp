#include "qbddll/core/hook_thread.h"

#include "engine/core/window_messages.h"

bool HookThread::Start(WindowHandle mainWindow)
{
    MainWindow = mainWindow;
    NoteHookCall();
    Installed = System.InstallHooks();
    Running = Installed;
    return Running;
}

void HookThread::Stop()
{
    Translation.ReleaseHeldKeys();
    if (Installed) System.RemoveHooks();
    Installed = false;
    Running = false;
    ReleaseNoticeArmed = false;
}

intptr_t HookThread::OnKeyEvent(const LowLevelKeyEvent& event)
{
    NoteHookCall();
    return Translation.TranslateKeyEvent(event);
}

intptr_t HookThread::OnMouseEvent(int32_t code, uintptr_t message, intptr_t lParam)
{
    NoteHookCall();
    if (code >= 0 && message == MouseLeftDown) LeftButtonDown = true;
    if (code >= 0 && message == MouseLeftUp) {
        LeftButtonDown = false;
        // Wherever the pen is lifted, over a window's frame or title too. The
        // release goes on: held back here, the system would keep the button down.
        if (ReleaseNoticeArmed) PostReleaseNotice();
    }
    return Keys.CallNextHookEx(code, message, lParam);
}

void HookThread::OnCommand(unsigned command, uintptr_t wParam, intptr_t lParam)
{
    switch (command) {
    case HookCmdKeyTrans: {
        auto* list = reinterpret_cast<KeyTransList*>(lParam);
        Translation.LoadKeyTrans(list->Entries.data(), static_cast<int32_t>(list->Entries.size()));
        break;
    }
    case HookCmdKeyOnOff:
        Translation.SetKeyOnOff(static_cast<int32_t>(wParam));
        break;
    case HookCmdTabKey:
        Translation.SetTabKey(reinterpret_cast<TabletKeys*>(lParam)->Keys);
        break;
    case HookCmdKeyDevMask:
        Translation.SetKeyDevMask(static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam));
        break;
    case HookCmdKeyInWnd:
        Translation.SetKeyInWnd(reinterpret_cast<WindowHandle>(lParam));
        break;
    case HookCmdCap:
        ArmReleaseNotice();
        break;
    case HookCmdReleaseKeys:
        Translation.ReleaseHeldKeys();
        break;
    default:
        break;
    }
    DiscardHookCommand(command, lParam);
}

// The press on the panel reached the main thread after the mouse hook saw
// it; by the time the main thread asks, the pen may be up already.
void HookThread::ArmReleaseNotice()
{
    if (MainWindow == nullptr) return;
    ReleaseNoticeArmed = true;
    if (!LeftButtonDown) PostReleaseNotice();
}

void HookThread::PostReleaseNotice()
{
    ReleaseNoticeArmed = false;
    if (MainWindow != nullptr) Keys.PostWindowMessage(MainWindow, MSG_DRAG_RELEASED, MouseLeftUp, 0);
}

void HookThread::OnWatchdogTick()
{
    if (!Running) return;
    if (!Installed) {
        Reinstall();
        return;
    }
    uint32_t lastInput = 0;
    if (!InputWentByTheHooks(&lastInput)) return;
    // Typing into an administrator's program or at the lock screen passes no
    // hook of this process: no sign that the hooks are gone.
    if (!System.InputReachesHooks()) {
        NoteHookCall();
        return;
    }
    // The input may have come just before the user's desktop was back; only
    // more input past the hooks settles it.
    if (!DropSuspected || lastInput == SuspectedInput) {
        DropSuspected = true;
        SuspectedInput = lastInput;
        return;
    }
    Reinstall();
}

// A live hook is called for every input, so the last input is never much
// later than the last call; a gap beyond the system's timeout means input
// went by without the hooks.
bool HookThread::InputWentByTheHooks(uint32_t* lastInput)
{
    if (!System.LastInputTime(lastInput)) return false;
    int64_t gap = static_cast<int32_t>(*lastInput - LastHookCall);
    return gap > int64_t{System.HookTimeout()};
}

// What a missed release would have let go goes up before the hooks are back.
// Hooks the system refused to put back are tried again at the next tick.
void HookThread::Reinstall()
{
    Translation.ReleaseHeldKeys();
    if (ReleaseNoticeArmed) PostReleaseNotice();
    LeftButtonDown = false;
    if (Installed) System.RemoveHooks();
    NoteHookCall();
    Installed = System.InstallHooks();
    if (!Installed) return;
    ++Reinstalls;
    if (MainWindow != nullptr) Keys.PostWindowMessage(MainWindow, MSG_HOOKS_REINSTALLED, Reinstalls, 0);
}
