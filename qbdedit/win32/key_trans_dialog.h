#pragma once
#include <windows.h>

// The key translation dialog on entry EditKeyIndex of the list editor, modal
// over owner: 1 for OK (the entry is valid), -1 for cancel.
int RunKeyTransDialog(HINSTANCE instance, HWND owner);
