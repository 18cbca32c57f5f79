#pragma once
#include "engine/core/list_control.h"

#include <windows.h>

#include <cstdint>

struct ListColumnLayout {
    const char* Title;
    int Width;  // pixels at 96 dots per inch
};

// Full-row selection and left-aligned columns for a report-view list.
void SetUpListView(HWND list, const ListColumnLayout* columns, int count);
// Appends a row with a value of its own; returns its index, or -1.
int AddListRow(HWND list, const RowTexts& texts, uintptr_t value);
uintptr_t ListRowValue(HWND list, int row);
// Every column as wide as its widest text or its title.
void FitListColumns(HWND list);

// A report-view list through the window system.
class Win32ListControl : public ListControl {
public:
    explicit Win32ListControl(HWND list) : List(list) {}
    void SetRows(const std::vector<RowTexts>& rows) override;
    int FirstSelected() override;
    void Select(int row) override;

private:
    HWND List;
};
