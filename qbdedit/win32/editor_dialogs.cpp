#include "qbdedit/win32/editor_dialogs.h"

#include "qbdedit/win32/button_dialog.h"
#include "qbdedit/win32/key_input_dialog.h"
#include "qbdedit/win32/key_trans_dialog.h"
#include "qbdedit/win32/menu_picker_dialog.h"
#include "qbdedit/win32/program_objects.h"

int Win32EditorDialogs::RunButtonDialog(WindowHandle owner)
{
    return ::RunButtonDialog(TheInstance, static_cast<HWND>(owner));
}

int Win32EditorDialogs::RunKeyTransDialog(WindowHandle owner)
{
    return ::RunKeyTransDialog(TheInstance, static_cast<HWND>(owner));
}

int Win32EditorDialogs::RunKeyInput(WindowHandle owner) { return RunKeyInputDialog(TheInstance, static_cast<HWND>(owner)); }

int Win32EditorDialogs::RunMenuPicker(WindowHandle owner)
{
    return RunMenuPickerDialog(TheInstance, static_cast<HWND>(owner));
}
