/*
 * Plays the system calls that frame a program's run, from the timer period and the mutex to the
 * message loop and the quit message. The loop calls the test's function once and returns, so the
 * code after it runs within the same test. Idle posts are only collected here; delivering them is
 * up to the test.
 */
#pragma once
#include "resident/core/program_run.h"
#include "tests/call_log.h"

#include <functional>
#include <string>
#include <vector>

// The program's run, recorded; the message loop runs what a test gives it.
class FakeProgramRun : public ProgramRun, public CallLog {
public:
    void TimeBeginPeriod(unsigned ms) override
    {
        Record("TimeBeginPeriod " + std::to_string(ms));
        ++PeriodsInForce;
    }
    void TimeEndPeriod(unsigned ms) override
    {
        Record("TimeEndPeriod " + std::to_string(ms));
        --PeriodsInForce;
    }
    bool CreateOwnedMutex(const char* name) override
    {
        Record(std::string("CreateOwnedMutex ") + name);
        return MutexFree;
    }
    std::string CurrentFolder() override { return CurrentDirectory; }
    void RunMessageLoop() override
    {
        Record("RunMessageLoop");
        if (MessageLoop) MessageLoop();
    }
    void PostQuitMessage(int exitCode) override { Record("PostQuitMessage " + std::to_string(exitCode)); }
    void PostWhenIdle(WindowHandle window, unsigned message) override { IdlePosts.push_back({window, message}); }
    // Any name but "TaskbarCreated" gets 0, and the call is not logged.
    unsigned RegisterMessageName(const char* name) override
    {
        return std::string(name) == "TaskbarCreated" ? TaskbarCreated : 0;
    }

    void ListenForSessionChanges(WindowHandle, bool listen) override
    {
        Record(listen ? "ListenForSessionChanges" : "ListenForSessionChanges off");
    }

    struct IdlePost {
        WindowHandle Window;
        unsigned Message;
        // Lets a test compare the whole IdlePosts list with an expected one.
        bool operator==(const IdlePost& o) const { return Window == o.Window && Message == o.Message; }
    };

    // Left empty, the loop returns at once.
    std::function<void()> MessageLoop;  // what happens while the loop runs
    std::vector<IdlePost> IdlePosts;    // waiting for the loop to be idle
    bool MutexFree = true;
    // Counts calls without matching their ms values; it goes below zero when more periods end than
    // began.
    int PeriodsInForce = 0;  // timer periods begun and not ended
    std::string CurrentDirectory = "C:\\QB";
    unsigned TaskbarCreated = 0xC0DE;
};
