#pragma once
#include "engine/core/panel.h"
#include "resident/core/cleartype_refresh.h"
#include "resident/core/config_dialog_window.h"
#include "resident/core/hook_library.h"
#include "resident/core/panel_selection.h"
#include "resident/core/settings_saving.h"
#include "resident/core/tool_settings.h"

// Runs the modal configuration dialog; 1 for OK, -1 for cancel or its close box.
class ConfigDialogRunner {
public:
    virtual ~ConfigDialogRunner() = default;
    virtual int RunConfigDialog() = 0;
};

// What happens around the configuration dialog: the panel hides, the table
// is committed after OK or rolled back after cancel, the hook library gets
// the new tablet keys and device filter, and the panel comes back reloaded.
class ConfigDialogSession {
public:
    ConfigDialogSession(ToolSettings& settings, SettingsSaving& saving, Panel& panel, PanelSelection& selection,
                        ClearTypeRefresh& clearType, ToolHookLibrary& hooks, const ConfigDialogWindow& dialogWindow);

    // The dialog itself, given by the Windows program; none in tests that do not open it.
    void UseDialog(ConfigDialogRunner& dialog) { Dialog = &dialog; }
    // Nothing happens without a dialog, or while it is open.
    void OpenConfigDialog();
    bool DialogOpen() const { return DialogWindow.IsOpen(); }

private:
    ToolSettings& Settings;
    SettingsSaving& Saving;
    Panel& ThePanel;
    PanelSelection& Selection;
    ClearTypeRefresh& ClearType;
    ToolHookLibrary& Hooks;
    const ConfigDialogWindow& DialogWindow;
    ConfigDialogRunner* Dialog = nullptr;
};
