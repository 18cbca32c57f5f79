#pragma once
#include "resident/core/cleartype_refresh.h"
#include "resident/core/config_dialog_session.h"
#include "engine/core/key_code_table.h"
#include "resident/core/hook_library.h"
#include "resident/core/main_window.h"
#include "engine/core/panel.h"
#include "resident/core/panel_drag.h"
#include "resident/core/panel_selection.h"
#include "engine/core/platform.h"
#include "resident/core/resident_platform.h"
#include "resident/core/tool_settings.h"
#include "resident/core/tray_icon.h"
#include "resident/core/tray_menu.h"

#include <string>

// Exit codes of the program.
constexpr int ExitNormal = 0;
constexpr int ExitStartFailed = -1;  // another instance runs, or start-up failed before the window
constexpr int ExitNoWindow = -2;

// The resident tool: its settings and parts, its start-up, run and shut-down.
class ResidentTool {
public:
    ResidentTool(Platform& platform, ResidentPlatform& resident, ToolHookLibrary& hooks, Panel& panel,
                 KeyCodeTable& keyCodes);

    // Start-up, the message loop and the saving at its end: the exit code.
    int Run(void* instance, void* windowProcedure);

    Platform& Os;
    ResidentPlatform& Resident;
    ToolHookLibrary& Hooks;
    Panel& ThePanel;
    KeyCodeTable& KeyCodes;

    ToolSettings Settings;
    // The configuration dialog while it is open; tray, menu and selection are inert meanwhile.
    WindowHandle ConfigDialogWnd = nullptr;
    PanelSelection Selection;
    ClearTypeRefresh ClearType;
    ConfigDialogSession ConfigSession;
    // The dialog itself, given by the Windows program; none in tests that do not open it.
    ConfigDialogRunner* ConfigDialog = nullptr;
    TrayIcon Tray;
    TrayMenu Menu;
    PanelDrag Drag;
    MainWindow Window;
    void* Instance = nullptr;
    std::string ProgramFolder;

private:
    int StartAndRun(void* instance, void* windowProcedure);
};
