/*
 * Passes each dialog request on to its dialog function with the program's instance and the owner
 * cast to an HWND.
 */
#include "win32_editor_dialogs.h"

#include "button_dialog.h"
#include "key_input_dialog.h"
#include "key_trans_dialog.h"
#include "menu_picker_dialog.h"
#include "program_objects.h"

int Win32EditorDialogs::RunButtonDialog(WindowHandle owner)
{
    // The leading :: is needed: inside the class the method's own name hides the free function.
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
