#include <windows.h>
#include <commctrl.h>

#include "key_code_table.h"
#include "panel.h"
#include "win32_platform.h"

// The program-wide objects, in the order they must be constructed.
Win32Platform ThePlatform;
Panel ThePanel(ThePlatform);
KeyCodeTable TheKeyCodes;

// The editor works in its own folder, wherever it was started from.
static bool EnterProgramFolder()
{
    char path[MAX_PATH + 1] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    char* lastSeparator = nullptr;
    for (char* p = path; *p != '\0'; p = CharNextA(p)) {
        if (*p == '\\') lastSeparator = p;
    }
    if (lastSeparator == nullptr) return false;
    lastSeparator[1] = '\0';
    return SetCurrentDirectoryA(path) != 0;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    HANDLE mutex = CreateMutexA(nullptr, TRUE, "QBDEditMetex");
    if (mutex == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) return -1;
    if (!EnterProgramFolder()) return -1;
    InitCommonControls();
    if (TheKeyCodes.LoadKeyCodes("keycode.ini") != 0) {
        MessageBoxA(nullptr, "キーコードの読み込みに失敗しました", nullptr, MB_OK);
        return -1;
    }
    return 0;
}
