#pragma once
#include "engine/core/platform.h"
#include "resident/core/working_window.h"

#include <cstdint>

class ResidentTool;

// The foreground timer: one step of the application tracking.
constexpr uintptr_t ForegroundTimer = 211;
constexpr unsigned ForegroundTimerPeriod = 200;

// What the panel window does as the tool's main window, for the messages the
// engine leaves to it: tray, menu, timer, drag, the click on a button, display
// changes and the end of the session.
class MainWindow {
public:
    explicit MainWindow(ResidentTool& tool);

    // The result, or -1 where the message gets default processing.
    intptr_t OnMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);
    // Latched toggle keys let go and both settings files written.
    void SaveAtExit();

    int32_t HookInstalled = 0;
    // The shell's message when it has restarted; 0 until registered.
    unsigned TaskbarCreated = 0;
    WorkingWindow Working;

private:
    void OnCreate(WindowHandle window);
    void OnDestroy(WindowHandle window);
    void OnDeactivate();
    intptr_t OnMouseActivate(WindowHandle window, intptr_t lParam);
    void OnDisplayChange();
    void OnCommand(unsigned id);
    void OnButtonUp();
    intptr_t OnTray(WindowHandle window, intptr_t mouseMessage);
    void OnTrayLeftClick(WindowHandle window);
    void OnForegroundTimer(WindowHandle window);
    void GiveForegroundBack(WindowHandle window);
    void OnEndSession(bool ending);
    void ShowTrayIcon(WindowHandle window);
    void OpenConfigDialog();

    ResidentTool& Tool;
};
