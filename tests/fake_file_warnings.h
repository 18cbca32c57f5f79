#pragma once
#include "resident/core/file_warnings.h"
#include "tests/call_log.h"

#include <vector>

// The boxes shown, answered with Answer, and the lines logged; an error's
// words are "error N".
class FakeFileWarnings : public FileWarnings, public CallLog {
public:
    std::string ErrorText(uint32_t error) override { return "error " + std::to_string(error); }
    void ShowWarning(WindowHandle, const char* text) override
    {
        Record("ShowWarning");
        Shown.push_back(text);
    }
    bool AskWarning(WindowHandle, const char* text) override
    {
        Record(std::string("AskWarning ") + (Answer ? "yes" : "no"));
        Shown.push_back(text);
        return Answer;
    }
    void AppendLog(const char* line) override
    {
        Record("AppendLog");
        Logged.push_back(line);
    }

    bool Answer = true;
    std::vector<std::string> Shown;   // the texts of every box, in order
    std::vector<std::string> Logged;
};
