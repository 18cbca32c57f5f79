#pragma once
#include "engine/core/panel.h"
#include "engine/core/platform.h"
#include "resident/core/cleartype_refresh.h"
#include "resident/core/config_dialog_session.h"
#include "resident/core/file_balloons.h"
#include "resident/core/hook_library.h"
#include "resident/core/panel_drag.h"
#include "resident/core/panel_selection.h"
#include "resident/core/pointer_capture.h"
#include "resident/core/popup_menu.h"
#include "resident/core/program_run.h"
#include "resident/core/settings_saving.h"
#include "resident/core/tool_settings.h"
#include "resident/core/tray_icon.h"
#include "resident/core/tray_menu.h"

#include <cstdint>

// The foreground timer: one step of the application tracking.
constexpr uintptr_t ForegroundTimer = 211;
constexpr unsigned ForegroundTimerPeriod = 200;

// What the panel window does as the tool's main window, for the messages the
// engine leaves to it: tray, menu, timer, drag, the click on a button, display
// changes and the end of the session.
class MainWindow {
public:
    // The parts the window drives, after the seams of the calls it makes
    // itself: the quit at its end, the press on a button, the foreground given back.
    MainWindow(Platform& platform, ProgramRun& run, PointerCapture& pointer, PopupMenu& popup, ToolHookLibrary& hooks,
               ToolSettings& settings, SettingsSaving& saving, Panel& panel, PanelSelection& selection,
               PanelDrag& drag, TrayIcon& tray, TrayMenu& menu, FileBalloons& balloons, ClearTypeRefresh& clearType,
               ConfigDialogSession& configSession);

    // The result, or -1 where the message gets default processing. A panel
    // file the message found unreadable is told about after it.
    intptr_t OnMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);
    // Every key held let go and both settings files written unless 終了 has
    // written them; where nobody may be asked, a failure is only logged.
    void ReleaseAndSaveUnattended();

    // The shell's message when it has restarted, once registered.
    void ListenForShellRestart(unsigned taskbarCreated) { TaskbarCreated = taskbarCreated; }
    // The timer resolution, the tray icon and the session notices, once the
    // first panel is on screen; the program's instance holds the tray icons.
    void FinishStartWhenIdle(WindowHandle window, void* instance);
    // Once the message loop has ended; nothing when the start was not finished.
    void EndTimerResolution();

private:
    intptr_t Dispatch(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);
    void TellFileTroubles(WindowHandle window);
    void OnCreate(WindowHandle window);
    void OnFinishStart(WindowHandle window);
    void OnDestroy(WindowHandle window);
    void OnDeactivate();
    intptr_t OnMouseActivate(WindowHandle window, intptr_t lParam);
    void OnLeftButtonDown(WindowHandle window);
    void OnButtonPressed();
    void OnDisplayChange();
    void OnCommand(unsigned id);
    void OnExit();
    void OnButtonUp();
    intptr_t OnTray(WindowHandle window, intptr_t mouseMessage);
    void OnTrayLeftClick(WindowHandle window);
    void OnForegroundTimer(WindowHandle window);
    void GiveForegroundBack();
    void OnEndSession(bool ending);
    void OnSessionChange(uintptr_t change);
    void ReleaseHeldKeys();
    void ShowTrayIcon(WindowHandle window);

    Platform& Os;
    ProgramRun& Run;
    PointerCapture& Pointer;
    PopupMenu& Popup;
    ToolHookLibrary& Hooks;
    ToolSettings& Settings;
    SettingsSaving& Saving;
    Panel& ThePanel;
    PanelSelection& Selection;
    PanelDrag& Drag;
    TrayIcon& Tray;
    TrayMenu& Menu;
    FileBalloons& Balloons;
    ClearTypeRefresh& ClearType;
    ConfigDialogSession& ConfigSession;

    int32_t HookInstalled = 0;
    unsigned TaskbarCreated = 0;  // 0: not registered, no message stands for it
    bool SavedAtExit = false;     // by 終了, with the user asked where it failed
    bool TimerStepped = false;    // the tray icon has been there for a timer period
    bool StartFinished = false;   // the timer period begun, the tray icon added
    void* Instance = nullptr;     // the program's, for the tray icons
};
