#pragma once
#include "qbddll/core/hook_commands.h"
#include "qbddll/core/hook_system.h"
#include "qbddll/core/hook_thread.h"
#include "tests/call_log.h"
#include "tests/fake_platform.h"

#include <deque>
#include <string>

// The hooks and clocks the hook thread sees: which hooks are in, and each
// install noting how many keys the system still held at that moment.
class FakeHookSystem : public HookSystem, public CallLog {
public:
    explicit FakeHookSystem(const FakePlatform& keys) : Keys(keys) {}

    bool InstallHooks() override
    {
        Record("InstallHooks, keys down " + std::to_string(Keys.KeysLeftDown().size()));
        Installed = InstallSucceeds;
        return Installed;
    }
    void RemoveHooks() override
    {
        Record("RemoveHooks, keys down " + std::to_string(Keys.KeysLeftDown().size()));
        Installed = false;
    }
    uint32_t TickCount() override { return Now; }
    bool LastInputTime(uint32_t* time) override
    {
        *time = LastInput;
        return KnowsLastInput;
    }
    uint32_t HookTimeout() override { return Timeout; }
    bool InputReachesHooks() override { return Reachable; }

    // Input arrives now; with the hooks in place, the thread hears of it first.
    void Input(HookThread& thread, uint32_t time, bool hooksCalled)
    {
        Now = LastInput = time;
        if (hooksCalled) thread.OnMouseEvent(0, 0x0200, 0);
    }

    const FakePlatform& Keys;
    bool Installed = false;
    bool InstallSucceeds = true;
    bool KnowsLastInput = true;
    uint32_t Now = 0;
    uint32_t LastInput = 0;
    uint32_t Timeout = 300;
    bool Reachable = true;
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
