#pragma once

class DialogControls;
class Editor;
class EditorDialogs;
class KeyCodeTable;
class ListControl;
class Panel;
struct ListColumn;
struct PanelButton;

// The main dialog's button list and the button dialog that edits one button
// in place, restored from a copy on cancel.
class ButtonListEditor {
public:
    ButtonListEditor(Editor& editor, Panel& panel, const KeyCodeTable& keys, EditorDialogs& dialogs);
    ButtonListEditor(const ButtonListEditor&) = delete;
    ButtonListEditor& operator=(const ButtonListEditor&) = delete;

    // The main dialog.
    void FillButtonList(ListControl& list, int selection);
    void DeleteButton(ListColumn& column);
    void MoveButtonUp(ListColumn& column);
    void MoveButtonDown(ListColumn& column);
    // A double click: row -1 is outside the rows.
    void ButtonRowActivated(ListColumn& column, int row);
    // -1 adds a new one.
    void EditButton(ListColumn& column, int index);

    // The button dialog, on button EditButtonIndex.
    void OpenButtonDialog(DialogControls& dialog, bool previewChecked);
    void FillButtonFields(DialogControls& dialog);
    void ButtonKindClicked(DialogControls& dialog);
    void ButtonFieldChanged(DialogControls& dialog);
    void CaptureButtonKey(DialogControls& dialog);
    void PickMenuId(DialogControls& dialog);
    void ButtonPreviewClicked(DialogControls& dialog, DialogControls& mainDialog);

    int EditButtonIndex = -1;

private:
    PanelButton* EditedButton();
    void Repaint();
    void MoveButton(ListColumn& column, int from, int to);

    Editor& TheEditor;
    Panel& ThePanel;
    const KeyCodeTable& Keys;
    EditorDialogs& Dialogs;
};
