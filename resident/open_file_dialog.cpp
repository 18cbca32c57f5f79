/*
 * Wraps two Windows calls that fill fixed character buffers, so that callers deal only in
 * std::string.
 */
#include "open_file_dialog.h"

#include <commdlg.h>

#include <vector>

bool AskOpenFileName(HWND owner, const char* filter, const char* initialFolder, const char* title,
                     const char* defaultExtension, std::string* path)
{
    char name[MAX_PATH] = "";
    // An initial name that does not fit the dialog's buffer is left out rather than cut.
    if (path->size() < sizeof name) path->copy(name, path->size());
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = name;
    dialog.nMaxFile = sizeof name;
    dialog.lpstrInitialDir = initialFolder;
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = defaultExtension;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    // False on cancel as well as on failure; path then keeps what the caller put in.
    if (!GetOpenFileNameA(&dialog)) return false;
    *path = name;
    return true;
}

std::string DialogItemText(HWND dialog, int id, int maxChars)
{
    // One place more than maxChars for the ending zero. The zero fill makes the result an empty
    // string when nothing could be read.
    std::vector<char> text(static_cast<size_t>(maxChars) + 1, '\0');
    GetDlgItemTextA(dialog, id, text.data(), maxChars + 1);
    return text.data();
}
