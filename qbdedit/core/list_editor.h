#pragma once
#include "engine/core/dialog_controls.h"
#include "qbdedit/core/editor.h"
#include "engine/core/key_code_table.h"
#include "engine/core/list_control.h"
#include "engine/core/panel.h"

// The modal dialogs that the lists open, each run to its end; -1 is cancel.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;
    virtual int RunButtonDialog(WindowHandle owner) = 0;
    virtual int RunKeyTransDialog(WindowHandle owner) = 0;
    // A virtual-key code.
    virtual int RunKeyInput(WindowHandle owner) = 0;
    // A menu command id.
    virtual int RunMenuPicker(WindowHandle owner) = 0;
};

// The main dialog's right column: its controls and its two lists.
struct ListColumn {
    DialogControls& Dialog;
    ListControl& Buttons;
    ListControl& Keys;
};

// The button and key translation lists and the dialogs that edit one button
// or one entry in place, restored from a copy on cancel.
class ListEditor {
public:
    ListEditor(Editor& editor, Panel& panel, const KeyCodeTable& keys, EditorPlatform& platform,
               EditorDialogs& dialogs);
    ListEditor(const ListEditor&) = delete;
    ListEditor& operator=(const ListEditor&) = delete;

    // The main dialog.
    void FillButtonList(ListControl& list, int selection);
    void FillKeyList(ListControl& list, int selection);
    void UpdateListButtons(ListColumn& column);
    void DeleteButton(ListColumn& column);
    void MoveButtonUp(ListColumn& column);
    void MoveButtonDown(ListColumn& column);
    void DeleteKey(ListColumn& column);
    // A double click: row -1 is outside the rows.
    void ButtonRowActivated(ListColumn& column, int row);
    void KeyRowActivated(ListColumn& column, int row);
    // -1 adds a new one.
    void EditButton(ListColumn& column, int index);
    void EditKey(ListColumn& column, int index);

    // The button dialog, on button EditButtonIndex.
    void OpenButtonDialog(DialogControls& dialog, bool previewChecked);
    void FillButtonFields(DialogControls& dialog);
    void ButtonKindClicked(DialogControls& dialog);
    void ButtonFieldChanged(DialogControls& dialog);
    void CaptureButtonKey(DialogControls& dialog);
    void PickMenuId(DialogControls& dialog);
    void ButtonPreviewClicked(DialogControls& dialog, DialogControls& mainDialog);

    // The key translation dialog, on entry EditKeyIndex.
    void FillKeyFields(DialogControls& dialog);
    void KeyFieldChanged(DialogControls& dialog);
    void CaptureInputKey(DialogControls& dialog);
    void CaptureOutputKey(DialogControls& dialog);
    // OK: true when the entry may be kept; otherwise says why.
    bool KeyDialogAccepts(DialogControls& dialog);

    int EditButtonIndex = -1;
    int EditKeyIndex = -1;

private:
    PanelButton* EditedButton();
    KeyTransEntry* EditedKey();
    void Repaint() { ThePanel.ApplyPosition(false); }
    void CaptureKeyCode(DialogControls& dialog, int32_t KeyTransEntry::*code, int lastCode);

    Editor& TheEditor;
    Panel& ThePanel;
    const KeyCodeTable& Keys;
    EditorPlatform& Os;
    EditorDialogs& Dialogs;
    PanelButton KeptButton;
    KeyTransEntry KeptKey{};
};
