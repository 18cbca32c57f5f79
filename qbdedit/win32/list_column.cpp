#include "qbdedit/win32/list_column.h"

#include "qbdedit/core/button_list.h"
#include "qbdedit/core/resource_ids.h"
#include "qbdedit/win32/list_objects.h"
#include "engine/win32/dialog_controls.h"
#include "engine/win32/list_control.h"

#include <commctrl.h>

namespace {

const ListColumnSpec ButtonColumns[] = {{"ﾃｷｽﾄ", 48}, {"位置", 64}, {"タイプ", 120}};
const ListColumnSpec KeyColumns[] = {{"入力キー", 80}, {"出力キー", 130}};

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
    ListColumn Column;
};

void FillBoth(Win32ListColumn& column, int selection)
{
    TheLists.FillButtonList(column.Buttons, selection);
    TheLists.FillKeyList(column.Keys, selection);
    TheLists.UpdateListButtons(column.Column);
}

}  // namespace

void InitListColumn(HWND dialog)
{
    SetUpListView(GetDlgItem(dialog, IDC_BUTTON_LIST), ButtonColumns, 3);
    SetUpListView(GetDlgItem(dialog, IDC_KEY_LIST), KeyColumns, 2);
    Win32ListColumn column(dialog);
    FillBoth(column, KeepSelection);
}

void RefillListColumn(HWND dialog)
{
    Win32ListColumn column(dialog);
    FillBoth(column, NoSelection);
}

void OnListColumnCommand(HWND dialog, int id)
{
    Win32ListColumn column(dialog);
    switch (id) {
    case IDC_BUTTON_ADD: TheLists.EditButton(column.Column, -1); break;
    case IDC_BUTTON_DELETE: TheLists.DeleteButton(column.Column); break;
    case IDC_BUTTON_UP: TheLists.MoveButtonUp(column.Column); break;
    case IDC_BUTTON_DOWN: TheLists.MoveButtonDown(column.Column); break;
    case IDC_KEY_ADD: TheLists.EditKey(column.Column, -1); break;
    case IDC_KEY_DELETE: TheLists.DeleteKey(column.Column); break;
    }
}

void OnListColumnNotify(HWND dialog, const NMHDR* header)
{
    bool buttons = header->idFrom == IDC_BUTTON_LIST, keys = header->idFrom == IDC_KEY_LIST;
    if (!buttons && !keys) return;
    Win32ListColumn column(dialog);
    // A selection moved with the keyboard updates the buttons as a click does.
    if (header->code == NM_CLICK || header->code == LVN_ITEMCHANGED) {
        TheLists.UpdateListButtons(column.Column);
    } else if (header->code == NM_DBLCLK) {
        int row = reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem;
        if (buttons) TheLists.ButtonRowActivated(column.Column, row);
        else TheLists.KeyRowActivated(column.Column, row);
    }
}
