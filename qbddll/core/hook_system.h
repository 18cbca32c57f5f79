#pragma once
#include <cstdint>

// What the hook thread asks of the system beyond key translation: its two
// low-level hooks, and the clocks its watchdog compares.
class HookSystem {
public:
    // Both hooks or none: false leaves neither installed.
    virtual bool InstallHooks() = 0;
    virtual void RemoveHooks() = 0;
    // Milliseconds, wrapping, on the clock of the last-input time.
    virtual uint32_t TickCount() = 0;
    // False when the system cannot tell.
    virtual bool LastInputTime(uint32_t* time) = 0;
    // How long the system waits for a low-level hook before it passes it over.
    virtual uint32_t HookTimeout() = 0;
    // False while input goes where no low-level hook of this process is
    // called: a secure desktop (the lock screen, an elevation prompt) or a
    // window of a process above this one's integrity level.
    virtual bool InputReachesHooks() = 0;

protected:
    ~HookSystem() = default;
};
