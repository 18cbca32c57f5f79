#pragma once
#include "engine/core/dialog_controls.h"

#include <windows.h>

// A dialog's controls through the window system.
class Win32DialogControls : public DialogControls {
public:
    explicit Win32DialogControls(HWND dialog) : Dialog(dialog) {}

    WindowHandle Window() override { return Dialog; }
    std::string Text(int id) override;
    void SetText(int id, const char* text) override { ::SetDlgItemTextA(Dialog, id, text); }
    bool Checked(int id) override { return ::IsDlgButtonChecked(Dialog, id) == BST_CHECKED; }
    void SetChecked(int id, bool checked) override { ::CheckDlgButton(Dialog, id, checked ? BST_CHECKED : BST_UNCHECKED); }
    void CheckRadioButton(int first, int last, int checked) override { ::CheckRadioButton(Dialog, first, last, checked); }
    void SetEnabled(int id, bool enabled) override { ::EnableWindow(::GetDlgItem(Dialog, id), enabled); }
    void SetCaption(const char* text) override { ::SetWindowTextA(Dialog, text); }
    void AddListItem(int id, const char* text) override;
    void Post(unsigned message) override { ::PostMessageA(Dialog, message, 0, 0); }

private:
    HWND Dialog;
};
