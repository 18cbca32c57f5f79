#pragma once
#include <windows.h>

#include "cleartype_refresh.h"
#include "key_code_table.h"
#include "key_hook_library.h"
#include "panel_selection.h"
#include "tool_settings.h"

#include <string>

// What the configuration dialogs work on: the tool's program-wide objects.
struct ConfigDialogContext {
    HINSTANCE Instance;
    ToolSettings& Settings;
    const KeyCodeTable& Keys;
    ClearTypeRefresh& ClearType;
    KeyHookLibrary& Hooks;
    PanelSelection& Selection;  // executable names of open windows
    WindowHandle& ConfigDialogWnd;
    const std::string& ProgramFolder;
};
