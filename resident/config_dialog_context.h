#pragma once
#include <windows.h>

#include "cleartype_refresh.h"
#include "key_code_table.h"
#include "key_hook_library.h"
#include "tool_settings.h"

#include <string>

// What the configuration dialogs work on: the tool's program-wide objects.
struct ConfigDialogContext {
    HINSTANCE Instance;
    ToolSettings& Settings;
    const KeyCodeTable& Keys;
    ClearTypeRefresh& ClearType;
    ToolHookLibrary& Hooks;
    WindowHandle& ConfigDialogWnd;
    const std::string& ProgramFolder;
};
