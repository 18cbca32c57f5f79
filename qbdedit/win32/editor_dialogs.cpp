/*
 * Forwards the editor's dialog requests to the functions that run them, adding the module instance
 * and, for the two list dialogs, the key table. The opaque owner becomes an HWND here; results go
 * back unchanged.
 */
#include "qbdedit/win32/editor_dialogs.h"

#include "qbdedit/win32/button_dialog.h"
#include "qbdedit/win32/key_input_dialog.h"
#include "qbdedit/win32/key_trans_dialog.h"
#include "qbdedit/win32/menu_picker_dialog.h"

Win32EditorDialogs::Win32EditorDialogs(HINSTANCE instance, const KeyCodeTable& keys) : Instance(instance), Keys(keys) {}

int Win32EditorDialogs::RunButtonDialog(ButtonListEditor& editor, WindowHandle owner, bool previewChecked)
{
    // The leading :: reaches the free function; without it the member of the same name would be
    // found.
    return ::RunButtonDialog(Instance, static_cast<HWND>(owner), editor, Keys, previewChecked);
}

int Win32EditorDialogs::RunKeyTransDialog(KeyListEditor& editor, WindowHandle owner)
{
    return ::RunKeyTransDialog(Instance, static_cast<HWND>(owner), editor, Keys);
}

int Win32EditorDialogs::RunKeyInput(WindowHandle owner) { return RunKeyInputDialog(Instance, static_cast<HWND>(owner)); }

int Win32EditorDialogs::RunMenuPicker(WindowHandle owner)
{
    return RunMenuPickerDialog(Instance, static_cast<HWND>(owner));
}
