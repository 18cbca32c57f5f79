#include "qbdedit/win32/button_dialog.h"

#include "qbdedit/core/button_fields.h"
#include "qbdedit/core/editor_ids.h"
#include "qbdedit/win32/key_combo.h"
#include "qbdedit/core/list_dialog_ids.h"
#include "qbdedit/win32/list_objects.h"
#include "engine/core/window_messages.h"
#include "qbdedit/win32/program_objects.h"
#include "engine/win32/dialog_controls.h"

namespace {

INT_PTR OnInitDialog(HWND dialog)
{
    HWND combo = GetDlgItem(dialog, IDC_BTN_KEY);
    FillKeyCombo(combo, TheKeyCodes, KcOutKey, 255);
    SendDlgItemMessageA(dialog, IDC_BTN_CAPTION, EM_LIMITTEXT, MaxCaptionBytes, 0);
    Win32DialogControls controls(dialog);
    TheLists.OpenButtonDialog(controls, IsDlgButtonChecked(MainDialog, IDC_PREVIEW) == BST_CHECKED);
    return TRUE;
}

bool IsKindButton(int id) { return id >= IDC_BTN_STATIC && id <= IDC_BTN_MENU; }

void OnPreviewClicked(DialogControls& controls)
{
    Win32DialogControls mainDialog(MainDialog);
    TheLists.ButtonPreviewClicked(controls, mainDialog);
}

void OnClicked(HWND dialog, int id)
{
    Win32DialogControls controls(dialog);
    if (IsKindButton(id) || id == IDC_BTN_TEXTURE) TheLists.ButtonKindClicked(controls);
    switch (id) {
    case IDC_BTN_SHIFT:
    case IDC_BTN_CTRL:
    case IDC_BTN_ALT: TheLists.ButtonFieldChanged(controls); break;
    case IDC_BTN_KEY_INPUT: TheLists.CaptureButtonKey(controls); break;
    case IDC_BTN_MENU_PICK: TheLists.PickMenuId(controls); break;
    case IDC_BTN_PREVIEW: OnPreviewClicked(controls); break;
    case IDOK: EndDialog(dialog, 1); break;
    case IDCANCEL: EndDialog(dialog, -1); break;
    }
}

void OnFieldChanged(HWND dialog)
{
    Win32DialogControls controls(dialog);
    TheLists.ButtonFieldChanged(controls);
}

void OnCommand(HWND dialog, int id, int code)
{
    if (code == BN_CLICKED) OnClicked(dialog, id);
    else if (code == EN_CHANGE && IsButtonTextBox(id)) OnFieldChanged(dialog);
    else if (code == CBN_EDITCHANGE && id == IDC_BTN_KEY) OnFieldChanged(dialog);
    // The edit field holds the chosen name only once the selection change is
    // handled: read it when the posted message comes back.
    else if (code == CBN_SELCHANGE && id == IDC_BTN_KEY) PostMessageA(dialog, MSG_REREAD_FIELDS, 0, 0);
}

INT_PTR CALLBACK ButtonDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case MSG_REREAD_FIELDS: OnFieldChanged(dialog); return TRUE;
    }
    return FALSE;
}

}  // namespace

int RunButtonDialog(HINSTANCE instance, HWND owner)
{
    return static_cast<int>(DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_BUTTON), owner, ButtonDialogProc, 0));
}
