#pragma once
#include <windows.h>

// The button dialog on button EditButtonIndex of the list editor, modal over
// owner: 1 for OK, -1 for cancel.
int RunButtonDialog(HINSTANCE instance, HWND owner);
