/*
 * Builds the program's objects and hands the window procedure to the tool, whose Run gives the
 * exit code. Each message is offered to the panel, then to the main window, then to the system.
 */
#include <windows.h>
#include <commctrl.h>

#include "config_dialog.h"
#include "key_code_table.h"
#include "panel.h"
#include "resident_tool.h"
#include "win32_hook_library.h"
#include "win32_platform.h"
#include "win32_resident_platform.h"

// The program-wide objects, in the order they must be constructed.
Win32Platform ThePlatform;
Panel ThePanel(ThePlatform);
KeyCodeTable TheKeyCodes;
Win32ResidentPlatform TheResidentPlatform;
Win32HookLibrary TheHookLibrary;
// Globals of one source file are constructed from top to bottom and destroyed in reverse, so the
// objects passed here outlive the tool.
ResidentTool TheTool(ThePlatform, TheResidentPlatform, TheHookLibrary, ThePanel, TheKeyCodes);

// The panel engine first, then the main window; what both leave gets the
// system's default processing.
static LRESULT CALLBACK ToolWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    intptr_t result = ThePanel.HandleMessage(window, message, wParam, lParam);
    // Here -1 means not handled, so neither handler can return it as a real result.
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
    // Set before Run; configDialog is a local of this function and so stays alive until Run has
    // returned.
    TheTool.ConfigDialog = &configDialog;
    return TheTool.Run(instance, reinterpret_cast<void*>(&ToolWindowProcedure));
}
