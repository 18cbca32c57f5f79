#pragma once
#include "qbddll/core/hook_commands.h"
#include "qbddll/core/hook_system.h"
#include "qbddll/core/key_translation.h"

#include <cstdint>

// Mouse event codes as the low-level hook receives them.
constexpr uintptr_t MouseLeftDown = 0x0201;
constexpr uintptr_t MouseLeftUp = 0x0202;

// How often the watchdog looks while input comes or a hook is refused.
constexpr unsigned WatchdogPeriod = 1000;

// Everything the two low-level hooks decide, on the one thread that runs
// them and does nothing else, so that every hook call is answered at once
// whatever the main thread is doing. All its state is this thread's own: the
// main thread changes it only through commands. A hook is in only while it
// has work: the keyboard hook while translation or a capture may change a
// key, the mouse hook while a release notice is armed.
class HookThread {
public:
    constexpr HookThread(KeyTranslationPlatform& keys, HookSystem& system) : Translation(keys), Keys(keys), System(system)
    {
    }

    // Installs the hooks that have work already; false when the system
    // refused one.
    bool Start(WindowHandle mainWindow);
    // Lets go of every output translation holds, then removes the hooks.
    void Stop();

    intptr_t OnKeyEvent(const LowLevelKeyEvent& event);
    intptr_t OnMouseEvent(int32_t code, uintptr_t message, intptr_t lParam);
    // Takes over what the command carries.
    void OnCommand(unsigned command, uintptr_t wParam, intptr_t lParam);
    // Input of a kind whose hook is in has come, whether the hook was called
    // or not.
    void OnInputArrived();
    // A system that passed over a hook too slow to answer removes it without
    // notice: input of its kind then arrives while it is not called. When
    // that is seen at two looks, the hooks go back in, with nothing of the old
    // ones held down.
    void OnWatchdogTick();

    bool HookInstalled(LowLevelHook hook) const { return Hooks[Index(hook)].Installed; }

    KeyTranslation Translation;
    // Times the watchdog put the hooks back.
    uint32_t Reinstalls = 0;

private:
    struct HookState {
        bool Installed = false;  // as far as this thread knows
        uint32_t LastCall = 0;
        // Input went by the hook at the last look, at this input time.
        bool DropSuspected = false;
        uint32_t SuspectedInput = 0;
    };
    static constexpr int Index(LowLevelHook hook) { return hook == LowLevelHook::Keyboard ? 0 : 1; }
    static constexpr LowLevelHook Kinds[LowLevelHookCount] = {LowLevelHook::Keyboard, LowLevelHook::Mouse};

    void NoteHookCall(LowLevelHook hook)
    {
        Hooks[Index(hook)].LastCall = System.TickCount();
        Hooks[Index(hook)].DropSuspected = false;
    }
    bool HasWork(LowLevelHook hook) const;
    bool WantedHooksIn() const;
    bool UpdateHooks();
    void FollowWatchdog();
    void ArmReleaseNotice();
    void Look();
    bool EndNoticeIfButtonUp();
    void PostReleaseNotice();
    bool InputWentBy(LowLevelHook hook, uint32_t* lastInput);
    bool SeenDropped(LowLevelHook hook);
    void PutBackDroppedHooks();
    void PutBack();

    KeyTranslationPlatform& Keys;
    HookSystem& System;
    WindowHandle MainWindow = nullptr;
    bool Running = false;  // between the start and the stop
    HookState Hooks[LowLevelHookCount];
    bool WatchdogRunning = false;
    // Since the watchdog last looked; without input a dropped hook shows nothing.
    bool InputSinceLook = false;
    // Hooks found dropped and not yet all back: counted once they are.
    bool PuttingBack = false;
    // The next left-button release is told to the main window.
    bool ReleaseNoticeArmed = false;
    // As the system told it when the mouse hook went in, and the hook since:
    // the press that arms the notice may come back after its own release.
    bool LeftButtonDown = false;
};
