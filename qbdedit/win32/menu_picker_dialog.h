#pragma once
#include <windows.h>

// The menu command picker, modal over owner: the chosen command id, or -1.
int RunMenuPickerDialog(HINSTANCE instance, HWND owner);
