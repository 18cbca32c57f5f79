/*
 * Supplies what the tool needs to run as a process: timer period, mutex, current folder, message
 * loop and session notices. PostWhenIdle stores one message, which the loop posts once when its
 * queue is empty; a later call replaces one still waiting.
 */
#pragma once
#include "resident/core/program_run.h"

class Win32ProgramRun : public ProgramRun {
public:
    void TimeBeginPeriod(unsigned milliseconds) override;
    void TimeEndPeriod(unsigned milliseconds) override;
    bool CreateOwnedMutex(const char* name) override;
    std::string CurrentFolder() override;
    void RunMessageLoop() override;
    void PostQuitMessage(int exitCode) override;
    void PostWhenIdle(WindowHandle window, unsigned message) override;
    unsigned RegisterMessageName(const char* name) override;
    void ListenForSessionChanges(WindowHandle window, bool listen) override;

private:
    void PostIfIdle();

    WindowHandle IdleWindow = nullptr;
    unsigned IdleMessage = 0;  // 0: none waits for the loop to be idle
};
