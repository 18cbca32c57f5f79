#pragma once
#include "qbdedit/core/list_editor.h"

// The lists' dialogs from the program's resources.
class Win32EditorDialogs : public EditorDialogs {
public:
    int RunButtonDialog(WindowHandle owner) override;
    int RunKeyTransDialog(WindowHandle owner) override;
    int RunKeyInput(WindowHandle owner) override;
    int RunMenuPicker(WindowHandle owner) override;
};
