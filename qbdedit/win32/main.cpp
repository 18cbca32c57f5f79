#include <windows.h>
#include <commctrl.h>

#include "qbdedit/win32/list_objects.h"
#include "qbdedit/win32/main_dialog.h"
#include "qbdedit/win32/preview_window.h"
#include "qbdedit/win32/program_objects.h"
#include "qbdedit/win32/editor_dialogs.h"
#include "qbdedit/win32/editor_platform.h"
#include "engine/win32/platform.h"

// The program-wide objects, in the order they must be constructed.
Win32Platform ThePlatform;
Panel ThePanel(ThePlatform);
KeyCodeTable TheKeyCodes;
Win32EditorPlatform TheEditorPlatform;
Editor TheEditor(ThePanel, TheEditorPlatform);
Win32EditorDialogs TheDialogs;
ListEditor TheLists(TheEditor, ThePanel, TheKeyCodes, TheEditorPlatform, TheDialogs);
HINSTANCE TheInstance;
HWND MainDialog;

// A path that fills the whole buffer may have been cut.
static int EnterProgramFolder()
{
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return -1;
    return TheEditor.EnterProgramFolder(path);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    HANDLE mutex = CreateMutexA(nullptr, TRUE, "QBDEditMetex");
    if (mutex == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) return -1;
    if (EnterProgramFolder() != 0) return -1;
    TheInstance = instance;
    InitCommonControls();
    if (TheKeyCodes.LoadKeyCodes("keycode.ini") != 0) {
        MessageBoxA(nullptr, "キーコードの読み込みに失敗しました", nullptr, MB_OK);
        return -1;
    }
    if (ThePanel.RegisterPanelClass(instance, reinterpret_cast<void*>(PreviewWndProc)) != 0) return -1;
    TheEditor.OpenCommandLine(commandLine);
    RunMainDialog();
    return 0;
}
