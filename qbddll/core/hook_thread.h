#pragma once
#include "qbddll/core/hook_commands.h"
#include "qbddll/core/hook_system.h"
#include "qbddll/core/key_translation.h"

#include <cstdint>

// Mouse event codes as the low-level hook receives them.
constexpr uintptr_t MouseLeftDown = 0x0201;
constexpr uintptr_t MouseLeftUp = 0x0202;

// How often the watchdog looks, in milliseconds: each look asks the system
// for the last-input time, and the idle tool should cost next to nothing.
constexpr unsigned WatchdogPeriod = 1000;

// Everything the two low-level hooks decide, on the one thread that runs
// them and does nothing else, so that every hook call is answered at once
// whatever the main thread is doing. All its state is this thread's own: the
// main thread changes it only through commands.
class HookThread {
public:
    constexpr HookThread(KeyTranslationPlatform& keys, HookSystem& system) : Translation(keys), Keys(keys), System(system)
    {
    }

    // Installs both hooks; false when the system refused them.
    bool Start(WindowHandle mainWindow);
    // Lets go of every output translation holds, then removes the hooks.
    void Stop();

    intptr_t OnKeyEvent(const LowLevelKeyEvent& event);
    intptr_t OnMouseEvent(int32_t code, uintptr_t message, intptr_t lParam);
    // Takes over what the command carries.
    void OnCommand(unsigned command, uintptr_t wParam, intptr_t lParam);
    // A system that passed over a hook too slow to answer removes it without
    // notice: input then arrives while neither hook is called. When that is
    // seen at two looks, both go back in, with nothing of the old ones held
    // down.
    void OnWatchdogTick();

    KeyTranslation Translation;
    // Times the watchdog put the hooks back.
    uint32_t Reinstalls = 0;

private:
    void NoteHookCall()
    {
        LastHookCall = System.TickCount();
        DropSuspected = false;
    }
    void ArmReleaseNotice();
    void PostReleaseNotice();
    bool InputWentByTheHooks(uint32_t* lastInput);
    void Reinstall();

    KeyTranslationPlatform& Keys;
    HookSystem& System;
    WindowHandle MainWindow = nullptr;
    bool Running = false;    // between a successful start and the stop
    bool Installed = false;  // both hooks are in, as far as this thread knows
    // The next left-button release is told to the main window.
    bool ReleaseNoticeArmed = false;
    // As the mouse hook last saw it: the press that arms the notice may come
    // back after its own release.
    bool LeftButtonDown = false;
    uint32_t LastHookCall = 0;
    // Input went by the hooks at the last look, at this last-input time.
    bool DropSuspected = false;
    uint32_t SuspectedInput = 0;
};
