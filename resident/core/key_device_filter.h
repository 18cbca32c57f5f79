#pragma once
#include "resident/core/hook_library.h"
#include "resident/core/tool_settings.h"

// Hands the settings' key device filter to the hook library (no filter while it is off).
void ApplyKeyDevFilter(const ToolSettings& settings, ToolHookLibrary& hooks);
