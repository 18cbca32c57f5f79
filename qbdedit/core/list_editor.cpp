/*
 * Edits the panel's button and key lists from the main dialog. Each command takes the selected row
 * as an index into the panel's vector, changes the vector, then refills the list control and
 * updates the buttons, so row and index must stay the same. The edit dialogs work directly on the
 * listed element, found through EditButtonIndex or EditKeyIndex; cancel restores the copy taken
 * beforehand or removes the element that was added. Button changes also repaint the preview.
 */
#include "qbdedit/core/list_editor.h"

#include "qbdedit/core/button_list.h"
#include "qbdedit/core/resource_ids.h"

#include <utility>

ListEditor::ListEditor(Editor& editor, Panel& panel, const KeyCodeTable& keys, EditorPlatform& platform,
                       EditorDialogs& dialogs)
    : TheEditor(editor), ThePanel(panel), Keys(keys), Os(platform), Dialogs(dialogs)
{
}

void ListEditor::FillButtonList(ListControl& list, int selection) { ::FillButtonList(ThePanel, Keys, list, selection); }

void ListEditor::FillKeyList(ListControl& list, int selection) { ::FillKeyList(ThePanel, Keys, list, selection); }

void ListEditor::UpdateListButtons(ListColumn& column)
{
    // Without a selection row is -1, which disables delete, up and down. In a list of one button,
    // row 0 allows delete alone.
    int row = column.Buttons.FirstSelected();
    int last = static_cast<int>(ThePanel.Buttons.size()) - 1;
    column.Dialog.SetEnabled(IDC_BUTTON_DELETE, row >= 0);
    column.Dialog.SetEnabled(IDC_BUTTON_UP, row > 0);
    column.Dialog.SetEnabled(IDC_BUTTON_DOWN, row >= 0 && row < last);
    column.Dialog.SetEnabled(IDC_KEY_DELETE, column.Keys.FirstSelected() >= 0);
}

void ListEditor::DeleteButton(ListColumn& column)
{
    int row = column.Buttons.FirstSelected();
    if (row < 0) return;
    ThePanel.RemoveButton(row);
    FillButtonList(column.Buttons, NoSelection);
    UpdateListButtons(column);
    Repaint();
}

// Whole records change places, caption included; the moved row stays selected.
void ListEditor::MoveButtonUp(ListColumn& column)
{
    int row = column.Buttons.FirstSelected();
    // The first row has nothing above it, and a row beyond the vector must not be used as an
    // index.
    if (row < 1 || row >= static_cast<int>(ThePanel.Buttons.size())) return;
    std::swap(ThePanel.Buttons[row - 1], ThePanel.Buttons[row]);
    // Moving row 2 up swaps elements 1 and 2 and selects row 1, so a repeated click keeps moving
    // the same button.
    FillButtonList(column.Buttons, row - 1);
    UpdateListButtons(column);
    Repaint();
}

void ListEditor::MoveButtonDown(ListColumn& column)
{
    int row = column.Buttons.FirstSelected();
    // Written as row + 1 because the element below is used too: with three buttons, row 2 stops
    // here.
    if (row < 0 || row + 1 >= static_cast<int>(ThePanel.Buttons.size())) return;
    std::swap(ThePanel.Buttons[row], ThePanel.Buttons[row + 1]);
    FillButtonList(column.Buttons, row + 1);
    UpdateListButtons(column);
    Repaint();
}

void ListEditor::DeleteKey(ListColumn& column)
{
    int row = column.Keys.FirstSelected();
    if (row < 0) return;
    ThePanel.RemoveKey(row);
    FillKeyList(column.Keys, NoSelection);
    UpdateListButtons(column);
}

void ListEditor::ButtonRowActivated(ListColumn& column, int row)
{
    UpdateListButtons(column);
    if (row >= 0) EditButton(column, row);
}

void ListEditor::KeyRowActivated(ListColumn& column, int row)
{
    UpdateListButtons(column);
    if (row >= 0) EditKey(column, row);
}

void ListEditor::EditButton(ListColumn& column, int index)
{
    bool added = index < 0;
    if (added) {
        index = ThePanel.AddButton("test");
        // Shows the new button's row while its dialog is open.
        FillButtonList(column.Buttons, KeepSelection);
    } else if (index < static_cast<int>(ThePanel.Buttons.size())) {
        // Copied before the dialog opens, because edits go straight into the listed button and
        // cancel needs the old values.
        KeptButton = ThePanel.Buttons[index];
    } else {
        return;
    }
    // EditedButton uses this index, so it has to be set before the dialog runs.
    EditButtonIndex = index;
    if (Dialogs.RunButtonDialog(column.Dialog.Window()) < 0) {
        if (added) ThePanel.RemoveButton(index);
        else ThePanel.Buttons[index] = KeptButton;
    }
    // Runs after cancel as well, since the button has just been removed or put back.
    Repaint();
    FillButtonList(column.Buttons, KeepSelection);
    UpdateListButtons(column);
}

void ListEditor::EditKey(ListColumn& column, int index)
{
    bool added = index < 0;
    if (added) {
        index = ThePanel.AddKey(0, 0, 0);
        // No entry could be added, so no dialog opens.
        if (index < 0) return;
        FillKeyList(column.Keys, KeepSelection);
    } else if (index < static_cast<int>(ThePanel.KeyList.size())) {
        // The key list's counterpart of KeptButton, put back when the dialog answers below 0.
        KeptKey = ThePanel.KeyList[index];
    } else {
        return;
    }
    EditKeyIndex = index;
    if (Dialogs.RunKeyTransDialog(column.Dialog.Window()) < 0) {
        if (added) ThePanel.RemoveKey(index);
        else ThePanel.KeyList[index] = KeptKey;
    }
    // Key translations are not drawn: the preview stays as it is.
    FillKeyList(column.Keys, KeepSelection);
    UpdateListButtons(column);
}

PanelButton* ListEditor::EditedButton()
{
    // An index outside the list gives null instead of a pointer past the vector's end. The pointer
    // is good only until the vector grows or shrinks, so it is fetched anew on each call.
    bool listed = EditButtonIndex >= 0 && EditButtonIndex < static_cast<int>(ThePanel.Buttons.size());
    return listed ? &ThePanel.Buttons[EditButtonIndex] : nullptr;
}

KeyTransEntry* ListEditor::EditedKey()
{
    bool listed = EditKeyIndex >= 0 && EditKeyIndex < static_cast<int>(ThePanel.KeyList.size());
    return listed ? &ThePanel.KeyList[EditKeyIndex] : nullptr;
}
