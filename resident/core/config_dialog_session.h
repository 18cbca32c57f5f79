#pragma once
#include "resident/core/cleartype_refresh.h"
#include "resident/core/hook_library.h"
#include "engine/core/panel.h"
#include "resident/core/panel_selection.h"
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
    ConfigDialogSession(ToolSettings& settings, Panel& panel, PanelSelection& selection, ClearTypeRefresh& clearType,
                        ToolHookLibrary& hooks, const WindowHandle& configDialogWnd);

    void OpenConfigDialog(ConfigDialogRunner& dialog);

private:
    ToolSettings& Settings;
    Panel& ThePanel;
    PanelSelection& Selection;
    ClearTypeRefresh& ClearType;
    ToolHookLibrary& Hooks;
    const WindowHandle& ConfigDialogWnd;
};
