/*
 * Keeps the main dialog's key list in step with the panel's KeyList and runs the dialog that edits
 * one entry. EditKey hands EditInPlace three callbacks that add, remove and run; while the dialog
 * is open, its handlers reach the entry through EditKeyIndex and change it in place. After a
 * change to the list, the rows are filled again and the buttons updated, in that order, because
 * the button states depend on the selected row.
 */
#include "qbdedit/core/key_list_editor.h"

#include "engine/core/dialog_controls.h"
#include "engine/core/key_code_table.h"
#include "engine/core/list_control.h"
#include "engine/core/panel.h"
#include "qbdedit/core/edit_in_place.h"
#include "qbdedit/core/editor.h"
#include "qbdedit/core/editor_dialogs.h"
#include "qbdedit/core/editor_platform.h"
#include "qbdedit/core/key_fields.h"
#include "qbdedit/core/list_column.h"
#include "qbdedit/core/list_rows.h"

KeyListEditor::KeyListEditor(Editor& editor, Panel& panel, const KeyCodeTable& keys, EditorPlatform& platform,
                             EditorDialogs& dialogs)
    : TheEditor(editor), ThePanel(panel), Keys(keys), Os(platform), Dialogs(dialogs)
{
}

void KeyListEditor::FillKeyList(ListControl& list, int selection) { ::FillKeyList(ThePanel, Keys, list, selection); }

void KeyListEditor::DeleteKey(ListColumn& column)
{
    int row = column.Keys.FirstSelected();
    // No row is selected, so there is nothing to remove.
    if (row < 0) return;
    ThePanel.RemoveKey(row);
    FillKeyList(column.Keys, NoSelection);
    UpdateListButtons(ThePanel, column);
}

void KeyListEditor::KeyRowActivated(ListColumn& column, int row)
{
    // Comes before the row test, so a double click outside the rows still updates the buttons.
    UpdateListButtons(ThePanel, column);
    if (row >= 0) EditKey(column, row);
}

void KeyListEditor::EditKey(ListColumn& column, int index)
{
    auto add = [&] {
        int added = ThePanel.AddKey(0, 0, 0);
        // The new entry gets its row before the dialog opens. When AddKey fails, the list is left
        // alone and EditInPlace returns false without running a dialog.
        if (added >= 0) FillKeyList(column.Keys, KeepSelection);
        return added;
    };
    auto remove = [&](int added) { ThePanel.RemoveKey(added); };
    auto run = [&](int edited) {
        // Set before the dialog runs, since its handlers find their entry through this index.
        EditKeyIndex = edited;
        return Dialogs.RunKeyTransDialog(*this, column.Dialog.Window()) >= 0;
    };
    if (!EditInPlace(ThePanel.KeyList, index, add, remove, run)) return;
    // Key translations are not drawn: the preview stays as it is.
    FillKeyList(column.Keys, KeepSelection);
    UpdateListButtons(ThePanel, column);
}

KeyTransEntry* KeyListEditor::EditedKey()
{
    // Checked against the present size, so an index of -1 or one past the end gives null, which
    // the callers test for.
    bool listed = EditKeyIndex >= 0 && EditKeyIndex < static_cast<int>(ThePanel.KeyList.size());
    return listed ? &ThePanel.KeyList[EditKeyIndex] : nullptr;
}

void KeyListEditor::FillKeyFields(DialogControls& dialog)
{
    KeyTransEntry* entry = EditedKey();
    if (entry != nullptr) TheEditor.Fill([&] { WriteKeyFields(*entry, Keys, dialog); });
}

void KeyListEditor::KeyFieldChanged(DialogControls& dialog)
{
    KeyTransEntry* entry = EditedKey();
    // Changes made by FillKeyFields itself are not read back; a half-filled dialog would otherwise
    // overwrite the entry.
    if (entry == nullptr || TheEditor.FillGuard != 0) return;
    ReadKeyFields(dialog, Keys, *entry);
}

void KeyListEditor::CaptureKeyCode(DialogControls& dialog, int32_t KeyTransEntry::*code, int lastCode)
{
    int captured = Dialogs.RunKeyInput(dialog.Window());
    // Looked up after the capture dialog has closed, so no pointer into the list is held while it
    // runs.
    KeyTransEntry* entry = EditedKey();
    if (entry == nullptr || captured < 0 || captured > lastCode) return;
    entry->*code = captured;
    // Refills the whole dialog so that the key's name and code both follow the captured value.
    FillKeyFields(dialog);
}

void KeyListEditor::CaptureInputKey(DialogControls& dialog)
{
    CaptureKeyCode(dialog, &KeyTransEntry::Input, KeyCodeCount - 1);
}

void KeyListEditor::CaptureOutputKey(DialogControls& dialog) { CaptureKeyCode(dialog, &KeyTransEntry::Output, 255); }

bool KeyListEditor::KeyDialogAccepts(DialogControls& dialog)
{
    KeyTransEntry* entry = EditedKey();
    if (entry != nullptr && KeyEntryAcceptable(*entry)) return true;
    Os.ShowMessage(dialog.Window(), KeyEntryRefused);
    return false;
}
