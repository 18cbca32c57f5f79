#include "qbdedit/win32/main_dialog.h"

#include "qbdedit/core/resource_ids.h"
#include "qbdedit/win32/list_column.h"
#include "qbdedit/core/panel_fields.h"
#include "qbdedit/win32/program_objects.h"
#include "engine/win32/dialog_controls.h"

static INT_PTR OnInitDialog(HWND dialog)
{
    MainDialog = dialog;
    Win32DialogControls controls(dialog);
    TheEditor.UpdateTitle(controls);
    InitListColumn(dialog);
    TheEditor.FillPanelFields(controls);
    // Created hidden; the check box shows it.
    ThePanel.SetVisible(false, false);
    ThePanel.CreatePanelWindow();
    return TRUE;
}

static void OnLoad(DialogControls& controls)
{
    TheEditor.OpenDocument(controls);
    RefillListColumn(static_cast<HWND>(controls.Window()));
    TheEditor.ApplyPreview(controls);
}

static void OnPickColor(DialogControls& controls, int buttonId)
{
    TheEditor.PickColor(controls, PickedColour(buttonId));
}

static void OnButton(HWND dialog, int id)
{
    Win32DialogControls controls(dialog);
    switch (id) {
    case IDC_LOAD: OnLoad(controls); break;
    case IDC_SAVE: TheEditor.SaveOrSaveAs(controls); break;
    case IDC_SAVE_AS: TheEditor.SaveDocumentAs(controls); break;
    case IDC_QUIT: EndDialog(dialog, 0); break;
    case IDC_PREVIEW: TheEditor.ApplyPreview(controls); break;
    case IDC_FONT_PICK: TheEditor.PickFont(controls); break;
    case IDC_TEXTURE_PICK: TheEditor.SelectTexture(controls); break;
    case IDC_TEXTURE_CLEAR: TheEditor.ClearTexture(controls); break;
    default:
        if (PickedColour(id) != nullptr) OnPickColor(controls, id);
        else OnListColumnCommand(dialog, id);
        break;
    }
}

// Typing into a box, or a click on one of the property check boxes.
static void OnPropertyChanged(HWND dialog)
{
    Win32DialogControls controls(dialog);
    TheEditor.PropertyEdited(controls);
}

static bool IsPropertyChange(int id, int code)
{
    const PanelField* field = FindPanelField(id);
    if (field == nullptr) return false;
    return code == (field->Kind == FieldCheck ? BN_CLICKED : EN_CHANGE);
}

static void OnCommand(HWND dialog, int id, int code)
{
    if (IsPropertyChange(id, code)) OnPropertyChanged(dialog);
    // Enter and Esc (IDOK, IDCANCEL) leave the dialog only through "quit" or the close box.
    else if (code == BN_CLICKED && id != IDOK && id != IDCANCEL) OnButton(dialog, id);
}

static void OnDestroy()
{
    ThePanel.DestroyPanelWindow();
    MainDialog = nullptr;
}

static INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_NOTIFY: OnListColumnNotify(dialog, reinterpret_cast<const NMHDR*>(lParam)); return FALSE;
    case WM_CLOSE: EndDialog(dialog, 0); return TRUE;
    case WM_DESTROY: OnDestroy(); return FALSE;
    }
    return FALSE;
}

void RunMainDialog()
{
    DialogBoxParamA(TheInstance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, MainDialogProc, 0);
}
