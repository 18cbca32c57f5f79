#include "qbdedit/win32/menu_source.h"

#include "engine/win32/dialog_controls.h"
#include "engine/win32/exe_name.h"
#include "engine/win32/wide_text.h"

#include <windows.h>

namespace {

constexpr int ItemTextChars = 512;

// The executable name is looked up only for a window that passed every
// cheaper test, since a lookup opens the window's process.
TopWindow DescribeWindow(HWND window)
{
    TopWindow described;
    described.Window = window;
    described.Exists = IsWindow(window) != FALSE;
    described.Visible = IsWindowVisible(window) != FALSE;
    described.Captioned = (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
    described.HasMenuBar = GetMenu(window) != nullptr;
    if (!described.Exists || !described.Visible || !described.Captioned || !described.HasMenuBar) return described;
    described.ExeKnown = GetExeName(window, &described.ExeName);
    Cp932(WindowText(window), &described.Title);  // only shown: "?" will do
    return described;
}

}  // namespace

std::vector<TopWindow> Win32MenuSource::TopLevelWindows()
{
    std::vector<TopWindow> windows;
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        windows.push_back(DescribeWindow(window));
    }
    return windows;
}

MenuHandle Win32MenuSource::MenuBarOf(WindowHandle window) { return GetMenu(static_cast<HWND>(window)); }

// Under Wine a menu belongs to the process that made it: another process's
// menu bar handle is refused here with -1, so its level stays empty.
int Win32MenuSource::ItemCount(MenuHandle menu) { return GetMenuItemCount(static_cast<HMENU>(menu)); }

bool Win32MenuSource::ReadItem(MenuHandle menu, int position, MenuItem* item)
{
    wchar_t text[ItemTextChars] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU | MIIM_ID;
    info.dwTypeData = text;
    info.cch = ItemTextChars;
    if (!GetMenuItemInfoW(static_cast<HMENU>(menu), static_cast<UINT>(position), TRUE, &info)) return false;
    text[ItemTextChars - 1] = L'\0';
    Cp932(text, &item->Text);  // only shown: "?" will do
    item->Separator = (info.fType & MFT_SEPARATOR) != 0;
    item->SubMenu = info.hSubMenu;
    item->CommandId = info.wID;
    return true;
}
