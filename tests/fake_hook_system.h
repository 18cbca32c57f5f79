#pragma once
#include "qbddll/core/hook_commands.h"
#include "qbddll/core/hook_system.h"
#include "qbddll/core/hook_thread.h"
#include "tests/call_log.h"
#include "tests/fake_platform.h"

#include <deque>
#include <string>

// The hooks and clocks the hook thread sees: which hooks are in, and each
// install and remove noting how many keys the system still held at that
// moment. The system knows the time of every input of each kind, hooked or not.
class FakeHookSystem : public HookSystem, public CallLog {
public:
    explicit FakeHookSystem(const FakePlatform& keys) : Keys(keys) {}

    bool InstallHook(LowLevelHook hook) override
    {
        Record("Install " + Name(hook) + ", keys down " + std::to_string(Keys.KeysLeftDown().size()));
        Installed[Index(hook)] = InstallSucceeds;
        return InstallSucceeds;
    }
    void RemoveHook(LowLevelHook hook) override
    {
        Record("Remove " + Name(hook) + ", keys down " + std::to_string(Keys.KeysLeftDown().size()));
        Installed[Index(hook)] = false;
    }
    uint32_t TickCount() override { return Now; }
    bool LastInputTime(LowLevelHook hook, uint32_t* time) override
    {
        *time = LastInput[Index(hook)];
        return KnowsLastInput;
    }
    bool LeftButtonDown() override
    {
        Record(ButtonDown ? "Button read: down" : "Button read: up");
        return ButtonDown;
    }
    uint32_t HookTimeout() override { return Timeout; }
    bool InputReachesHooks() override { return Reachable; }
    void RunWatchdog(bool on) override { WatchdogRunning = on; }

    bool IsInstalled(LowLevelHook hook) const { return Installed[Index(hook)]; }

    // Input of one kind arrives now. While its hook is in, the thread hears
    // of the input (as raw input), and of the event too when the system
    // still calls the hook.
    void Input(HookThread& thread, LowLevelHook hook, uint32_t time, bool hooksCalled)
    {
        Now = LastInput[Index(hook)] = time;
        if (!IsInstalled(hook)) return;
        thread.OnInputArrived();
        if (!hooksCalled) return;
        if (hook == LowLevelHook::Mouse) {
            thread.OnMouseEvent(0, 0x0200, 0);
        } else {
            LowLevelKeyEvent release{0, 0x101, 0, 0xE8, LowLevelKeyUp, 0};
            thread.OnKeyEvent(release);
        }
    }
    // A left-button press or release as the system takes it: the mouse hook
    // sees it only while it is in. Returns what the hook answered, or 0.
    intptr_t Button(HookThread& thread, uintptr_t message)
    {
        if (message == MouseLeftDown) ButtonDown = true;
        if (message == MouseLeftUp) ButtonDown = false;
        return IsInstalled(LowLevelHook::Mouse) ? thread.OnMouseEvent(0, message, 0x77) : 0;
    }

    const FakePlatform& Keys;
    bool InstallSucceeds = true;
    bool KnowsLastInput = true;
    bool ButtonDown = false;
    bool WatchdogRunning = false;
    uint32_t Now = 0;
    uint32_t LastInput[LowLevelHookCount] = {};
    uint32_t Timeout = 300;
    bool Reachable = true;

private:
    static int Index(LowLevelHook hook) { return hook == LowLevelHook::Keyboard ? 0 : 1; }
    static std::string Name(LowLevelHook hook) { return hook == LowLevelHook::Keyboard ? "keyboard" : "mouse"; }

    bool Installed[LowLevelHookCount] = {};
};

// The hook thread's queue: what the main thread posted waits until a test
// delivers it, as the thread would take it at its next message.
class FakeHookQueue : public HookCommandQueue {
public:
    struct Command {
        unsigned Id;
        uintptr_t WParam;
        intptr_t LParam;
    };
    ~FakeHookQueue()
    {
        for (const Command& command : Pending) DiscardHookCommand(command.Id, command.LParam);
    }

    bool PostHookCommand(unsigned command, uintptr_t wParam, intptr_t lParam) override
    {
        if (!Accepts) return false;
        Pending.push_back(Command{command, wParam, lParam});
        return true;
    }
    // False when nothing waits.
    bool DeliverOne(HookThread& thread)
    {
        if (Pending.empty()) return false;
        Command command = Pending.front();
        Pending.pop_front();
        thread.OnCommand(command.Id, command.WParam, command.LParam);
        return true;
    }
    void DeliverAll(HookThread& thread)
    {
        while (DeliverOne(thread)) {
        }
    }

    std::deque<Command> Pending;
    bool Accepts = true;
};
