#include "qbdedit/win32/menu_picker_dialog.h"

#include "qbdedit/core/resource_ids.h"
#include "qbdedit/core/menu_picker.h"
#include "engine/win32/list_control.h"
#include "qbdedit/win32/menu_source.h"

#include <commctrl.h>

namespace {

MenuPicker Picker;
Win32MenuSource Menus;

const ListColumnSpec PickerColumns[] = {{"wnd/menu", 128}, {"info", 80}};

void FillRows(HWND dialog)
{
    HWND list = GetDlgItem(dialog, IDC_PICKER_LIST);
    ListView_DeleteAllItems(list);
    for (const PickerRow& row : Picker.Rows(Menus)) AddListRow(list, {row.Name, row.Info}, row.Value);
}

INT_PTR OnInitDialog(HWND dialog)
{
    SetUpListView(GetDlgItem(dialog, IDC_PICKER_LIST), PickerColumns, 2);
    Picker.Reset();
    FillRows(dialog);
    return TRUE;
}

void OnRowActivated(HWND dialog, int row)
{
    if (row < 0) return;
    uint32_t commandId = 0;
    switch (Picker.DoubleClick(ListRowValue(GetDlgItem(dialog, IDC_PICKER_LIST), row), &commandId)) {
    case MenuPicker::Answer::Chosen: EndDialog(dialog, static_cast<INT_PTR>(commandId)); break;
    case MenuPicker::Answer::Refill: FillRows(dialog); break;
    case MenuPicker::Answer::Nothing: break;
    }
}

void OnBack(HWND dialog)
{
    if (Picker.Back() == MenuPicker::Answer::Refill) FillRows(dialog);
}

void OnNotify(HWND dialog, const NMHDR* header)
{
    if (header->idFrom == IDC_PICKER_LIST && header->code == NM_DBLCLK) {
        OnRowActivated(dialog, reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem);
    }
}

void OnCommand(HWND dialog, int id)
{
    switch (id) {
    case IDC_PICKER_BACK: OnBack(dialog); break;
    case IDCANCEL: EndDialog(dialog, -1); break;
    }
}

INT_PTR CALLBACK MenuPickerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_NOTIFY: OnNotify(dialog, reinterpret_cast<const NMHDR*>(lParam)); return FALSE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) OnCommand(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int RunMenuPickerDialog(HINSTANCE instance, HWND owner)
{
    return static_cast<int>(
        DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_MENU_PICKER), owner, MenuPickerProc, 0));
}
