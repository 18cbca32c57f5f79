/*
 * Runs the editor's modal main dialog and routes its messages. RunMainDialog keeps the state on
 * its stack and hands it over at creation; the dialog stores the pointer, and the handlers get the
 * state from there. Edits of panel properties go to the editor as one kind of event, while button
 * clicks are split by id between the editor and the list column. The preview window is created
 * with the dialog and destroyed with it.
 */
#include "qbdedit/win32/main_dialog.h"

#include "engine/core/panel.h"
#include "engine/win32/dialog_controls.h"
#include "qbdedit/core/editor.h"
#include "qbdedit/core/panel_fields.h"
#include "qbdedit/core/resource_ids.h"
#include "qbdedit/win32/list_column.h"
#include "qbdedit/win32/preview_window.h"

namespace {

// The objects and the list column's view of them, for the dialog's lifetime.
struct MainDialogState {
    MainDialogObjects& Objects;
    ListEditors Lists;
};

// None before WM_INITDIALOG has stored it.
MainDialogState* StateOf(HWND dialog)
{
    return reinterpret_cast<MainDialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

INT_PTR OnInitDialog(HWND dialog, MainDialogState& state)
{
    // Stored before the controls are touched: filling them can send notifications back to
    // MainDialogProc at once, and it ignores messages while no state is set.
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    MainDialogObjects& objects = state.Objects;
    // A right click in the preview reaches the dialog's controls through this handle, so it is set
    // before the preview window exists.
    objects.Preview.MainDialog = dialog;
    Win32DialogControls controls(dialog);
    objects.TheEditor.UpdateTitle(controls);
    InitListColumn(dialog, state.Lists);
    objects.TheEditor.FillPanelFields(controls);
    // Created hidden; the check box shows it.
    objects.ThePanel.SetVisible(false, false);
    // Without a window the dialog still opens, only with no preview attached.
    if (objects.ThePanel.CreatePanelWindow() != nullptr) {
        AttachPreview(static_cast<HWND>(objects.ThePanel.Window), objects.Preview);
    }
    return TRUE;
}

void OnLoad(MainDialogState& state, DialogControls& controls)
{
    // The order matters: the lists and the preview are both built from the panel, so they follow
    // the load.
    state.Objects.TheEditor.OpenDocument(controls);
    RefillListColumn(static_cast<HWND>(controls.Window()), state.Lists);
    state.Objects.TheEditor.ApplyPreview(controls);
}

void OnButton(HWND dialog, MainDialogState& state, int id)
{
    Win32DialogControls controls(dialog);
    Editor& editor = state.Objects.TheEditor;
    switch (id) {
    case IDC_LOAD: OnLoad(state, controls); break;
    case IDC_SAVE: editor.SaveOrSaveAs(controls); break;
    case IDC_SAVE_AS: editor.SaveDocumentAs(controls); break;
    case IDC_QUIT: EndDialog(dialog, 0); break;
    case IDC_PREVIEW: editor.ApplyPreview(controls); break;
    case IDC_FONT_PICK: editor.PickFont(controls); break;
    case IDC_TEXTURE_PICK: editor.SelectTexture(controls); break;
    case IDC_TEXTURE_CLEAR: editor.ClearTexture(controls); break;
    default:
        // Ids not listed above are tried as colour buttons first. The rest go to the list column,
        // which ignores those it does not know.
        if (PickedColour(id) != nullptr) editor.PickColor(controls, PickedColour(id));
        else OnListColumnCommand(dialog, state.Lists, id);
        break;
    }
}

// Typing into a box, or a click on one of the property check boxes.
void OnPropertyChanged(HWND dialog, MainDialogState& state)
{
    Win32DialogControls controls(dialog);
    state.Objects.TheEditor.PropertyEdited(controls);
}

bool IsPropertyChange(int id, int code)
{
    const PanelField* field = FindPanelField(id);
    if (field == nullptr) return false;
    // A check box counts on a click, any other field on a text change; an edit box gaining focus,
    // for example, gives false. EN_CHANGE can also come from code setting the text, not just from
    // typing.
    return code == (field->Kind == FieldCheck ? BN_CLICKED : EN_CHANGE);
}

void OnCommand(HWND dialog, MainDialogState& state, int id, int code)
{
    RefuseUnfitEntry(dialog, id, code);
    // Property fields are tested first, so a click on a property check box does not go on to
    // OnButton.
    if (IsPropertyChange(id, code)) OnPropertyChanged(dialog, state);
    // Enter and Esc (IDOK, IDCANCEL) leave the dialog only through "quit" or the close box.
    else if (code == BN_CLICKED && id != IDOK && id != IDCANCEL) OnButton(dialog, state, id);
}

void OnDestroy(MainDialogState& state)
{
    state.Objects.ThePanel.DestroyPanelWindow();
    // Cleared only after the panel window is gone, since a right click there would build its
    // controls from this handle.
    state.Objects.Preview.MainDialog = nullptr;
}

INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) return OnInitDialog(dialog, *reinterpret_cast<MainDialogState*>(lParam));
    MainDialogState* state = StateOf(dialog);
    if (state == nullptr) return FALSE;
    switch (message) {
    case WM_COMMAND: OnCommand(dialog, *state, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    // The handler has done its work by now; FALSE leaves the default processing of the
    // notification in place.
    case WM_NOTIFY: OnListColumnNotify(dialog, state->Lists, reinterpret_cast<const NMHDR*>(lParam)); return FALSE;
    case WM_CLOSE: EndDialog(dialog, 0); return TRUE;
    case WM_DESTROY: OnDestroy(*state); return FALSE;
    }
    return FALSE;
}

}  // namespace

void RunMainDialog(HINSTANCE instance, MainDialogObjects& objects)
{
    // The inner braces follow the member order of ListEditors: panel, buttons, keys. A local is
    // enough, because DialogBoxParamW returns only after the dialog has closed.
    MainDialogState state{objects, {objects.ThePanel, objects.ButtonLists, objects.KeyLists}};
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, MainDialogProc, reinterpret_cast<LPARAM>(&state));
}
