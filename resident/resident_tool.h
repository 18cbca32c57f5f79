#pragma once
#include "cleartype_refresh.h"
#include "config_dialog_session.h"
#include "key_code_table.h"
#include "key_hook_library.h"
#include "main_window.h"
#include "panel.h"
#include "panel_drag.h"
#include "panel_selection.h"
#include "platform.h"
#include "resident_platform.h"
#include "tool_settings.h"
#include "tray_icon.h"
#include "tray_menu.h"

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
