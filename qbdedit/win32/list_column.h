#pragma once
#include <windows.h>
#include <commctrl.h>

class ButtonListEditor;
class KeyListEditor;
class Panel;

// What the main dialog's right column works on.
struct ListEditors {
    const Panel& ThePanel;
    ButtonListEditor& Buttons;
    KeyListEditor& Keys;
};

// The main dialog's right column: the button list, the key translation list
// and their buttons.
void InitListColumn(HWND dialog, ListEditors& editors);
// After another panel was loaded: both lists anew, nothing selected.
void RefillListColumn(HWND dialog, ListEditors& editors);
// A click on one of the column's buttons; other ids do nothing.
void OnListColumnCommand(HWND dialog, ListEditors& editors, int id);
void OnListColumnNotify(HWND dialog, ListEditors& editors, const NMHDR* header);
