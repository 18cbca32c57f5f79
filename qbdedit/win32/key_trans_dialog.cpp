/*
 * Runs the modal dialog for a key translation entry on top of the shared TheLists and TheKeyCodes
 * objects. Notifications are sorted by code and control id, then handed to TheLists through a
 * short-lived wrapper of the dialog's controls. The dialog ends with 1 once TheLists accepts the
 * fields on OK, or with -1 on cancel.
 */
#include "qbdedit/win32/key_trans_dialog.h"

#include "qbdedit/core/list_dialog_ids.h"
#include "qbdedit/win32/key_combo.h"
#include "qbdedit/win32/list_objects.h"
#include "engine/core/window_messages.h"
#include "qbdedit/win32/program_objects.h"
#include "engine/win32/dialog_controls.h"

namespace {

INT_PTR OnInitDialog(HWND dialog)
{
    // Both combo boxes get their names before FillKeyFields runs, so the fields are set over
    // complete lists. The last code is inclusive, hence KeyCodeCount - 1.
    FillKeyCombo(GetDlgItem(dialog, IDC_KT_INPUT), TheKeyCodes, KcInKey, KeyCodeCount - 1);
    FillKeyCombo(GetDlgItem(dialog, IDC_KT_OUTPUT), TheKeyCodes, KcOutKey, KeyCodeCount - 1);
    Win32DialogControls controls(dialog);
    TheLists.FillKeyFields(controls);
    return TRUE;
}

void OnOk(HWND dialog, DialogControls& controls)
{
    // When the fields are refused, the dialog stays open with the user's input in place.
    if (TheLists.KeyDialogAccepts(controls)) EndDialog(dialog, 1);
}

void OnClicked(HWND dialog, int id)
{
    Win32DialogControls controls(dialog);
    switch (id) {
    case IDC_KT_SHIFT:
    case IDC_KT_CTRL:
    case IDC_KT_ALT:
    case IDC_KT_TOGGLE: TheLists.KeyFieldChanged(controls); break;
    case IDC_KT_INPUT_CAPTURE: TheLists.CaptureInputKey(controls); break;
    case IDC_KT_OUTPUT_CAPTURE: TheLists.CaptureOutputKey(controls); break;
    case IDOK: OnOk(dialog, controls); break;
    case IDCANCEL: EndDialog(dialog, -1); break;
    }
}

void OnFieldChanged(HWND dialog)
{
    Win32DialogControls controls(dialog);
    TheLists.KeyFieldChanged(controls);
}

bool IsKeyCombo(int id) { return id == IDC_KT_INPUT || id == IDC_KT_OUTPUT; }

void OnCommand(HWND dialog, int id, int code)
{
    // Notification codes are unique only within one kind of control, so the combo codes below are
    // tested together with the control id.
    if (code == BN_CLICKED) OnClicked(dialog, id);
    else if (code == CBN_EDITCHANGE && IsKeyCombo(id)) OnFieldChanged(dialog);
    // As in the button dialog: the chosen name is in the edit field only later.
    else if (code == CBN_SELCHANGE && IsKeyCombo(id)) PostMessageA(dialog, MSG_REREAD_FIELDS, 0, 0);
}

INT_PTR CALLBACK KeyTransDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    // By now the edit field holds the chosen name, so a selection takes the same path as typing.
    case MSG_REREAD_FIELDS: OnFieldChanged(dialog); return TRUE;
    }
    return FALSE;
}

}  // namespace

int RunKeyTransDialog(HINSTANCE instance, HWND owner)
{
    return static_cast<int>(DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_KEY_TRANS), owner, KeyTransDialogProc, 0));
}
