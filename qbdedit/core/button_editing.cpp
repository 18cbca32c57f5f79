/*
 * Edits one panel button through its dialog, with the button's own record as the working copy. The
 * methods that touch the button look it up again through EditedButton and leave quietly when there
 * is none. A change in a control is read into the record and repainted, while a captured key or
 * picked menu id goes into the record first and is then written out to the controls. FillGuard is
 * raised during such writes, so that the change handlers do not read back a half-filled dialog.
 */
#include "qbdedit/core/list_editor.h"

#include "qbdedit/core/button_fields.h"
#include "qbdedit/core/resource_ids.h"

void ListEditor::OpenButtonDialog(DialogControls& dialog, bool previewChecked)
{
    PanelButton* button = EditedButton();
    if (button == nullptr) return;
    dialog.SetChecked(IDC_BTN_PREVIEW, previewChecked);
    ++TheEditor.FillGuard;
    dialog.SetText(IDC_BTN_KEY, Keys.KeyName(button->KeyCode));
    --TheEditor.FillGuard;
    FillButtonFields(dialog);
    EnableButtonFields(*button, dialog);
    Repaint();
}

void ListEditor::FillButtonFields(DialogControls& dialog)
{
    PanelButton* button = EditedButton();
    if (button == nullptr) return;
    ++TheEditor.FillGuard;
    WriteButtonFields(*button, Keys, dialog);
    --TheEditor.FillGuard;
}

// A kind radio button or the texture box: the fields that apply change too.
void ListEditor::ButtonKindClicked(DialogControls& dialog)
{
    PanelButton* button = EditedButton();
    if (button == nullptr || TheEditor.FillGuard != 0) return;
    ReadButtonFields(dialog, Keys, *button);
    EnableButtonFields(*button, dialog);
    Repaint();
}

void ListEditor::ButtonFieldChanged(DialogControls& dialog)
{
    PanelButton* button = EditedButton();
    if (button == nullptr || TheEditor.FillGuard != 0) return;
    ReadButtonFields(dialog, Keys, *button);
    Repaint();
}

void ListEditor::CaptureButtonKey(DialogControls& dialog)
{
    // The button is looked up after the key dialog closes, and a code outside 0..255 leaves it as
    // it was.
    int code = Dialogs.RunKeyInput(dialog.Window());
    PanelButton* button = EditedButton();
    if (button == nullptr || code < 0 || code > 255) return;
    button->KeyCode = code;
    FillButtonFields(dialog);
}

void ListEditor::PickMenuId(DialogControls& dialog)
{
    int id = Dialogs.RunMenuPicker(dialog.Window());
    PanelButton* button = EditedButton();
    if (button == nullptr || id == -1) return;
    button->MenuId = static_cast<uint32_t>(id);
    FillButtonFields(dialog);
}

// The main dialog's box follows, and the preview with it.
void ListEditor::ButtonPreviewClicked(DialogControls& dialog, DialogControls& mainDialog)
{
    mainDialog.SetChecked(IDC_PREVIEW, dialog.Checked(IDC_BTN_PREVIEW));
    TheEditor.ApplyPreview(mainDialog);
}
