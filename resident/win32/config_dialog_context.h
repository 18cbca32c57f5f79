/*
 * Bundles references to the tool's long-lived objects so that its dialogs can share them; it owns
 * none of them, so they must outlive each dialog that uses it.
 */
#pragma once
#include "engine/core/key_code_table.h"
#include "resident/core/cleartype_refresh.h"
#include "resident/core/config_dialog_window.h"
#include "resident/core/hook_library.h"
#include "resident/core/tool_settings.h"

#include <windows.h>
#include <string>

// What the configuration dialogs work on: the tool's program-wide objects.
struct ConfigDialogContext {
    HINSTANCE Instance;
    ToolSettings& Settings;
    const KeyCodeTable& Keys;
    ClearTypeRefresh& ClearType;
    ToolHookLibrary& Hooks;
    ConfigDialogWindow& DialogWindow;
    const std::string& ProgramFolder;
};
