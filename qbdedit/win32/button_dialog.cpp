/*
 * Connects the Win32 button dialog to ButtonListEditor, which does the editing. Notifications are
 * sorted by code and control id and passed on with a short-lived Win32DialogControls around the
 * window. Changes go to the editor as they happen, so OK and cancel merely end the dialog with 1
 * or -1, and acting on that result is left to the caller.
 */
#include "qbdedit/win32/button_dialog.h"

#include "engine/core/panel.h"
#include "engine/win32/dialog_controls.h"
#include "qbdedit/core/button_fields.h"
#include "qbdedit/core/button_list_editor.h"
#include "qbdedit/core/resource_ids.h"
#include "qbdedit/win32/field_dialog.h"
#include "qbdedit/win32/key_combo.h"

namespace {

// Relies on the five kind buttons having consecutive ids, 1061 to 1065.
bool IsKindButton(int id) { return id >= IDC_BTN_STATIC && id <= IDC_BTN_MENU; }

class ButtonDialog : public FieldDialog {
public:
    ButtonDialog(HWND mainDialog, ButtonListEditor& editor, const KeyCodeTable& keys, bool previewChecked)
        : MainDialog(mainDialog), Editor(editor), Keys(keys), PreviewChecked(previewChecked)
    {
    }

    void OnInitDialog(HWND dialog) override
    {
        // The combo gets its keys before OpenButtonDialog runs, so the editor meets a filled list.
        FillKeyCombo(GetDlgItem(dialog, IDC_BTN_KEY), Keys, KcOutKey, 255);
        // The box counts characters; RefuseUnfitEntry holds it to the bytes.
        SendDlgItemMessageW(dialog, IDC_BTN_CAPTION, EM_LIMITTEXT, MaxCaptionBytes, 0);
        Win32DialogControls controls(dialog);
        Editor.OpenButtonDialog(controls, PreviewChecked);
    }

    void OnCommand(HWND dialog, int id, int code) override
    {
        // Codes tell the controls' events apart. CBN_EDITCHANGE comes after the combo's text has
        // changed, but CBN_SELCHANGE comes before the picked row reaches the edit part, so reading
        // at once would see the old text; that reread is put off.
        if (code == BN_CLICKED) OnClicked(dialog, id);
        else if (code == EN_CHANGE && IsButtonTextBox(id)) OnFieldsChanged(dialog);
        else if (code == CBN_EDITCHANGE && id == IDC_BTN_KEY) OnFieldsChanged(dialog);
        else if (code == CBN_SELCHANGE && id == IDC_BTN_KEY) RereadFieldsLater(dialog);
    }

    void OnFieldsChanged(HWND dialog) override
    {
        Win32DialogControls controls(dialog);
        Editor.ButtonFieldChanged(controls);
    }

private:
    void OnClicked(HWND dialog, int id)
    {
        Win32DialogControls controls(dialog);
        // These ids have no case in the switch below, so a click on them makes this one call.
        if (IsKindButton(id) || id == IDC_BTN_TEXTURE) Editor.ButtonKindClicked(controls);
        switch (id) {
        case IDC_BTN_SHIFT:
        case IDC_BTN_CTRL:
        case IDC_BTN_ALT: Editor.ButtonFieldChanged(controls); break;
        case IDC_BTN_KEY_INPUT: Editor.CaptureButtonKey(controls); break;
        case IDC_BTN_MENU_PICK: Editor.PickMenuId(controls); break;
        case IDC_BTN_PREVIEW: OnPreviewClicked(controls); break;
        case IDOK: EndDialog(dialog, 1); break;
        case IDCANCEL: EndDialog(dialog, -1); break;
        }
    }

    void OnPreviewClicked(DialogControls& controls)
    {
        // The preview box has a counterpart in the main dialog, so the editor is given the
        // controls of both windows.
        Win32DialogControls mainDialog(MainDialog);
        Editor.ButtonPreviewClicked(controls, mainDialog);
    }

    // The owner passed to RunButtonDialog, not this dialog's own window.
    HWND MainDialog;
    ButtonListEditor& Editor;
    const KeyCodeTable& Keys;
    bool PreviewChecked;
};

}  // namespace

int RunButtonDialog(HINSTANCE instance, HWND owner, ButtonListEditor& editor, const KeyCodeTable& keys,
                    bool previewChecked)
{
    // May live on the stack, along with the references it holds, because the dialog is modal and
    // has ended when RunFieldDialog returns.
    ButtonDialog dialog(owner, editor, keys, previewChecked);
    return RunFieldDialog(instance, IDD_BUTTON, owner, dialog);
}
