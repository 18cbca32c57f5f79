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
    unsigned RegisterMessageName(const char* name) override;
};

// Messages a process of lower integrity may post to the tool's window when the
// tool runs elevated; nothing on systems without that separation.
void LetThroughFromLowerIntegrity(unsigned message);
