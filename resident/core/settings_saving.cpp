/*
 * Writes the two settings files and turns a failed write into a text with the system's reason,
 * which is shown, asked about or logged depending on the save method called. FailureOf is the step
 * they share, and an empty string means success from there upwards.
 */
#include "resident/core/settings_saving.h"

#include "engine/core/file_error.h"

std::string SaveFailedText(const char* file, const std::string& reason)
{
    return std::string(file) + " を保存できませんでした\n" + reason;
}

std::string EndAnywayText(const std::string& failures) { return failures + "\n\n保存せずに終了しますか？"; }

std::string SaveFailedLogLine(const char* file, const std::string& reason)
{
    return std::string(file) + " を保存できませんでした: " + reason;
}

SettingsSaving::SettingsSaving(const ToolSettings& settings, FileWarnings& warnings)
    : Settings(settings), Warnings(warnings)
{
}

std::string SettingsSaving::FailureOf(const char* file, int saved, bool toLog)
{
    if (saved == 0) return "";
    // Taken at once: anything the tool does next may change it.
    std::string reason = Warnings.ErrorText(LastFileError());
    if (toLog) Warnings.AppendLog(SaveFailedLogLine(file, reason).c_str());
    return SaveFailedText(file, reason);
}

std::string SettingsSaving::SaveBoth(bool toLog)
{
    // FailureOf fetches the reason for this file before the second write starts, so that write
    // cannot replace it. The second file is written even when the first one failed.
    std::string failures = FailureOf(ConfFileName, Settings.WriteConfFile(ConfFileName), toLog);
    std::string tool = FailureOf(ToolFileName, Settings.WriteToolFile(ToolFileName), toLog);
    if (!failures.empty() && !tool.empty()) failures += "\n";
    return failures + tool;
}

int SettingsSaving::SaveConf(WindowHandle owner)
{
    std::string failure = FailureOf(ConfFileName, Settings.WriteConfFile(ConfFileName), false);
    if (failure.empty()) return 0;
    Warnings.ShowWarning(owner, failure.c_str());
    return -1;
}

bool SettingsSaving::SaveAtExit(WindowHandle owner)
{
    std::string failures = SaveBoth(false);
    // The question appears only after a failure; with both files saved the tool may end at once.
    return failures.empty() || Warnings.AskWarning(owner, EndAnywayText(failures).c_str());
}

// The returned text is dropped because FailureOf has already logged each failure.
void SettingsSaving::SaveUnattended() { SaveBoth(true); }
