/*
 * Loads the tool's menu resource, sets its check marks and shows it as a popup whose chosen
 * command is returned to the caller.
 */
#include "resident/win32/popup_menu.h"

#include "resident/core/resource_ids.h"

#include <windows.h>

MenuHandle Win32PopupMenu::LoadToolMenu(void* instance)
{
    return ::LoadMenuW(static_cast<HINSTANCE>(instance), MAKEINTRESOURCEW(IDR_TOOL_MENU));
}

void Win32PopupMenu::DestroyMenu(MenuHandle menu) { ::DestroyMenu(static_cast<HMENU>(menu)); }

void Win32PopupMenu::CheckMenuItem(MenuHandle menu, unsigned id, bool checked)
{
    ::CheckMenuItem(static_cast<HMENU>(menu), id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

unsigned Win32PopupMenu::TrackPopupMenu(MenuHandle menu, WindowHandle owner, int32_t x, int32_t y)
{
    // A popup is needed here, so the first submenu of the loaded menu is shown. TPM_RETURNCMD
    // makes the call return the chosen id instead of sending WM_COMMAND; 0 means nothing was
    // chosen.
    BOOL chosen = ::TrackPopupMenu(::GetSubMenu(static_cast<HMENU>(menu), 0),
                                   TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, x, y, 0, static_cast<HWND>(owner),
                                   nullptr);
    return chosen > 0 ? static_cast<unsigned>(chosen) : 0;
}

void Win32PopupMenu::SetForegroundWindow(WindowHandle window) { ::SetForegroundWindow(static_cast<HWND>(window)); }
