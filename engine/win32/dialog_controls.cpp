#include "engine/win32/dialog_controls.h"

#include <vector>

std::string Win32DialogControls::Text(int id)
{
    HWND control = ::GetDlgItem(Dialog, id);
    if (control == nullptr) return std::string();
    std::vector<char> text(static_cast<size_t>(::GetWindowTextLengthA(control)) + 1, '\0');
    ::GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    return text.data();
}

void Win32DialogControls::AddListItem(int id, const char* text)
{
    ::SendDlgItemMessageA(Dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}
