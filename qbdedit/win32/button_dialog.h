#pragma once
#include <windows.h>

class ButtonListEditor;
class KeyCodeTable;

// The button dialog on the editor's button EditButtonIndex, modal over the
// main dialog owner: 1 for OK, -1 for cancel. Its preview box starts as
// previewChecked and sets the owner's.
int RunButtonDialog(HINSTANCE instance, HWND owner, ButtonListEditor& editor, const KeyCodeTable& keys,
                    bool previewChecked);
