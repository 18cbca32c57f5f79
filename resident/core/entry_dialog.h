#pragma once
#include "engine/core/dialog_controls.h"
#include "engine/core/file_dialog.h"
#include "resident/core/tool_settings.h"

#include <string>
#include <vector>

// What the entry dialog opens beyond its own controls.
class EntryDialogHost {
public:
    virtual ~EntryDialogHost() = default;
    // The file dialog, started in the program folder.
    virtual FileChoice ChooseFile(const FileDialogRequest& request, std::string* path) = 0;
    virtual void ShowMessage(const char* text) = 0;
};

// "パネル設定" without its window: one row of the panel table, a new one for
// index -1, stored only when OK finds a panel file name.
class EntryDialog {
public:
    EntryDialog(ToolSettings& settings, const std::string& programFolder, int index, EntryDialogHost& host);

    // The row's boxes and orientation; the application list offers the open
    // windows' applications, then the table's.
    void Fill(DialogControls& dialog, const std::vector<std::string>& windowApplications);
    // "...": a file of the panel folder, named relative to it; the name of a
    // new one is taken too, as a panel file.
    void PickPanelFile(DialogControls& dialog);
    // OK: true when the row was stored and the dialog may close.
    bool Store(DialogControls& dialog);

private:
    ToolSettings& Settings;
    const std::string& ProgramFolder;
    int Index;
    EntryDialogHost& Host;
};
