#pragma once
#include "qbdedit/core/editor.h"
#include "engine/core/key_code_table.h"
#include "engine/core/panel.h"

#include <windows.h>

// The editor's program-wide objects, defined in main.cpp.
extern Panel ThePanel;
extern KeyCodeTable TheKeyCodes;
extern Editor TheEditor;
extern HINSTANCE TheInstance;
// The main dialog, from its initialisation on.
extern HWND MainDialog;
