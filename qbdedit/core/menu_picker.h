#pragma once
#include "engine/core/platform.h"

#include <cstdint>
#include <string>
#include <vector>

using MenuHandle = void*;

// One item of a menu, read by its position.
struct MenuItem {
    std::string Text;
    bool Separator = false;
    MenuHandle SubMenu = nullptr;
    uint32_t CommandId = 0;
};

// A top-level window as the picker's window list sees it, from the top of the
// Z order down.
struct TopWindow {
    WindowHandle Window = nullptr;
    bool Exists = false;
    bool Visible = false;
    bool Captioned = false;  // both the border and the dialog-frame bits
    bool HasMenuBar = false;
    bool ExeKnown = false;
    std::string ExeName;
    std::string Title;
};

// How the picker reads windows and menus; the Windows build asks the system
// live, tests hand in their own.
class MenuSource {
public:
    virtual ~MenuSource() = default;
    virtual std::vector<TopWindow> TopLevelWindows() = 0;
    virtual MenuHandle MenuBarOf(WindowHandle window) = 0;
    // -1 when the handle is not a menu (it went away, or is another process's).
    virtual int ItemCount(MenuHandle menu) = 0;
    virtual bool ReadItem(MenuHandle menu, int position, MenuItem* item) = 0;
};

// One row of the picker's list: its two texts and the value it carries.
struct PickerRow {
    std::string Name;
    std::string Info;
    uintptr_t Value = 0;
};

// Command rows carry the command id above this, so that a double click can
// tell them from the positions of sub-menus.
constexpr uintptr_t CommandRowBase = 4096;
// Entries of the walk: the window, then up to 31 sub-menu positions.
constexpr size_t MenuPathLimit = 32;

// The walk down a window's menu bar: depth 0 lists the windows, depth 1 the
// window's menu bar, deeper levels the sub-menus on the way.
class MenuPicker {
public:
    enum class Answer { Nothing, Refill, Chosen };

    void Reset() { Path.clear(); }
    size_t Depth() const { return Path.size(); }
    std::vector<PickerRow> Rows(MenuSource& source) const;
    // A double click on a row with this value; Chosen gives the command id.
    Answer DoubleClick(uintptr_t value, uint32_t* commandId);
    // "戻る": up one level.
    Answer Back();

private:
    std::vector<PickerRow> WindowRows(MenuSource& source) const;
    std::vector<PickerRow> MenuRows(MenuSource& source) const;
    MenuHandle CurrentMenu(MenuSource& source) const;

    std::vector<uintptr_t> Path;
};
