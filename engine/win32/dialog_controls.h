#pragma once
#include "engine/core/dialog_controls.h"

#include <windows.h>

#include <string>

// A dialog's controls through the window system.
class Win32DialogControls : public DialogControls {
public:
    explicit Win32DialogControls(HWND dialog) : Dialog(dialog) {}

    WindowHandle Window() override { return Dialog; }
    std::string Text(int id) override;
    void SetText(int id, const char* text) override;
    bool Checked(int id) override { return ::IsDlgButtonChecked(Dialog, id) == BST_CHECKED; }
    void SetChecked(int id, bool checked) override { ::CheckDlgButton(Dialog, id, checked ? BST_CHECKED : BST_UNCHECKED); }
    void CheckRadioButton(int first, int last, int checked) override { ::CheckRadioButton(Dialog, first, last, checked); }
    void SetEnabled(int id, bool enabled) override { ::EnableWindow(::GetDlgItem(Dialog, id), enabled); }
    void SetCaption(const char* text) override;
    void AddListItem(int id, const char* text) override;
    void Post(unsigned message) override { ::PostMessageW(Dialog, message, 0, 0); }

private:
    HWND Dialog;
};

// The whole text of a window or control of this process.
std::wstring WindowText(HWND window);

// What the user typed or pasted into an edit box or a combo box's edit field
// (EN_CHANGE, CBN_EDITCHANGE; other notifications pass): a character that
// code page 932 cannot hold is taken out again with a message, and a text
// beyond an edit box's limit, counted in bytes of code page 932, is cut with
// a beep.
void RefuseUnfitEntry(HWND dialog, int id, int notification);
