#pragma once
#include <windows.h>

class KeyCodeTable;
class KeyListEditor;

// The key translation dialog on the editor's entry EditKeyIndex, modal over
// owner: 1 for OK (the entry is valid), -1 for cancel.
int RunKeyTransDialog(HINSTANCE instance, HWND owner, KeyListEditor& editor, const KeyCodeTable& keys);
