#pragma once
#include <windows.h>

// A modal dialog that edits the fields of one list element: what it does
// when it opens, on a command, and when its fields are to be read again.
class FieldDialog {
public:
    virtual ~FieldDialog() = default;
    virtual void OnInitDialog(HWND dialog) = 0;
    virtual void OnCommand(HWND dialog, int id, int code) = 0;
    virtual void OnFieldsChanged(HWND dialog) = 0;
};

// The dialog of the template, modal over owner, driven by fields; the
// value it ends with.
int RunFieldDialog(HINSTANCE instance, int templateId, HWND owner, FieldDialog& fields);

// A combo box's edit field holds the chosen name only once the selection
// change is handled: the fields are read when the posted message comes back.
void RereadFieldsLater(HWND dialog);
