#pragma once
#include "engine/core/platform.h"

#include <cstdint>
#include <string>

// What the tool needs to tell the user that a settings file could not be
// saved: the system's words for the error, a message box with the warning
// sign, and the log file for when nobody may be asked.
class FileWarnings {
public:
    virtual ~FileWarnings() = default;

    // For an error as LastFileError gives it.
    virtual std::string ErrorText(uint32_t error) = 0;
    virtual void ShowWarning(WindowHandle owner, const char* text) = 0;
    // はい and いいえ: true for はい.
    virtual bool AskWarning(WindowHandle owner, const char* text) = 0;
    // One line at the end of the tool's log file; never waits, and a log that
    // cannot be written is passed over.
    virtual void AppendLog(const char* line) = 0;
};
