/*
 * Lets the core load, check, show and destroy its menu by handle; the caller destroys what
 * LoadToolMenu returned.
 */
#pragma once
#include "resident/core/popup_menu.h"

class Win32PopupMenu : public PopupMenu {
public:
    MenuHandle LoadToolMenu(void* instance) override;
    void DestroyMenu(MenuHandle menu) override;
    void CheckMenuItem(MenuHandle menu, unsigned id, bool checked) override;
    unsigned TrackPopupMenu(MenuHandle menu, WindowHandle owner, int32_t x, int32_t y) override;
    void SetForegroundWindow(WindowHandle window) override;
};
