/*
 * Lets code that knows just the EditorDialogs interface open the Windows dialogs. The key table is
 * held by reference, so it must outlive this object, while the list to edit comes with the call.
 */
#pragma once
#include "qbdedit/core/editor_dialogs.h"

#include <windows.h>

class KeyCodeTable;

// The lists' dialogs from the program's resources.
class Win32EditorDialogs : public EditorDialogs {
public:
    Win32EditorDialogs(HINSTANCE instance, const KeyCodeTable& keys);

    int RunButtonDialog(ButtonListEditor& editor, WindowHandle owner, bool previewChecked) override;
    int RunKeyTransDialog(KeyListEditor& editor, WindowHandle owner) override;
    int RunKeyInput(WindowHandle owner) override;
    int RunMenuPicker(WindowHandle owner) override;

private:
    HINSTANCE Instance;
    const KeyCodeTable& Keys;
};
