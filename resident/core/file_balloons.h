#pragma once
#include "engine/core/platform.h"
#include "engine/core/read_report.h"
#include "resident/core/tray_icon.h"

#include <string>
#include <vector>

struct Balloon {
    std::string Title;
    std::string Text;
};

// A file read with lines passed over or not to its end: the file, the first
// such line and, when the copy is kept (backup not empty), where.
Balloon PartlyReadBalloon(const char* file, const ReadReport& report, const std::string& backup);
// A panel file of the table that could not be loaded at all.
Balloon UnreadablePanelBalloon(const char* file);

// Tells the user, in a balloon on the tray icon, about a file the tool could
// not read whole: each file once a run, however often it is read again. Notes
// wait until the tray icon is there to carry them.
class FileBalloons {
public:
    explicit FileBalloons(TrayIcon& tray);

    // A settings file just read; keptAsBackup when the next save keeps the old file beside it.
    void NoteRead(const char* file, const ReadReport& report, bool keptAsBackup);
    void NoteUnreadablePanel(const char* file);
    void ShowWaiting(WindowHandle window);

private:
    // False for a file already told about in this run.
    bool FirstTime(const char* file);

    TrayIcon& Tray;
    std::vector<std::string> Told;
    std::vector<Balloon> Waiting;
};
