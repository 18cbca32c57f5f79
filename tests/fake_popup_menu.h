#pragma once
#include "resident/core/popup_menu.h"
#include "tests/call_log.h"

#include <map>
#include <string>

// One menu, loaded when MenuLoads; its check marks by id.
class FakePopupMenu : public PopupMenu, public CallLog {
public:
    MenuHandle LoadToolMenu(void*) override
    {
        Record("LoadToolMenu");
        Loaded = MenuLoads;
        return MenuLoads ? TheMenu : nullptr;
    }
    void DestroyMenu(MenuHandle menu) override
    {
        Record(menu == TheMenu ? "DestroyMenu" : "DestroyMenu other");
        if (menu == TheMenu) Loaded = false;
    }
    void CheckMenuItem(MenuHandle, unsigned id, bool checked) override { Checks[id] = checked; }
    unsigned TrackPopupMenu(MenuHandle menu, WindowHandle, int32_t x, int32_t y) override
    {
        Record("TrackPopupMenu " + std::to_string(x) + " " + std::to_string(y) + (menu == TheMenu ? "" : " other"));
        return Chosen;
    }
    void SetForegroundWindow(WindowHandle window) override
    {
        Record("SetForegroundWindow " + std::to_string(reinterpret_cast<uintptr_t>(window)));
    }

    std::map<unsigned, bool> Checks;  // menu items by id: checked or not
    unsigned Chosen = 0;  // the item the user picks
    bool MenuLoads = true;
    bool Loaded = false;  // loaded and not destroyed
    MenuHandle TheMenu = reinterpret_cast<MenuHandle>(0x105);
};
