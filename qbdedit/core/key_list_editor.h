#pragma once
#include <cstdint>

class DialogControls;
class Editor;
class EditorDialogs;
class EditorPlatform;
class KeyCodeTable;
class ListControl;
class Panel;
struct KeyTransEntry;
struct ListColumn;

// The main dialog's key translation list and the dialog that edits one entry
// in place, restored from a copy on cancel.
class KeyListEditor {
public:
    KeyListEditor(Editor& editor, Panel& panel, const KeyCodeTable& keys, EditorPlatform& platform,
                  EditorDialogs& dialogs);
    KeyListEditor(const KeyListEditor&) = delete;
    KeyListEditor& operator=(const KeyListEditor&) = delete;

    // The main dialog.
    void FillKeyList(ListControl& list, int selection);
    void DeleteKey(ListColumn& column);
    // A double click: row -1 is outside the rows.
    void KeyRowActivated(ListColumn& column, int row);
    // -1 adds a new one.
    void EditKey(ListColumn& column, int index);

    // The key translation dialog, on entry EditKeyIndex.
    void FillKeyFields(DialogControls& dialog);
    void KeyFieldChanged(DialogControls& dialog);
    void CaptureInputKey(DialogControls& dialog);
    void CaptureOutputKey(DialogControls& dialog);
    // OK: true when the entry may be kept; otherwise says why.
    bool KeyDialogAccepts(DialogControls& dialog);

    int EditKeyIndex = -1;

private:
    KeyTransEntry* EditedKey();
    void CaptureKeyCode(DialogControls& dialog, int32_t KeyTransEntry::*code, int lastCode);

    Editor& TheEditor;
    Panel& ThePanel;
    const KeyCodeTable& Keys;
    EditorPlatform& Os;
    EditorDialogs& Dialogs;
};
