/*
 * Lets the user walk through windows and their menus in one list view and pick a command.
 * MenuPicker holds the position of the walk and decides what a double-click or a step back means;
 * the code here draws its rows from the menu source and acts on its answers. A chosen command ends
 * the dialog with its id, and cancelling ends it with -1.
 */
#include "qbdedit/win32/menu_picker_dialog.h"

#include "engine/win32/list_control.h"
#include "qbdedit/core/menu_picker.h"
#include "qbdedit/core/resource_ids.h"
#include "qbdedit/win32/menu_source.h"

#include <commctrl.h>

namespace {

// The walk and where it reads, for one run of the dialog.
struct PickerState {
    // Lives on RunMenuPickerDialog's stack, so each run starts with a walk of its own.
    MenuPicker Picker;
    Win32MenuSource Menus;
};

// None before WM_INITDIALOG has stored it.
PickerState* StateOf(HWND dialog) { return reinterpret_cast<PickerState*>(GetWindowLongPtrW(dialog, DWLP_USER)); }

const ListColumnLayout PickerColumns[] = {{"wnd/menu", 128}, {"info", 80}};

void FillRows(HWND dialog, PickerState& state)
{
    HWND list = GetDlgItem(dialog, IDC_PICKER_LIST);
    ListView_DeleteAllItems(list);
    // Rows are asked for anew at each fill, so the list follows the position the walk has at that
    // moment. The value added with a row is what a later double-click hands back to the picker.
    for (const PickerRow& row : state.Picker.Rows(state.Menus)) AddListRow(list, {row.Name, row.Info}, row.Value);
    FitListColumns(list);
}

INT_PTR OnInitDialog(HWND dialog, PickerState& state)
{
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    SetUpListView(GetDlgItem(dialog, IDC_PICKER_LIST), PickerColumns, 2);
    // The walk is put at its start before the first fill, which shows wherever the picker stands.
    state.Picker.Reset();
    FillRows(dialog, state);
    return TRUE;
}

void OnRowActivated(HWND dialog, PickerState& state, int row)
{
    // A double-click beside the rows reports -1, for which there is no value to look up.
    if (row < 0) return;
    uint32_t commandId = 0;
    // The picker is given the row's stored value, not its index. The command id is used only when
    // the answer is Chosen.
    switch (state.Picker.DoubleClick(ListRowValue(GetDlgItem(dialog, IDC_PICKER_LIST), row), &commandId)) {
    case MenuPicker::Answer::Chosen: EndDialog(dialog, static_cast<INT_PTR>(commandId)); break;
    case MenuPicker::Answer::Refill: FillRows(dialog, state); break;
    case MenuPicker::Answer::Nothing: break;
    }
}

void OnBack(HWND dialog, PickerState& state)
{
    // Any other answer leaves the list as it is, without a needless refill.
    if (state.Picker.Back() == MenuPicker::Answer::Refill) FillRows(dialog, state);
}

void OnNotify(HWND dialog, PickerState& state, const NMHDR* header)
{
    if (header->idFrom == IDC_PICKER_LIST && header->code == NM_DBLCLK) {
        OnRowActivated(dialog, state, reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem);
    }
}

void OnCommand(HWND dialog, PickerState& state, int id)
{
    switch (id) {
    case IDC_PICKER_BACK: OnBack(dialog, state); break;
    // Esc and the close box arrive here too, as IDCANCEL with the BN_CLICKED code. Enter sends
    // IDOK, which has no case and so does not close the dialog.
    case IDCANCEL: EndDialog(dialog, -1); break;
    }
}

INT_PTR CALLBACK MenuPickerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) return OnInitDialog(dialog, *reinterpret_cast<PickerState*>(lParam));
    PickerState* state = StateOf(dialog);
    if (state == nullptr) return FALSE;
    switch (message) {
    case WM_NOTIFY: OnNotify(dialog, *state, reinterpret_cast<const NMHDR*>(lParam)); return FALSE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) OnCommand(dialog, *state, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int RunMenuPickerDialog(HINSTANCE instance, HWND owner)
{
    PickerState state;
    return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_MENU_PICKER), owner, MenuPickerProc,
                                            reinterpret_cast<LPARAM>(&state)));
}
