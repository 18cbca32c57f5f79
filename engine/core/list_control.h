#pragma once
#include <string>
#include <vector>

// The texts of one list row, column by column.
using RowTexts = std::vector<std::string>;

// A single-selection list of rows as the window-free editor fills and reads it.
class ListControl {
public:
    virtual ~ListControl() = default;

    // Every row deleted, then these listed in order, none selected.
    virtual void SetRows(const std::vector<RowTexts>& rows) = 0;
    // The first selected row, or -1.
    virtual int FirstSelected() = 0;
    // Selects the row; nothing else of the list changes.
    virtual void Select(int row) = 0;
};
