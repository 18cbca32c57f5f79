/*
 * Shows file warnings in message boxes, turns error codes into text and appends time-stamped log
 * lines.
 */
#pragma once
#include "resident/core/file_warnings.h"

class Win32FileWarnings : public FileWarnings {
public:
    std::string ErrorText(uint32_t error) override;
    void ShowWarning(WindowHandle owner, const char* text) override;
    bool AskWarning(WindowHandle owner, const char* text) override;
    void AppendLog(const char* line) override;
};
