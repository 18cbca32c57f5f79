#pragma once
#include <windows.h>

// The main dialog's right column: the button list, the key translation list
// and their buttons.
void InitListColumn(HWND dialog);
// After another panel was loaded: both lists anew, nothing selected.
void RefillListColumn(HWND dialog);
// A click on one of the column's buttons; other ids do nothing.
void OnListColumnCommand(HWND dialog, int id);
void OnListColumnNotify(HWND dialog, const NMHDR* header);
