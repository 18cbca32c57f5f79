#include "qbddll/core/hook_thread.h"

#include "engine/core/window_messages.h"

bool HookThread::Start(WindowHandle mainWindow)
{
    MainWindow = mainWindow;
    Running = true;
    if (UpdateHooks()) return true;
    Stop();
    return false;
}

void HookThread::Stop()
{
    Translation.ReleaseHeldKeys();
    ReleaseNoticeArmed = false;
    Running = false;
    UpdateHooks();
}

intptr_t HookThread::OnKeyEvent(const LowLevelKeyEvent& event)
{
    NoteHookCall(LowLevelHook::Keyboard);
    bool capturing = Translation.KeyInWnd != nullptr;
    intptr_t result = Translation.TranslateKeyEvent(event);
    // A capture takes one key; the hook may have no work after it.
    if (capturing && Translation.KeyInWnd == nullptr) UpdateHooks();
    return result;
}

intptr_t HookThread::OnMouseEvent(int32_t code, uintptr_t message, intptr_t lParam)
{
    NoteHookCall(LowLevelHook::Mouse);
    bool released = code >= 0 && message == MouseLeftUp;
    if (code >= 0 && message == MouseLeftDown) LeftButtonDown = true;
    if (released) LeftButtonDown = false;
    // Wherever the pen is lifted, over a window's frame or title too. The
    // release goes on: held back here, the system would keep the button down.
    bool notice = released && ReleaseNoticeArmed;
    if (notice) PostReleaseNotice();
    intptr_t result = Keys.CallNextHookEx(code, message, lParam);
    if (notice) UpdateHooks();
    return result;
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
    UpdateHooks();
}

bool HookThread::HasWork(LowLevelHook hook) const
{
    if (!Running) return false;
    return hook == LowLevelHook::Keyboard ? Translation.WantsKeyEvents() : ReleaseNoticeArmed;
}

bool HookThread::WantedHooksIn() const
{
    for (LowLevelHook hook : Kinds) {
        if (HasWork(hook) && !HookInstalled(hook)) return false;
    }
    return true;
}

// Puts in the hooks that have work and takes out the others; false when the
// system refused one, which the watchdog then tries again.
bool HookThread::UpdateHooks()
{
    for (LowLevelHook hook : Kinds) {
        HookState& state = Hooks[Index(hook)];
        bool wanted = HasWork(hook);
        if (wanted == state.Installed) continue;
        if (!wanted) {
            System.RemoveHook(hook);
            state.Installed = false;
            continue;
        }
        NoteHookCall(hook);
        state.Installed = System.InstallHook(hook);
        // Read after the hook is in: a release after this read comes to it.
        if (state.Installed && hook == LowLevelHook::Mouse) LeftButtonDown = System.LeftButtonDown();
    }
    FollowWatchdog();
    return WantedHooksIn();
}

// The idle tool wakes for nothing: the watchdog looks while there is input
// to compare with the hooks' calls, and while a refused hook waits.
void HookThread::FollowWatchdog()
{
    bool anyIn = HookInstalled(LowLevelHook::Keyboard) || HookInstalled(LowLevelHook::Mouse);
    bool watch = Running && (!WantedHooksIn() || (anyIn && InputSinceLook));
    if (watch != WatchdogRunning) System.RunWatchdog(watch);
    WatchdogRunning = watch;
}

void HookThread::OnInputArrived()
{
    InputSinceLook = true;
    FollowWatchdog();
}

// The press on the panel reached the main thread before the mouse hook was
// in; by the time the main thread asks, the pen may be up already.
void HookThread::ArmReleaseNotice()
{
    if (MainWindow == nullptr || !Running) return;
    ReleaseNoticeArmed = true;
    UpdateHooks();
    EndNoticeIfButtonUp();
}

bool HookThread::EndNoticeIfButtonUp()
{
    if (!ReleaseNoticeArmed || !HookInstalled(LowLevelHook::Mouse) || LeftButtonDown) return false;
    PostReleaseNotice();
    return true;
}

void HookThread::PostReleaseNotice()
{
    ReleaseNoticeArmed = false;
    if (MainWindow != nullptr) Keys.PostWindowMessage(MainWindow, MSG_DRAG_RELEASED, MouseLeftUp, 0);
}

void HookThread::OnWatchdogTick()
{
    if (!Running) return;
    InputSinceLook = false;
    Look();
    FollowWatchdog();
}

void HookThread::Look()
{
    // Hooks the system refused are tried again at each look.
    if (!WantedHooksIn()) {
        if (UpdateHooks() && PuttingBack) PutBack();
        if (EndNoticeIfButtonUp()) UpdateHooks();
        return;
    }
    bool passed = false;
    for (LowLevelHook hook : Kinds) passed = InputWentBy(hook, nullptr) || passed;
    if (!passed) return;
    // Typing into an administrator's program or at the lock screen passes no
    // hook of this process: no sign that the hooks are gone.
    if (!System.InputReachesHooks()) {
        for (LowLevelHook hook : Kinds) NoteHookCall(hook);
        return;
    }
    bool dropped = false;
    for (LowLevelHook hook : Kinds) dropped = SeenDropped(hook) || dropped;
    if (dropped) PutBackDroppedHooks();
}

// A live hook is called for every input of its kind, so that input is never
// much later than the hook's last call; a gap beyond the system's timeout
// means it went by without the hook. A hook that is out tells nothing: the
// input of its kind is not looked at.
bool HookThread::InputWentBy(LowLevelHook hook, uint32_t* lastInput)
{
    uint32_t time = 0;
    if (!HookInstalled(hook) || !System.LastInputTime(hook, &time)) return false;
    if (lastInput != nullptr) *lastInput = time;
    int64_t gap = static_cast<int32_t>(time - Hooks[Index(hook)].LastCall);
    return gap > int64_t{System.HookTimeout()};
}

// The input may have come just before the user's desktop was back; only
// more input past the hook settles it.
bool HookThread::SeenDropped(LowLevelHook hook)
{
    uint32_t lastInput = 0;
    if (!InputWentBy(hook, &lastInput)) return false;
    HookState& state = Hooks[Index(hook)];
    if (state.DropSuspected && lastInput != state.SuspectedInput) return true;
    state.DropSuspected = true;
    state.SuspectedInput = lastInput;
    return false;
}

// What a missed release would have let go goes up before the hooks are back.
void HookThread::PutBackDroppedHooks()
{
    Translation.ReleaseHeldKeys();
    if (ReleaseNoticeArmed) PostReleaseNotice();
    LeftButtonDown = false;
    for (LowLevelHook hook : Kinds) {
        if (HookInstalled(hook)) System.RemoveHook(hook);
        Hooks[Index(hook)].Installed = false;
    }
    PuttingBack = true;
    if (UpdateHooks()) PutBack();
}

void HookThread::PutBack()
{
    PuttingBack = false;
    ++Reinstalls;
    if (MainWindow != nullptr) Keys.PostWindowMessage(MainWindow, MSG_HOOKS_REINSTALLED, Reinstalls, 0);
}
