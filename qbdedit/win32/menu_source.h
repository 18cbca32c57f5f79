#pragma once
#include "qbdedit/core/menu_picker.h"

// Windows and menus read live from the system.
class Win32MenuSource : public MenuSource {
public:
    std::vector<TopWindow> TopLevelWindows() override;
    MenuHandle MenuBarOf(WindowHandle window) override;
    int ItemCount(MenuHandle menu) override;
    bool ReadItem(MenuHandle menu, int position, MenuItem* item) override;
};
