#pragma once
#include "engine/core/key_code_table.h"
#include "engine/core/panel.h"
#include "engine/core/platform.h"
#include "resident/core/cleartype_refresh.h"
#include "resident/core/config_dialog_session.h"
#include "resident/core/config_dialog_window.h"
#include "resident/core/file_balloons.h"
#include "resident/core/hook_library.h"
#include "resident/core/main_window.h"
#include "resident/core/panel_drag.h"
#include "resident/core/panel_selection.h"
#include "resident/core/resident_platform.h"
#include "resident/core/settings_saving.h"
#include "resident/core/tool_settings.h"
#include "resident/core/tray_icon.h"
#include "resident/core/tray_menu.h"

#include <string>

// Exit codes of the program.
constexpr int ExitNormal = 0;
constexpr int ExitStartFailed = -1;  // another instance runs, or start-up failed before the window
constexpr int ExitNoWindow = -2;

// What the configuration dialogs work on of the tool.
struct ConfigDialogParts {
    ToolSettings& Settings;
    ClearTypeRefresh& ClearType;
    ConfigDialogWindow& Window;  // the dialog records itself here while open
    const std::string& ProgramFolder;
};

// The resident tool: its settings and parts, its start-up, run and shut-down.
class ResidentTool {
public:
    ResidentTool(Platform& platform, const ResidentPlatform& resident, ToolHookLibrary& hooks, Panel& panel,
                 KeyCodeTable& keyCodes);

    // Start-up, the message loop and the saving at its end: the exit code.
    int Run(void* instance, void* windowProcedure);
    // The result, or -1 where the message gets default processing.
    intptr_t OnWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);

    ConfigDialogParts ForConfigDialog();
    void UseConfigDialog(ConfigDialogRunner& dialog) { ConfigSession.UseDialog(dialog); }

private:
    int StartAndRun(void* instance, void* windowProcedure);
    void ReadSettings();

    Platform& Os;
    ProgramRun& Program;
    ToolHookLibrary& Hooks;
    Panel& ThePanel;
    KeyCodeTable& KeyCodes;

    ToolSettings Settings;
    SettingsSaving Saving;
    ConfigDialogWindow ConfigDialog;
    PanelSelection Selection;
    ClearTypeRefresh ClearType;
    ConfigDialogSession ConfigSession;
    TrayIcon Tray;
    TrayMenu Menu;
    FileBalloons Balloons;
    PanelDrag Drag;
    MainWindow Window;
    std::string ProgramFolder;
};
