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

protected:
    ~HookSystem() = default;
};
