#include <windows.h>
#include <commctrl.h>

#include "resident/win32/config_dialog.h"
#include "engine/core/key_code_table.h"
#include "engine/core/panel.h"
#include "resident/core/resident_tool.h"
#include "resident/win32/hook_library.h"
#include "engine/win32/platform.h"
#include "resident/win32/resident_platform.h"

// The program-wide objects, in the order they must be constructed.
Win32Platform ThePlatform;
Panel ThePanel(ThePlatform);
KeyCodeTable TheKeyCodes;
Win32ResidentPlatform TheResidentPlatform;
Win32HookLibrary TheHookLibrary;
ResidentTool TheTool(ThePlatform, TheResidentPlatform, TheHookLibrary, ThePanel, TheKeyCodes);

// The panel engine first, then the main window; what both leave gets the
// system's default processing.
static LRESULT CALLBACK ToolWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    intptr_t result = ThePanel.HandleMessage(window, message, wParam, lParam);
    if (result == -1) result = TheTool.Window.OnMessage(window, message, wParam, lParam);
    return result != -1 ? result : DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    ConfigDialogContext configContext{instance, TheTool.Settings, TheKeyCodes, TheTool.ClearType, TheHookLibrary,
                                      TheTool.ConfigDialogWnd, TheTool.ProgramFolder};
    Win32ConfigDialog configDialog(configContext);
    TheTool.ConfigDialog = &configDialog;
    return TheTool.Run(instance, reinterpret_cast<void*>(&ToolWindowProcedure));
}
