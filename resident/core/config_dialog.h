#pragma once
#include "engine/core/dialog_controls.h"
#include "engine/core/file_dialog.h"
#include "engine/core/key_code_table.h"
#include "engine/core/list_control.h"
#include "resident/core/cleartype_refresh.h"
#include "resident/core/key_input_answer.h"
#include "resident/core/tool_settings.h"

#include <string>

// What the configuration dialog opens beyond its own controls.
class ConfigDialogHost {
public:
    virtual ~ConfigDialogHost() = default;
    // The entry dialog for a row, or for a new one (index -1).
    virtual void RunEntryDialog(int index) = 0;
    // The key input dialog's answer, -1 when cancelled.
    virtual int RunKeyInput(KeyInputVariant variant) = 0;
    // The file dialog, started in the program folder.
    virtual FileChoice ChooseFile(const FileDialogRequest& request, std::string* path) = 0;
    // The panel editor for a panel file relative to the program folder.
    virtual void StartEditor(const std::string& panelPath) = 0;
};

// "Quillboard Config" without its window: which control shows which setting,
// how the panel table is listed and which of its buttons apply. Settings change
// in place; the session around the dialog commits or rolls them back.
class ConfigDialog {
public:
    ConfigDialog(ToolSettings& settings, const KeyCodeTable& keys, ClearTypeRefresh& clearType, ConfigDialogHost& host);

    // Every control from the settings, the list's columns aside.
    void Fill(DialogControls& dialog, ListControl& entries);
    // A click on one of the dialog's buttons but OK and cancel; false for any other id.
    bool Clicked(DialogControls& dialog, ListControl& entries, int id);
    // A tablet key box: an item chosen from its list shows in the box only
    // after this notification, so it is read on a posted MSG_REREAD_FIELDS;
    // a typed name is read at once. False for any other id.
    bool TabletKeyChosen(DialogControls& dialog, int id);
    bool TabletKeyTyped(DialogControls& dialog, int id);
    // Every tablet key box's name into the settings, each code box after it.
    void ReadTabletKeys(DialogControls& dialog);
    void RowActivated(DialogControls& dialog, ListControl& entries, int row);
    void SelectionChanged(DialogControls& dialog, ListControl& entries);
    // OK: the typed boxes into the settings (check boxes were read when clicked).
    void StoreTypedFields(DialogControls& dialog);

private:
    // A check box, read into its setting when clicked, then what follows from it.
    struct CheckField {
        int ControlId;
        int32_t ToolSettings::*Setting;
        void (ConfigDialog::*Then)(DialogControls& dialog);  // none: nothing follows
    };
    static const CheckField CheckFields[];

    void ShowTabletKeys(DialogControls& dialog);
    void FillTabletKeyLists(DialogControls& dialog);
    void RefillEntryList(DialogControls& dialog, ListControl& entries, int selection);
    void UpdateEntryButtons(DialogControls& dialog, ListControl& entries);
    void EditEntry(DialogControls& dialog, ListControl& entries, int index);
    void StartEditor(ListControl& entries);
    void PickSoundFile(DialogControls& dialog);
    bool ClickedCheck(DialogControls& dialog, int id);
    bool ClickedClearType(DialogControls& dialog, int id);
    bool ClickedRowCommand(DialogControls& dialog, ListControl& entries, int id);
    bool ClickedCapture(DialogControls& dialog, int id);
    void ChooseClearType(DialogControls& dialog, int32_t mode);
    void RefreshClearType(DialogControls& dialog);
    void EnableClearTypeRegistry(DialogControls& dialog);
    void EnableKeyDevFields(DialogControls& dialog);
    void RunDeviceTest(DialogControls& dialog);

    ToolSettings& Settings;
    const KeyCodeTable& Keys;
    ClearTypeRefresh& ClearType;
    ConfigDialogHost& Host;
    int Refreshing = 0;  // above 0 while the tablet key boxes are being filled
};
