/*
 * Moves text between the program's code page 932 strings and a dialog's wide-character controls.
 * Wide converts on the way into a control, WindowText and Cp932 on the way out. RefuseUnfitEntry
 * runs on change notifications and puts a corrected text back, which is why Text converts a field
 * later without looking at the result.
 */
#include "engine/win32/dialog_controls.h"

#include "engine/win32/wide_text.h"

#include <cstdint>
#include <vector>

namespace {

const char UnmappedCharacterMessage[] = "シフトJISにない文字は使えません";

void PutCaretAtEnd(HWND control, int notification, size_t length)
{
    WPARAM end = static_cast<WPARAM>(length);
    // An edit box takes the two ends as separate parameters, a combo box as two 16-bit halves of
    // one.
    if (notification == EN_CHANGE) ::SendMessageW(control, EM_SETSEL, end, static_cast<LPARAM>(end));
    else ::SendMessageW(control, CB_SETEDITSEL, 0, MAKELPARAM(end, end));
}

} // namespace

std::wstring WindowText(HWND window)
{
    // The reported length may exceed the real one; returning up to the first zero drops the slack.
    std::vector<wchar_t> text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return text.data();
}

// A field holds no character without a code page 932 form: RefuseUnfitEntry
// took it out as it was typed.
std::string Win32DialogControls::Text(int id)
{
    HWND control = ::GetDlgItem(Dialog, id);
    std::string text;
    if (control != nullptr) Cp932(WindowText(control), &text);
    return text;
}

void Win32DialogControls::SetText(int id, const char* text) { ::SetDlgItemTextW(Dialog, id, Wide(text).c_str()); }

void Win32DialogControls::SetCaption(const char* text) { ::SetWindowTextW(Dialog, Wide(text).c_str()); }

void Win32DialogControls::AddListItem(int id, const char* text)
{
    ::SendDlgItemMessageW(Dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

void RefuseUnfitEntry(HWND dialog, int id, int notification)
{
    if (notification != EN_CHANGE && notification != CBN_EDITCHANGE) return;
    HWND control = ::GetDlgItem(dialog, id);
    if (control == nullptr) return;
    std::wstring typed = WindowText(control);
    size_t limit = notification == EN_CHANGE ? static_cast<size_t>(::SendMessageW(control, EM_GETLIMITTEXT, 0, 0))
                                             : SIZE_MAX;
    std::wstring kept = AcceptedEntry(SystemCp932(), typed, limit);
    // A fit entry is not written back, so the caret stays where the user is typing.
    if (kept == typed) return;
    // The box tells its dialog of this change too; the text is then fit.
    ::SetWindowTextW(control, kept.c_str());
    PutCaretAtEnd(control, notification, kept.size());
    std::string cp932;
    // If the whole entry converts, only the limit can have cut it.
    if (Cp932(typed, &cp932)) ::MessageBeep(MB_OK);
    else ::MessageBoxW(dialog, Wide(UnmappedCharacterMessage).c_str(), nullptr, MB_OK | MB_ICONWARNING);
}
