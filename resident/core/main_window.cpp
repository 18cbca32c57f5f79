#include "resident/core/main_window.h"

#include "engine/core/int32_clamp.h"
#include "engine/core/window_messages.h"
#include "resident/core/key_device_filter.h"
#include "resident/core/resource_ids.h"

namespace {

constexpr intptr_t DefaultProcessing = -1;

unsigned LowWord(uintptr_t value) { return static_cast<unsigned>(value & 0xFFFF); }
unsigned HighWord(intptr_t value) { return static_cast<unsigned>((static_cast<uintptr_t>(value) >> 16) & 0xFFFF); }

} // namespace

MainWindow::MainWindow(Platform& platform, ProgramRun& run, PointerCapture& pointer, PopupMenu& popup,
                       ToolHookLibrary& hooks, ToolSettings& settings, SettingsSaving& saving, Panel& panel,
                       PanelSelection& selection, PanelDrag& drag, TrayIcon& tray, TrayMenu& menu,
                       FileBalloons& balloons, ClearTypeRefresh& clearType, ConfigDialogSession& configSession)
    : Os(platform), Run(run), Pointer(pointer), Popup(popup), Hooks(hooks), Settings(settings), Saving(saving),
      ThePanel(panel), Selection(selection), Drag(drag), Tray(tray), Menu(menu), Balloons(balloons),
      ClearType(clearType), ConfigSession(configSession)
{
}

intptr_t MainWindow::OnMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    intptr_t result = Dispatch(window, message, wParam, lParam);
    TellFileTroubles(window);
    return result;
}

// What was noted before the tray icon was there waits for the first timer
// step: Wine drops a balloon asked for while the icon is being docked.
void MainWindow::TellFileTroubles(WindowHandle window)
{
    for (const PanelLoadTrouble& trouble : Selection.LoadTroubles) {
        if (trouble.Loaded) {
            Balloons.NoteRead(trouble.File.c_str(), trouble.Report, false);
        } else {
            Balloons.NoteUnreadablePanel(trouble.File.c_str());
        }
    }
    Selection.LoadTroubles.clear();
    if (TimerStepped) Balloons.ShowWaiting(window);
}

intptr_t MainWindow::Dispatch(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    switch (message) {
    case WmCreate:
        OnCreate(window);
        return DefaultProcessing;
    case WmDestroy:
        OnDestroy(window);
        return DefaultProcessing;
    case WmClose:
        ThePanel.DestroyPanelWindow();
        return 0;
    case WmActivate:
        if (LowWord(wParam) == WaInactive) OnDeactivate();
        return 0;
    case WmActivateApp:
        if (wParam == 0) OnDeactivate();
        return 0;
    case WmMouseActivate:
        return OnMouseActivate(window, lParam);
    case WmDisplayChange:
        OnDisplayChange();
        return DefaultProcessing;
    case WmCommand:
        OnCommand(LowWord(wParam));
        return DefaultProcessing;
    case WmTimer:
        if (wParam == ForegroundTimer) OnForegroundTimer(window);
        return 0;
    case MSG_FOREGROUND_CHANGED:
        Selection.TrackForeground();
        return 0;
    case MSG_FINISH_START:
        OnFinishStart(window);
        return 0;
    case WmMouseMove:
        Drag.Step(window);
        return DefaultProcessing;
    case WmLButtonDown:
        OnLeftButtonDown(window);
        return 0;
    case WmLButtonUp:
    case MSG_DRAG_RELEASED:
        OnButtonUp();
        return 0;
    case WmRButtonUp:
        Selection.SelectPanel(true);
        return DefaultProcessing;
    case MSG_TRAY:
        return OnTray(window, lParam);
    case WmEndSession:
        OnEndSession(wParam != 0);
        return 0;
    case WmWtsSessionChange:
        OnSessionChange(wParam);
        return 0;
    case WmPowerBroadcast:
        if (wParam == PbtApmSuspend) ReleaseHeldKeys();
        return DefaultProcessing;
    case MSG_HOOKS_REINSTALLED:
        Tray.ShowHookReinstalls(window, static_cast<uint32_t>(wParam));
        return 0;
    default:
        break;
    }
    if (TaskbarCreated != 0 && message == TaskbarCreated) {
        // Before the start is finished, the icon is still to be added.
        if (StartFinished) ShowTrayIcon(window);
        return 0;
    }
    return DefaultProcessing;
}

void MainWindow::ShowTrayIcon(WindowHandle window)
{
    Tray.AddTrayIcon(window);
    Tray.RefreshTrayIcon(window);
}

void MainWindow::OnCreate(WindowHandle window)
{
    HookInstalled = Hooks.SetHook(window);
    ApplyKeyDevFilter(Settings, Hooks);
    Selection.ListenForChanges(window);
    ClearType.RefreshClearType(true);
}

void MainWindow::FinishStartWhenIdle(WindowHandle window, void* instance)
{
    Instance = instance;
    Run.PostWhenIdle(window, MSG_FINISH_START);
}

// The timer resolution, the tray icon and the session notices load their
// system libraries, sixteen icons and talk to the shell: the first panel does
// not wait for them, and no input is taken before this message. The timer
// starts with the icon, so that its first step finds the icon docked.
void MainWindow::OnFinishStart(WindowHandle window)
{
    if (StartFinished) return;
    StartFinished = true;
    Run.TimeBeginPeriod(1);
    Tray.LoadIcons(Instance);
    ShowTrayIcon(window);
    Run.ListenForSessionChanges(window, true);
    Os.SetTimer(window, ForegroundTimer, ForegroundTimerPeriod);
}

void MainWindow::EndTimerResolution()
{
    if (StartFinished) Run.TimeEndPeriod(1);
    StartFinished = false;
}

// The keys go up first, while the hooks that let go of translation's
// outputs are still there.
void MainWindow::OnDestroy(WindowHandle window)
{
    ReleaseHeldKeys();
    Run.ListenForSessionChanges(window, false);
    Selection.StopListening();
    Selection.DetachInput();
    if (HookInstalled != 0) {
        Hooks.FreeHook();
        HookInstalled = 0;
    }
    Tray.RemoveTrayIcon(window);
    Run.PostQuitMessage(0);
}

// Another window took the activation: a drag under way ends where it is and
// is not stored.
void MainWindow::OnDeactivate() { Drag.End(); }

// The panel never becomes active. A press on a button is taken here, its
// release comes back from the hook library wherever the pen is lifted, and the
// click is discarded; a press beside the buttons goes on as a click that may
// start a drag.
intptr_t MainWindow::OnMouseActivate(WindowHandle window, intptr_t lParam)
{
    if (HighWord(lParam) != WmLButtonDown) return MaNoActivate;
    int32_t x = 0, y = 0;
    Rect rect;
    if (!Pointer.GetCursorPos(&x, &y) || !Pointer.GetWindowRect(window, &rect)) return MaNoActivate;
    ThePanel.PenDown(ClampToInt32(int64_t{x} - rect.Left), ClampToInt32(int64_t{y} - rect.Top));
    if (ThePanel.PressedIndex < 0) return MaNoActivate;
    OnButtonPressed();
    return MaNoActivateAndEat;
}

// The press comes here when the activation request did not take it: the
// cursor read there may not have reached the pen's place yet, and no request
// comes at all while the panel is its thread's active window. The engine has
// pressed the button at the message's own place by then; its release must
// come back all the same, or its keys stay down.
void MainWindow::OnLeftButtonDown(WindowHandle window)
{
    if (ThePanel.PressedIndex >= 0) {
        OnButtonPressed();
        return;
    }
    Drag.Start(window);
}

void MainWindow::OnButtonPressed()
{
    if (!Settings.ClickSound.empty()) Pointer.PlaySoundAsync(Settings.ClickSound.c_str());
    Hooks.SetCap();
}

void MainWindow::OnDisplayChange()
{
    // The profile keeps the dialog's trial modes out.
    ClearType.RefreshClearType(!ConfigSession.DialogOpen());
    Selection.SelectPanel(false);
}

void MainWindow::OnCommand(unsigned id)
{
    if (id == IDM_PANEL_SETTINGS) {
        ConfigSession.OpenConfigDialog();
    } else if (id == IDM_EXIT) {
        OnExit();
        if (SavedAtExit) return;
    } else {
        Menu.OnCommand(id);
    }
    GiveForegroundBack();
}

// Saved before anything ends: when the user keeps the tool after a failed
// save, the panel, hooks and tray icon are all still in place.
void MainWindow::OnExit()
{
    if (!Saving.SaveAtExit(ThePanel.Window)) return;
    SavedAtExit = true;
    ThePanel.DestroyPanelWindow();
}

void MainWindow::OnButtonUp()
{
    Drag.End();
    Selection.StorePanelPos();
}

intptr_t MainWindow::OnTray(WindowHandle window, intptr_t mouseMessage)
{
    if (mouseMessage == WmLButtonUp) {
        OnTrayLeftClick(window);
        return 0;
    }
    if (mouseMessage == WmRButtonUp) {
        if (ConfigSession.DialogOpen()) return 0;
        // A chosen command runs with the tool still in front, so that a
        // window it opens comes up in front and takes the keys; the
        // application gets the foreground back once the command is done.
        if (Menu.Open(window) == 0) GiveForegroundBack();
        return 0;
    }
    return DefaultProcessing;
}

void MainWindow::OnTrayLeftClick(WindowHandle window)
{
    if (ConfigSession.DialogOpen()) return;
    Selection.StorePanelPos();
    Settings.ActiveSetting = 1 - Settings.ActiveSetting;
    Tray.RefreshTrayIcon(window);
    Selection.ApplySetting();
    GiveForegroundBack();
}

// Under Wine every read of the keyboard and every timer message is a round
// trip to the server: one read serves the tray icon, which shows the held
// modifiers at every step, and the panel's looks, which follow keys changed
// elsewhere, in place of a hover timer of the panel's own.
void MainWindow::OnForegroundTimer(WindowHandle window)
{
    KeyboardState keys;
    Os.GetKeyboardState(&keys);
    Tray.RefreshTrayIcon(window, keys);
    ThePanel.StepHover(keys);
    TimerStepped = true;
    Selection.TrackForeground();
}

// A click on the tray icon gives the foreground to the shell, and opening the
// menu gives it to this window; the user's application gets it back.
void MainWindow::GiveForegroundBack()
{
    WindowHandle working = Selection.WorkingWindow();
    if (working != nullptr && working != Os.GetForegroundWindow()) Popup.SetForegroundWindow(working);
}

// The session ends without the window being destroyed: what "終了" would save
// is saved now, since the process may end at any moment after this.
void MainWindow::OnEndSession(bool ending)
{
    if (ending) ReleaseAndSaveUnattended();
}

void MainWindow::ReleaseAndSaveUnattended()
{
    ReleaseHeldKeys();
    if (!SavedAtExit) Saving.SaveUnattended();
}

// A locked or switched-away session, or a suspended system, would keep the
// keys down until the user comes back, maybe to another application.
void MainWindow::OnSessionChange(uintptr_t change)
{
    if (change == WtsSessionLock || change == WtsConsoleDisconnect || change == WtsRemoteDisconnect) ReleaseHeldKeys();
}

// A panel button still pressed, the toggles latched and translation's outputs.
void MainWindow::ReleaseHeldKeys()
{
    if (ThePanel.PressedIndex >= 0) ThePanel.PenUp();
    ThePanel.ReleaseToggles();
    if (HookInstalled != 0) Hooks.ReleaseHeldKeys();
}
