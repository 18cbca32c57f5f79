#pragma once
#include <cstdint>

// The two low-level hooks, each in only while it has work: every input event
// of the desktop waits for the hooks that are in.
enum class LowLevelHook { Keyboard, Mouse };
constexpr int LowLevelHookCount = 2;

// What the hook thread asks of the system beyond key translation: its
// low-level hooks, and the clocks its watchdog compares.
class HookSystem {
public:
    // False leaves the hook out.
    virtual bool InstallHook(LowLevelHook hook) = 0;
    virtual void RemoveHook(LowLevelHook hook) = 0;
    // Milliseconds, wrapping, on the clock of the input times.
    virtual uint32_t TickCount() = 0;
    // The time of the last input of the hook's kind, told apart from the hook
    // (the mouse and the keyboard each); false when the system cannot tell.
    virtual bool LastInputTime(LowLevelHook hook, uint32_t* time) = 0;
    // The left button as the last input past the hooks left it.
    virtual bool LeftButtonDown() = 0;
    // How long the system waits for a low-level hook before it passes it over.
    virtual uint32_t HookTimeout() = 0;
    // False while input goes where no low-level hook of this process is
    // called: a secure desktop (the lock screen, an elevation prompt) or a
    // window of a process above this one's integrity level.
    virtual bool InputReachesHooks() = 0;
    // The watchdog's periodic look, on or off.
    virtual void RunWatchdog(bool on) = 0;

protected:
    ~HookSystem() = default;
};
