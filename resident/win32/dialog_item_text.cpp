/*
 * Reads a control's text through a buffer with room for the terminating zero.
 */
#include "resident/win32/dialog_item_text.h"

#include <vector>

std::string DialogItemText(HWND dialog, int id, int maxChars)
{
    std::vector<char> text(static_cast<size_t>(maxChars) + 1, '\0');
    GetDlgItemTextA(dialog, id, text.data(), maxChars + 1);
    return text.data();
}
