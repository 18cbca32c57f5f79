#pragma once
#include "editor.h"
#include "key_code_table.h"
#include "panel.h"

#include <windows.h>

// The editor's program-wide objects, defined in main.cpp.
extern Panel ThePanel;
extern KeyCodeTable TheKeyCodes;
extern Editor TheEditor;
extern HINSTANCE TheInstance;
// The main dialog, from its initialisation on.
extern HWND MainDialog;
