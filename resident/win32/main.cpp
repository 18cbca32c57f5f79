/*
 * Builds the resident tool from program-wide objects and runs it. WinMain wraps the tool's
 * settings, window and folder, with the key table and the hook library, into the context of the
 * configuration dialog, registers that dialog and then starts the tool with ToolWindowProcedure as
 * its window procedure. Messages pass from there to the panel, the tool and at last Windows.
 */
#include "engine/core/key_code_table.h"
#include "engine/core/panel.h"
#include "engine/win32/platform.h"
#include "resident/core/resident_tool.h"
#include "resident/win32/config_dialog.h"
#include "resident/win32/file_warnings.h"
#include "resident/win32/font_smoothing.h"
#include "resident/win32/foreground_applications.h"
#include "resident/win32/hook_library.h"
#include "resident/win32/notification_area.h"
#include "resident/win32/pointer_capture.h"
#include "resident/win32/popup_menu.h"
#include "resident/win32/program_run.h"

#include <windows.h>

// The program-wide objects, in the order they must be constructed.
Win32Platform ThePlatform;
Panel ThePanel(ThePlatform);
KeyCodeTable TheKeyCodes;
Win32ProgramRun TheProgramRun;
Win32ForegroundApplications TheApplications;
Win32PointerCapture ThePointer;
Win32NotificationArea TheNotificationArea;
Win32PopupMenu ThePopupMenu;
Win32FontSmoothing TheFontSmoothing;
Win32FileWarnings TheFileWarnings;
Win32HookLibrary TheHookLibrary;
// Comes last because it takes the objects above; destruction runs in reverse order, so it also
// goes first.
ResidentTool TheTool(ThePlatform,
                     {TheProgramRun, TheApplications, ThePointer, TheNotificationArea, ThePopupMenu, TheFontSmoothing,
                      TheFileWarnings},
                     TheHookLibrary, ThePanel, TheKeyCodes);

static void KeepPanelSize(WINDOWPOS* position)
{
    int32_t width = 0, height = 0;
    // With SWP_NOSIZE Windows ignores cx and cy, so there is no size to hold.
    if ((position->flags & SWP_NOSIZE) != 0 || !ThePanel.KeepsWindowSize(&width, &height)) return;
    position->cx = width;
    position->cy = height;
}

// The panel engine first, then the main window; what both leave gets the
// system's default processing.
static LRESULT CALLBACK ToolWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Windows takes the size from this structure once the procedure returns, so what is written
    // there replaces the requested size.
    if (message == WM_WINDOWPOSCHANGING) KeepPanelSize(reinterpret_cast<WINDOWPOS*>(lParam));
    intptr_t result = ThePanel.HandleMessage(window, message, wParam, lParam);
    // -1 stands for not handled, so a 0 from the panel is a real answer and ends the chain.
    if (result == -1) result = TheTool.OnWindowMessage(window, message, wParam, lParam);
    return result != -1 ? result : DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    ConfigDialogParts parts = TheTool.ForConfigDialog();
    ConfigDialogContext configContext{instance,       parts.Settings, TheKeyCodes, parts.ClearType, TheHookLibrary,
                                      parts.Window, parts.ProgramFolder};
    Win32ConfigDialog configDialog(configContext);
    TheTool.UseConfigDialog(configDialog);
    return TheTool.Run(instance, reinterpret_cast<void*>(&ToolWindowProcedure));
}
