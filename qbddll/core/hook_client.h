#pragma once
#include "qbddll/core/hook_commands.h"
#include "qbddll/core/hook_thread.h"

#include <cstdint>

// The library's exports as the main thread calls them: while the hook thread
// runs, every change goes to it as a command, so that its state has one
// writer and needs no lock; before it starts and after it ends, the change is
// made at once.
class HookClient {
public:
    constexpr HookClient(HookThread& thread, HookCommandQueue& queue) : Thread(thread), Queue(queue) {}

    void SetKeyTrans(const KeyTransEntry* entries, int32_t count);
    void SetKeyOnOff(int32_t on);
    void SetTabKey(const int32_t* keys);
    void SetKeyDevMask(uint32_t mask, uint32_t value);
    void SetKeyInWnd(WindowHandle window);
    void SetCap();
    void ReleaseHeldKeys();

    // The thread has started (its queue exists) or has ended.
    void UseThread(bool running) { ThreadRunning = running; }

private:
    void Send(unsigned command, uintptr_t wParam, intptr_t lParam);

    HookThread& Thread;
    HookCommandQueue& Queue;
    bool ThreadRunning = false;
};
