/*
 * Changes the panel's buttons from the main dialog's list and runs the dialog that edits one of
 * them. List rows and indexes into the panel's Buttons are the same numbers, so deleting, moving
 * or adding is followed by a refill of the list. EditButton stores the index in EditButtonIndex
 * before the dialog opens, and the dialog's handlers reach their button through it. They work on
 * the panel's own record, so a repaint shows the change while the dialog is still open.
 */
#include "qbdedit/core/button_list_editor.h"

#include "engine/core/dialog_controls.h"
#include "engine/core/key_code_table.h"
#include "engine/core/list_control.h"
#include "engine/core/panel.h"
#include "qbdedit/core/button_fields.h"
#include "qbdedit/core/edit_in_place.h"
#include "qbdedit/core/editor.h"
#include "qbdedit/core/editor_dialogs.h"
#include "qbdedit/core/list_column.h"
#include "qbdedit/core/list_rows.h"
#include "qbdedit/core/resource_ids.h"

#include <utility>

// Holds references to all four arguments, which must outlive this object.
ButtonListEditor::ButtonListEditor(Editor& editor, Panel& panel, const KeyCodeTable& keys, EditorDialogs& dialogs)
    : TheEditor(editor), ThePanel(panel), Keys(keys), Dialogs(dialogs)
{
}

// The leading :: is needed: without it the name would find this member, which takes no panel or
// key table.
void ButtonListEditor::FillButtonList(ListControl& list, int selection)
{
    ::FillButtonList(ThePanel, Keys, list, selection);
}

void ButtonListEditor::DeleteButton(ListColumn& column)
{
    int row = column.Buttons.FirstSelected();
    if (row < 0) return;
    ThePanel.RemoveButton(row);
    // The deleted row's number now belongs to the next button, so the selection is dropped and not
    // carried over to it.
    FillButtonList(column.Buttons, NoSelection);
    UpdateListButtons(ThePanel, column);
    Repaint();
}

// Whole records change places, caption included; the moved row stays selected.
void ButtonListEditor::MoveButton(ListColumn& column, int from, int to)
{
    int count = static_cast<int>(ThePanel.Buttons.size());
    // Both ends of the list are caught here: moving row 0 up asks for -1, and moving the last of 5
    // rows down asks for 5.
    if (from < 0 || to < 0 || from >= count || to >= count) return;
    std::swap(ThePanel.Buttons[from], ThePanel.Buttons[to]);
    FillButtonList(column.Buttons, to);
    UpdateListButtons(ThePanel, column);
    Repaint();
}

void ButtonListEditor::MoveButtonUp(ListColumn& column)
{
    int row = column.Buttons.FirstSelected();
    MoveButton(column, row, row - 1);
}

void ButtonListEditor::MoveButtonDown(ListColumn& column)
{
    int row = column.Buttons.FirstSelected();
    // With nothing selected, -1 goes in as the source row and MoveButton refuses it.
    MoveButton(column, row, row < 0 ? -1 : row + 1);
}

void ButtonListEditor::ButtonRowActivated(ListColumn& column, int row)
{
    UpdateListButtons(ThePanel, column);
    // The row must be checked, because EditButton takes -1 as a request to add a new button.
    if (row >= 0) EditButton(column, row);
}

void ButtonListEditor::EditButton(ListColumn& column, int index)
{
    auto add = [&] {
        int added = ThePanel.AddButton("test");
        FillButtonList(column.Buttons, KeepSelection);
        return added;
    };
    auto remove = [&](int added) { ThePanel.RemoveButton(added); };
    // The index must be set before the dialog runs, since OpenButtonDialog and the other handlers
    // find nothing to edit without it. A negative dialog result counts as a cancel.
    auto run = [&](int edited) {
        EditButtonIndex = edited;
        return Dialogs.RunButtonDialog(*this, column.Dialog.Window(), column.Dialog.Checked(IDC_PREVIEW)) >= 0;
    };
    if (!EditInPlace(ThePanel.Buttons, index, add, remove, run)) return;
    Repaint();
    FillButtonList(column.Buttons, KeepSelection);
    UpdateListButtons(ThePanel, column);
}

// Looks the button up by index at every call, because a pointer kept while buttons are added or
// removed could go stale. An index past the end, or the initial -1, gives null.
PanelButton* ButtonListEditor::EditedButton()
{
    bool listed = EditButtonIndex >= 0 && EditButtonIndex < static_cast<int>(ThePanel.Buttons.size());
    return listed ? &ThePanel.Buttons[EditButtonIndex] : nullptr;
}

void ButtonListEditor::Repaint() { ThePanel.ApplyPosition(false); }

void ButtonListEditor::OpenButtonDialog(DialogControls& dialog, bool previewChecked)
{
    PanelButton* button = EditedButton();
    if (button == nullptr) return;
    dialog.SetChecked(IDC_BTN_PREVIEW, previewChecked);
    TheEditor.Fill([&] { dialog.SetText(IDC_BTN_KEY, Keys.KeyName(button->KeyCode)); });
    FillButtonFields(dialog);
    EnableButtonFields(*button, dialog);
    Repaint();
}

void ButtonListEditor::FillButtonFields(DialogControls& dialog)
{
    PanelButton* button = EditedButton();
    if (button != nullptr) TheEditor.Fill([&] { WriteButtonFields(*button, Keys, dialog); });
}

// A kind radio button or the texture box: the fields that apply change too.
void ButtonListEditor::ButtonKindClicked(DialogControls& dialog)
{
    PanelButton* button = EditedButton();
    // Changes that arrive while the controls are being filled are ignored; reading then would mix
    // old control values into the record.
    if (button == nullptr || TheEditor.FillGuard != 0) return;
    ReadButtonFields(dialog, Keys, *button);
    // Must follow the read, since the enabled groups are chosen from the kind now in the record.
    EnableButtonFields(*button, dialog);
    Repaint();
}

void ButtonListEditor::ButtonFieldChanged(DialogControls& dialog)
{
    PanelButton* button = EditedButton();
    if (button == nullptr || TheEditor.FillGuard != 0) return;
    ReadButtonFields(dialog, Keys, *button);
    Repaint();
}

void ButtonListEditor::CaptureButtonKey(DialogControls& dialog)
{
    int code = Dialogs.RunKeyInput(dialog.Window());
    PanelButton* button = EditedButton();
    if (button == nullptr || code < 0 || code > 255) return;
    button->KeyCode = code;
    // Writes the key's name and code back to the dialog, so the next read finds the captured key
    // and not the former one.
    FillButtonFields(dialog);
}

void ButtonListEditor::PickMenuId(DialogControls& dialog)
{
    int id = Dialogs.RunMenuPicker(dialog.Window());
    PanelButton* button = EditedButton();
    // Just -1 means that nothing was picked; any other id is stored, 0 included.
    if (button == nullptr || id == -1) return;
    button->MenuId = static_cast<uint32_t>(id);
    FillButtonFields(dialog);
}

// The main dialog's box follows, and the preview with it.
void ButtonListEditor::ButtonPreviewClicked(DialogControls& dialog, DialogControls& mainDialog)
{
    mainDialog.SetChecked(IDC_PREVIEW, dialog.Checked(IDC_BTN_PREVIEW));
    TheEditor.ApplyPreview(mainDialog);
}
