#pragma once
#include <windows.h>

// Waits for one key stroke anywhere on the desktop; the virtual-key code, or -1.
int RunKeyInputDialog(HINSTANCE instance, HWND owner);
