/*
 * Connects the key translation dialog to the entry being edited: fills go out under FillGuard, and
 * changes come straight back into the panel's list.
 */
#include "qbdedit/core/list_editor.h"

#include "qbdedit/core/key_fields.h"

void ListEditor::FillKeyFields(DialogControls& dialog)
{
    KeyTransEntry* entry = EditedKey();
    if (entry == nullptr) return;
    // Setting the boxes notifies as typing does; KeyFieldChanged ignores it while the guard is up.
    ++TheEditor.FillGuard;
    WriteKeyFields(*entry, Keys, dialog);
    --TheEditor.FillGuard;
}

void ListEditor::KeyFieldChanged(DialogControls& dialog)
{
    KeyTransEntry* entry = EditedKey();
    if (entry == nullptr || TheEditor.FillGuard != 0) return;
    ReadKeyFields(dialog, Keys, *entry);
}

void ListEditor::CaptureKeyCode(DialogControls& dialog, int32_t KeyTransEntry::*code, int lastCode)
{
    int captured = Dialogs.RunKeyInput(dialog.Window());
    KeyTransEntry* entry = EditedKey();
    // A cancelled capture (-1) or a code above lastCode leaves the entry unchanged.
    if (entry == nullptr || captured < 0 || captured > lastCode) return;
    entry->*code = captured;
    FillKeyFields(dialog);
}

void ListEditor::CaptureInputKey(DialogControls& dialog) { CaptureKeyCode(dialog, &KeyTransEntry::Input, KeyCodeCount - 1); }

void ListEditor::CaptureOutputKey(DialogControls& dialog) { CaptureKeyCode(dialog, &KeyTransEntry::Output, 255); }

bool ListEditor::KeyDialogAccepts(DialogControls& dialog)
{
    KeyTransEntry* entry = EditedKey();
    // A new entry starts with both codes 0, so OK is refused until both keys are set.
    if (entry != nullptr && KeyEntryAcceptable(*entry)) return true;
    Os.ShowMessage(dialog.Window(), KeyEntryRefused);
    return false;
}
