#include "qbdedit/win32/key_trans_dialog.h"

#include "engine/win32/dialog_controls.h"
#include "qbdedit/core/key_list_editor.h"
#include "qbdedit/core/resource_ids.h"
#include "qbdedit/win32/field_dialog.h"
#include "qbdedit/win32/key_combo.h"

namespace {

bool IsKeyCombo(int id) { return id == IDC_KT_INPUT || id == IDC_KT_OUTPUT; }

class KeyTransDialog : public FieldDialog {
public:
    KeyTransDialog(KeyListEditor& editor, const KeyCodeTable& keys) : Editor(editor), Keys(keys) {}

    void OnInitDialog(HWND dialog) override
    {
        FillKeyCombo(GetDlgItem(dialog, IDC_KT_INPUT), Keys, KcInKey, KeyCodeCount - 1);
        FillKeyCombo(GetDlgItem(dialog, IDC_KT_OUTPUT), Keys, KcOutKey, KeyCodeCount - 1);
        Win32DialogControls controls(dialog);
        Editor.FillKeyFields(controls);
    }

    void OnCommand(HWND dialog, int id, int code) override
    {
        if (code == BN_CLICKED) OnClicked(dialog, id);
        else if (code == CBN_EDITCHANGE && IsKeyCombo(id)) OnFieldsChanged(dialog);
        else if (code == CBN_SELCHANGE && IsKeyCombo(id)) RereadFieldsLater(dialog);
    }

    void OnFieldsChanged(HWND dialog) override
    {
        Win32DialogControls controls(dialog);
        Editor.KeyFieldChanged(controls);
    }

private:
    void OnClicked(HWND dialog, int id)
    {
        Win32DialogControls controls(dialog);
        switch (id) {
        case IDC_KT_SHIFT:
        case IDC_KT_CTRL:
        case IDC_KT_ALT:
        case IDC_KT_TOGGLE: Editor.KeyFieldChanged(controls); break;
        case IDC_KT_INPUT_CAPTURE: Editor.CaptureInputKey(controls); break;
        case IDC_KT_OUTPUT_CAPTURE: Editor.CaptureOutputKey(controls); break;
        case IDOK: OnOk(dialog, controls); break;
        case IDCANCEL: EndDialog(dialog, -1); break;
        }
    }

    void OnOk(HWND dialog, DialogControls& controls)
    {
        if (Editor.KeyDialogAccepts(controls)) EndDialog(dialog, 1);
    }

    KeyListEditor& Editor;
    const KeyCodeTable& Keys;
};

}  // namespace

int RunKeyTransDialog(HINSTANCE instance, HWND owner, KeyListEditor& editor, const KeyCodeTable& keys)
{
    KeyTransDialog dialog(editor, keys);
    return RunFieldDialog(instance, IDD_KEY_TRANS, owner, dialog);
}
