#include <windows.h>
#include <mmsystem.h>

#include "key_code_table.h"
#include "panel.h"
#include "qbddll.h"
#include "win32_platform.h"

// The program-wide objects, in the order they must be constructed.
Win32Platform ThePlatform;
Panel ThePanel(ThePlatform);
KeyCodeTable TheKeyCodes;

static int RunResidentTool()
{
    // No panel can show before a panel file is loaded.
    ThePanel.Width = 0;
    HANDLE mutex = CreateMutexA(nullptr, TRUE, "QBTool");
    if (mutex == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) return -1;
    if (TheKeyCodes.LoadKeyCodes("keycode.ini") != 0) return -1;
    const int32_t tabletKeys[TabletKeyCount] = {};
    SetTabKey(tabletKeys);
    return 0;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    timeBeginPeriod(1);
    int exitCode = RunResidentTool();
    timeEndPeriod(1);
    return exitCode;
}
