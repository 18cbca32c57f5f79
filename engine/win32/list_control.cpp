/*
 * Fills and sizes a report-view list through list-view messages. SetUpListView inserts the columns
 * and AddListRow appends a row with its value. FitListColumns sizes the columns from the texts
 * then in the list, so it has to run again after rows change. SetRows keeps that order: it empties
 * the list, adds the new rows and fits the columns last.
 */
#include "engine/win32/list_control.h"

#include "engine/win32/wide_text.h"

#include <commctrl.h>

#include <algorithm>

// Column widths are pixels at 96 dots per inch; a larger screen font gets
// columns as much wider.
static int ScreenDpi(HWND window)
{
    HDC screen = GetDC(window);
    int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen != nullptr) ReleaseDC(window, screen);
    return dpi > 0 ? dpi : 96;
}

void SetUpListView(HWND list, const ListColumnLayout* columns, int count)
{
    // The mask names the one style to change, so others already set stay.
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    int dpi = ScreenDpi(list);
    for (int i = 0; i < count; ++i) {
        std::wstring title = Wide(columns[i].Title);
        LVCOLUMNW column = {};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = LVCFMT_LEFT;
        column.cx = MulDiv(columns[i].Width, dpi, 96);
        column.pszText = &title[0];
        column.iSubItem = i;
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    FitListColumns(list);
}

int AddListRow(HWND list, const RowTexts& texts, uintptr_t value)
{
    std::wstring first = texts.empty() ? std::wstring() : Wide(texts[0]);
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = ListView_GetItemCount(list);
    item.pszText = &first[0];
    item.lParam = static_cast<LPARAM>(value);
    int row = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0) return -1;
    // The item's own text is column 0; the others are subitems, which can be set only once the row
    // exists.
    for (size_t column = 1; column < texts.size(); ++column) {
        std::wstring text = Wide(texts[column]);
        LVITEMW sub = {};
        sub.iSubItem = static_cast<int>(column);
        sub.pszText = &text[0];
        SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sub));
    }
    return row;
}

uintptr_t ListRowValue(HWND list, int row)
{
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    // The 0 for a row that cannot be read looks the same as a stored 0, which SetRows gives the
    // first row.
    if (!SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return 0;
    return static_cast<uintptr_t>(item.lParam);
}

// Wine sizes a column to its title narrower than its header needs to draw
// the title whole: the header keeps three edges' margin on either side.
static int TitleWidth(HWND list, int column)
{
    wchar_t title[64] = {};
    LVCOLUMNW header = {};
    header.mask = LVCF_TEXT;
    header.pszText = title;
    header.cchTextMax = static_cast<int>(sizeof title / sizeof title[0]);
    if (!SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&header))) return 0;
    int text = static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(title)));
    // With an edge 2 pixels wide, a title of 50 pixels needs 62.
    return text + 6 * GetSystemMetrics(SM_CXEDGE);
}

void FitListColumns(HWND list)
{
    int count = Header_GetItemCount(ListView_GetHeader(list));
    for (int column = 0; column < count; ++column) {
        // The one measures the texts, the other lets the last column fill
        // the list; the widest of them and the title clips nothing.
        ListView_SetColumnWidth(list, column, LVSCW_AUTOSIZE);
        int texts = ListView_GetColumnWidth(list, column);
        ListView_SetColumnWidth(list, column, LVSCW_AUTOSIZE_USEHEADER);
        int filled = ListView_GetColumnWidth(list, column);
        int wanted = std::max(texts, TitleWidth(list, column));
        // With texts of 80, a title needing 62 and a header width of 70, the column goes to 80; a
        // last column already stretched to 300 keeps its width.
        if (wanted > filled) ListView_SetColumnWidth(list, column, wanted);
    }
}

void Win32ListControl::SetRows(const std::vector<RowTexts>& rows)
{
    ListView_DeleteAllItems(List);
    // Each row's value is its index in rows, so ListRowValue leads back to the source entry.
    for (size_t row = 0; row < rows.size(); ++row) AddListRow(List, rows[row], row);
    FitListColumns(List);
}

// The search starts before row 0; a result of -1 means that nothing is selected.
int Win32ListControl::FirstSelected() { return ListView_GetNextItem(List, -1, LVNI_SELECTED); }

// Other selected rows stay so where the list allows several. The control takes -1 as every row, so
// a FirstSelected result needs a check before it comes here.
void Win32ListControl::Select(int row) { ListView_SetItemState(List, row, LVIS_SELECTED, LVIS_SELECTED); }
