#pragma once
#include "engine/core/platform.h"
#include "resident/core/file_warnings.h"
#include "resident/core/tool_settings.h"

#include <string>

// The log file, beside the settings files.
constexpr const char* ToolLogName = "quillboard.log";

// "qbdconf.ini を保存できませんでした" and the system's reason on the next line.
std::string SaveFailedText(const char* file, const std::string& reason);
// The same question at 終了, after the failures.
std::string EndAnywayText(const std::string& failures);
// The same on one line of the log.
std::string SaveFailedLogLine(const char* file, const std::string& reason);

// Saving the settings files so that a save that fails is never silent.
class SettingsSaving {
public:
    SettingsSaving(const ToolSettings& settings, FileWarnings& warnings);

    // qbdconf.ini after the configuration dialog's OK; a failure is shown.
    int SaveConf(WindowHandle owner);
    // Both files at 終了: true when the tool may end, both saved or the user
    // chose to end without them.
    bool SaveAtExit(WindowHandle owner);
    // Both files where nobody may be asked: a failure goes to the log only.
    void SaveUnattended();

private:
    // The failures of saving both files, as the box shows them; empty when both were saved.
    std::string SaveBoth(bool toLog);
    // What a save that gave saved has to say of file: "" when it was saved.
    std::string FailureOf(const char* file, int saved, bool toLog);

    const ToolSettings& Settings;
    FileWarnings& Warnings;
};
