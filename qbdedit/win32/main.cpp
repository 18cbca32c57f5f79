#include "engine/core/key_code_table.h"
#include "engine/core/panel.h"
#include "engine/win32/file_dialog.h"
#include "engine/win32/platform.h"
#include "engine/win32/wide_text.h"
#include "qbdedit/core/button_list_editor.h"
#include "qbdedit/core/editor.h"
#include "qbdedit/core/key_list_editor.h"
#include "qbdedit/win32/editor_dialogs.h"
#include "qbdedit/win32/editor_platform.h"
#include "qbdedit/win32/main_dialog.h"
#include "qbdedit/win32/preview_window.h"

#include <windows.h>
#include <commctrl.h>

namespace {

// A path that fills the whole buffer may have been cut.
int EnterProgramFolder(Editor& editor)
{
    wchar_t path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::string cp932;
    if (length == 0 || length >= MAX_PATH || !Cp932(path, &cp932)) return -1;
    return editor.EnterProgramFolder(cp932.c_str());
}

// From the wide command line, since the ANSI one went through the system's
// code page; a file name with a character that code page 932 cannot hold is
// refused.
std::string OpenedFileArgument()
{
    std::string arguments;
    if (Cp932(ArgumentsAfterProgramName(GetCommandLineW()), &arguments)) return arguments;
    MessageBoxW(nullptr, Wide(UnmappedNameMessage).c_str(), nullptr, MB_OK);
    return std::string();
}

// The program's objects, in the order they must be constructed; the dialogs
// are handed what they work on.
int RunEditor(HINSTANCE instance)
{
    Win32Platform platform;
    Panel panel(platform);
    KeyCodeTable keyCodes;
    Win32EditorPlatform editorPlatform;
    Editor editor(panel, editorPlatform);
    Win32EditorDialogs dialogs(instance, keyCodes);
    ButtonListEditor buttonLists(editor, panel, keyCodes, dialogs);
    KeyListEditor keyLists(editor, panel, keyCodes, editorPlatform, dialogs);
    PreviewWindow preview{panel, editor};

    if (EnterProgramFolder(editor) != 0) return -1;
    InitCommonControls();
    if (keyCodes.LoadKeyCodes("keycode.ini") != 0) {
        MessageBoxW(nullptr, Wide("キーコードの読み込みに失敗しました").c_str(), nullptr, MB_OK);
        return -1;
    }
    if (panel.RegisterPanelClass(instance, reinterpret_cast<void*>(UnattachedPreviewProc)) != 0) return -1;
    editor.OpenCommandLine(OpenedFileArgument().c_str());
    MainDialogObjects objects{editor, panel, buttonLists, keyLists, preview};
    RunMainDialog(instance, objects);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"QBDEditMetex");
    if (mutex == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) return -1;
    return RunEditor(instance);
}
