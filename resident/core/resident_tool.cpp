#include "resident/core/resident_tool.h"

ResidentTool::ResidentTool(Platform& platform, const ResidentPlatform& resident, ToolHookLibrary& hooks, Panel& panel,
                           KeyCodeTable& keyCodes)
    : Os(platform), Program(resident.Run), Hooks(hooks), ThePanel(panel), KeyCodes(keyCodes),
      Saving(Settings, resident.Warnings), Selection(Settings, panel, platform, resident.Applications, hooks, ConfigDialog),
      ClearType(resident.Smoothing, Settings),
      ConfigSession(Settings, Saving, panel, Selection, ClearType, hooks, ConfigDialog),
      Tray(platform, resident.Tray, Settings), Menu(platform, resident.Menu, resident.Pointer, Settings, panel, Selection),
      Balloons(Tray), Drag(platform, resident.Pointer, panel, Settings),
      Window(platform, resident.Run, resident.Pointer, resident.Menu, hooks, Settings, Saving, panel, Selection, Drag,
             Tray, Menu, Balloons, ClearType, ConfigSession)
{
}

int ResidentTool::Run(void* instance, void* windowProcedure)
{
    // No panel can show before a panel file is loaded.
    ThePanel.Width = 0;
    // The foreground timer's step moves the hover along.
    ThePanel.OwnHoverTimer = false;
    int exitCode = StartAndRun(instance, windowProcedure);
    Menu.Destroy();
    Window.EndTimerResolution();
    return exitCode;
}

intptr_t ResidentTool::OnWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    return Window.OnMessage(window, message, wParam, lParam);
}

ConfigDialogParts ResidentTool::ForConfigDialog() { return {Settings, ClearType, ConfigDialog, ProgramFolder}; }

// Missing files leave the defaults. What was passed over is told once the
// tray icon is there; the tool saves the two settings files, not keycode.ini.
void ResidentTool::ReadSettings()
{
    Balloons.NoteRead(KeyCodeFileName, KeyCodes.LastLoadReport(), false);
    Settings.ReadToolFile(ToolFileName);
    Balloons.NoteRead(ToolFileName, Settings.ToolReadReport(), true);
    Settings.ReadConfFile(ConfFileName);
    Balloons.NoteRead(ConfFileName, Settings.ConfReadReport(), true);
}

int ResidentTool::StartAndRun(void* instance, void* windowProcedure)
{
    if (!Program.CreateOwnedMutex("QBTool")) return ExitStartFailed;
    if (KeyCodes.LoadKeyCodes(KeyCodeFileName) != 0) return ExitStartFailed;
    if (ThePanel.RegisterPanelClass(instance, windowProcedure) != 0) return ExitStartFailed;
    ReadSettings();
    Hooks.SetTabKey(Settings.TabletKeys);
    // Taken by the window when it is created.
    ThePanel.SetAlpha(Settings.Alpha);
    ProgramFolder = Program.CurrentFolder();
    if (Menu.Load(instance) != 0) return ExitStartFailed;
    Window.ListenForShellRestart(Program.RegisterMessageName("TaskbarCreated"));
    WindowHandle window = ThePanel.CreatePanelWindow();
    if (window == nullptr) return ExitNoWindow;
    ThePanel.InputEnabled = 1;
    Os.ShowWindow(window, false);
    ThePanel.SetVisible(false, true);
    Selection.ApplySetting();
    // The first panel is there without waiting for the timer.
    Selection.TrackForeground();
    Window.FinishStartWhenIdle(window, instance);
    Program.RunMessageLoop();
    Window.ReleaseAndSaveUnattended();
    return ExitNormal;
}
