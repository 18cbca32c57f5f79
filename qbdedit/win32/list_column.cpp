/*
 * Connects the main dialog's two list views and their buttons to the button and key editors. The
 * entry points wrap the dialog's controls afresh, pass the event on and drop the wrappers again,
 * so what lasts is kept by the controls and the editors. InitListColumn must run first, since it
 * sets up the list views that later refills write into.
 */
#include "qbdedit/win32/list_column.h"

#include "engine/win32/dialog_controls.h"
#include "engine/win32/list_control.h"
#include "qbdedit/core/button_list_editor.h"
#include "qbdedit/core/key_list_editor.h"
#include "qbdedit/core/list_column.h"
#include "qbdedit/core/list_rows.h"
#include "qbdedit/core/resource_ids.h"

namespace {

const ListColumnLayout ButtonColumns[] = {{"ﾃｷｽﾄ", 48}, {"位置", 64}, {"タイプ", 120}};
const ListColumnLayout KeyColumns[] = {{"入力キー", 80}, {"出力キー", 130}};

// The column's controls for one command.
struct Win32ListColumn {
    explicit Win32ListColumn(HWND dialog)
        : Controls(dialog), Buttons(GetDlgItem(dialog, IDC_BUTTON_LIST)), Keys(GetDlgItem(dialog, IDC_KEY_LIST)),
          Column{Controls, Buttons, Keys}
    {
    }
    Win32DialogControls Controls;
    Win32ListControl Buttons;
    Win32ListControl Keys;
    // Built from the three wrappers above, so it must stay declared after them: members are
    // initialised in declaration order, whatever the constructor's list says.
    ListColumn Column;
};

void FillBoth(Win32ListColumn& column, ListEditors& editors, int selection)
{
    editors.Buttons.FillButtonList(column.Buttons, selection);
    editors.Keys.FillKeyList(column.Keys, selection);
    // Comes last, when both lists already have their rows and selection.
    UpdateListButtons(editors.ThePanel, column.Column);
}

}  // namespace

void InitListColumn(HWND dialog, ListEditors& editors)
{
    // The counts passed here and below must match the lengths of the column arrays.
    SetUpListView(GetDlgItem(dialog, IDC_BUTTON_LIST), ButtonColumns, 3);
    SetUpListView(GetDlgItem(dialog, IDC_KEY_LIST), KeyColumns, 2);
    Win32ListColumn column(dialog);
    FillBoth(column, editors, KeepSelection);
}

void RefillListColumn(HWND dialog, ListEditors& editors)
{
    Win32ListColumn column(dialog);
    // A row number of the former panel would point at an unrelated element of the new one, so no
    // selection is carried over.
    FillBoth(column, editors, NoSelection);
}

void OnListColumnCommand(HWND dialog, ListEditors& editors, int id)
{
    Win32ListColumn column(dialog);
    switch (id) {
    // -1 takes the place of a row index, as no existing row is being edited; IDC_KEY_ADD does the
    // same.
    case IDC_BUTTON_ADD: editors.Buttons.EditButton(column.Column, -1); break;
    case IDC_BUTTON_DELETE: editors.Buttons.DeleteButton(column.Column); break;
    case IDC_BUTTON_UP: editors.Buttons.MoveButtonUp(column.Column); break;
    case IDC_BUTTON_DOWN: editors.Buttons.MoveButtonDown(column.Column); break;
    case IDC_KEY_ADD: editors.Keys.EditKey(column.Column, -1); break;
    case IDC_KEY_DELETE: editors.Keys.DeleteKey(column.Column); break;
    }
}

void OnListColumnNotify(HWND dialog, ListEditors& editors, const NMHDR* header)
{
    bool buttons = header->idFrom == IDC_BUTTON_LIST, keys = header->idFrom == IDC_KEY_LIST;
    // Notifications of other controls come through the same message and end here, before any
    // wrapper is built.
    if (!buttons && !keys) return;
    Win32ListColumn column(dialog);
    // A selection moved with the keyboard updates the buttons as a click does.
    if (header->code == NM_CLICK || header->code == LVN_ITEMCHANGED) {
        UpdateListButtons(editors.ThePanel, column.Column);
    } else if (header->code == NM_DBLCLK) {
        // The item structure is read only for a double-click. One beside the rows gives iItem -1,
        // which is passed on unchanged, so the editors must expect it.
        int row = reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem;
        if (buttons) editors.Buttons.ButtonRowActivated(column.Column, row);
        else editors.Keys.KeyRowActivated(column.Column, row);
    }
}
