/*
 * Enables the right column's buttons according to the selected rows and the number of panel
 * buttons.
 */
#include "qbdedit/core/list_column.h"

#include "engine/core/dialog_controls.h"
#include "engine/core/list_control.h"
#include "engine/core/panel.h"
#include "qbdedit/core/resource_ids.h"

void UpdateListButtons(const Panel& panel, ListColumn& column)
{
    int row = column.Buttons.FirstSelected();
    int last = static_cast<int>(panel.Buttons.size()) - 1;
    column.Dialog.SetEnabled(IDC_BUTTON_DELETE, row >= 0);
    column.Dialog.SetEnabled(IDC_BUTTON_UP, row > 0);
    // With three buttons, row 2 is the last and cannot move down; row 0 can.
    column.Dialog.SetEnabled(IDC_BUTTON_DOWN, row >= 0 && row < last);
    column.Dialog.SetEnabled(IDC_KEY_DELETE, column.Keys.FirstSelected() >= 0);
}
