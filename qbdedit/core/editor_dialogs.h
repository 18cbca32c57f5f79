#pragma once
#include "engine/core/platform.h"

class ButtonListEditor;
class KeyListEditor;

// The modal dialogs that the lists open, each run to its end; -1 is cancel.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;
    // The button dialog on the editor's button; previewChecked: the main
    // dialog's preview box, which the dialog's own box starts as.
    virtual int RunButtonDialog(ButtonListEditor& editor, WindowHandle owner, bool previewChecked) = 0;
    // The key translation dialog on the editor's entry.
    virtual int RunKeyTransDialog(KeyListEditor& editor, WindowHandle owner) = 0;
    // A virtual-key code.
    virtual int RunKeyInput(WindowHandle owner) = 0;
    // A menu command id.
    virtual int RunMenuPicker(WindowHandle owner) = 0;
};
