/*
 * Queues notes about files that could not be read whole and shows them later as tray balloons.
 * Both Note methods ask FirstTime, which records the name in Told, before adding to Waiting.
 * ShowWaiting empties the queue but leaves Told, so a file already shown is not queued again.
 */
#include "resident/core/file_balloons.h"

#include "engine/core/cp932_text.h"
#include "engine/core/last_file_read.h"
#include "engine/core/read_report_text.h"

Balloon PartlyReadBalloon(const char* file, const ReadReport& report, const std::string& backup)
{
    Balloon balloon{std::string(file) + " の一部を読めませんでした", ""};
    if (report.Skipped > 0) {
        balloon.Text = SkippedLineText(report.First[0]);
        // The first line is described above, so with 3 skipped this adds "ほか2行".
        if (report.Skipped > 1) balloon.Text += "（ほか" + std::to_string(report.Skipped - 1) + "行）";
    } else {
        balloon.Text = "最後まで読めませんでした";
    }
    if (!backup.empty()) balloon.Text += "\n元のファイルは " + backup + " に残します";
    return balloon;
}

Balloon UnreadablePanelBalloon(const char* file) { return {"パネルファイルを読めません", file}; }

FileBalloons::FileBalloons(TrayIcon& tray) : Tray(tray) {}

bool FileBalloons::FirstTime(const char* file)
{
    for (const std::string& told : Told) {
        if (EqualsNoCase(told.c_str(), file)) return false;
    }
    Told.push_back(file);
    return true;
}

void FileBalloons::NoteRead(const char* file, const ReadReport& report, bool keptAsBackup)
{
    // IsWhole comes first because FirstTime records the name: a whole read must not use up the
    // file's balloon.
    if (report.IsWhole() || !FirstTime(file)) return;
    Waiting.push_back(PartlyReadBalloon(file, report, keptAsBackup ? BackupName(file) : std::string()));
}

void FileBalloons::NoteUnreadablePanel(const char* file)
{
    if (FirstTime(file)) Waiting.push_back(UnreadablePanelBalloon(file));
}

void FileBalloons::ShowWaiting(WindowHandle window)
{
    for (const Balloon& balloon : Waiting) Tray.ShowBalloon(window, balloon.Title.c_str(), balloon.Text.c_str());
    Waiting.clear();
}
