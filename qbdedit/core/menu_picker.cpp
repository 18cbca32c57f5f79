/*
 * Walks from a list of windows down through their menus until a command id is chosen. Path is the
 * only state: a window handle first, then one item position for each level. Rows reads the source
 * afresh along that path, and the value of a double-clicked row goes back into DoubleClick, which
 * extends the path or reports the command. After Refill the caller has to ask for Rows again.
 */
#include "qbdedit/core/menu_picker.h"

#include "engine/core/cp932_text.h"

#include <cstdio>

namespace {

bool Listed(const std::vector<PickerRow>& rows, const std::string& exeName)
{
    for (const PickerRow& row : rows) {
        if (EqualsNoCase(row.Name.c_str(), exeName.c_str())) return true;
    }
    return false;
}

PickerRow MenuItemRow(const MenuItem& item, int position)
{
    PickerRow row;
    row.Name = item.Text;
    row.Value = static_cast<uintptr_t>(position);
    if (item.SubMenu != nullptr) {
        row.Info = "次の階層へ";
    } else if (item.Separator || item.CommandId == 0 || uint64_t{item.CommandId} + CommandRowBase > UINTPTR_MAX) {
        // The last test: an id whose row value would wrap is not offered.
        row.Info = "------";
    } else {
        char info[32];
        std::snprintf(info, sizeof info, "ID=%u", static_cast<unsigned>(item.CommandId));
        row.Info = info;
        // Id 40001 becomes 44097; DoubleClick subtracts the base again.
        row.Value = item.CommandId + CommandRowBase;
    }
    return row;
}

}  // namespace

std::vector<PickerRow> MenuPicker::Rows(MenuSource& source) const
{
    return Path.empty() ? WindowRows(source) : MenuRows(source);
}

std::vector<PickerRow> MenuPicker::WindowRows(MenuSource& source) const
{
    std::vector<PickerRow> rows;
    for (const TopWindow& window : source.TopLevelWindows()) {
        if (!window.Exists || !window.Visible || !window.Captioned || !window.HasMenuBar || !window.ExeKnown) continue;
        // One row for each program: of several windows, the first in the source's order stays.
        if (Listed(rows, window.ExeName)) continue;
        rows.push_back(PickerRow{window.ExeName, window.Title, reinterpret_cast<uintptr_t>(window.Window)});
    }
    return rows;
}

MenuHandle MenuPicker::CurrentMenu(MenuSource& source) const
{
    MenuHandle menu = source.MenuBarOf(reinterpret_cast<WindowHandle>(Path.front()));
    // Entry 0 is the window, so positions start at 1. A path of window, 2, 0 opens item 2 of the
    // menu bar, then item 0 of that sub-menu. A null menu ends the walk before it is read from.
    for (size_t level = 1; level < Path.size() && menu != nullptr; ++level) {
        MenuItem item;
        int position = static_cast<int>(Path[level]);
        menu = source.ReadItem(menu, position, &item) ? item.SubMenu : nullptr;
    }
    return menu;
}

std::vector<PickerRow> MenuPicker::MenuRows(MenuSource& source) const
{
    std::vector<PickerRow> rows;
    MenuHandle menu = CurrentMenu(source);
    if (menu == nullptr) return rows;
    int count = source.ItemCount(menu);
    // A count of -1 makes no pass, so a menu that went away gives an empty list.
    for (int position = 0; position < count; ++position) {
        MenuItem item;
        if (source.ReadItem(menu, position, &item)) rows.push_back(MenuItemRow(item, position));
    }
    return rows;
}

MenuPicker::Answer MenuPicker::DoubleClick(uintptr_t value, uint32_t* commandId)
{
    // At depth 0 the value is a window handle, which may well exceed CommandRowBase, so an empty
    // path must not be taken for a command.
    if (!Path.empty() && value >= CommandRowBase) {
        *commandId = static_cast<uint32_t>(value - CommandRowBase);
        return Answer::Chosen;
    }
    // A menu nested deeper than the walk can hold stays where it is.
    if (Path.size() >= MenuPathLimit) return Answer::Nothing;
    Path.push_back(value);
    return Answer::Refill;
}

MenuPicker::Answer MenuPicker::Back()
{
    if (Path.empty()) return Answer::Nothing;
    Path.pop_back();
    return Answer::Refill;
}
