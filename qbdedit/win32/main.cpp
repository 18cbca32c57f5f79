#include "engine/core/key_code_table.h"
#include "engine/core/panel.h"
#include "engine/win32/platform.h"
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
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return -1;
    return editor.EnterProgramFolder(path);
}

// The program's objects, in the order they must be constructed; the dialogs
// are handed what they work on.
int RunEditor(HINSTANCE instance, const char* commandLine)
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
        MessageBoxA(nullptr, "キーコードの読み込みに失敗しました", nullptr, MB_OK);
        return -1;
    }
    if (panel.RegisterPanelClass(instance, reinterpret_cast<void*>(UnattachedPreviewProc)) != 0) return -1;
    editor.OpenCommandLine(commandLine);
    MainDialogObjects objects{editor, panel, buttonLists, keyLists, preview};
    RunMainDialog(instance, objects);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    HANDLE mutex = CreateMutexA(nullptr, TRUE, "QBDEditMetex");
    if (mutex == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) return -1;
    return RunEditor(instance, commandLine);
}
