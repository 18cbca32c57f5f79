#include "resident/core/resident_tool.h"

ResidentTool::ResidentTool(Platform& platform, ResidentPlatform& resident, ToolHookLibrary& hooks, Panel& panel,
                           KeyCodeTable& keyCodes)
    : Os(platform), Resident(resident), Hooks(hooks), ThePanel(panel), KeyCodes(keyCodes),
      Selection(Settings, panel, platform, resident, hooks, ConfigDialogWnd), ClearType(resident, Settings),
      ConfigSession(Settings, panel, Selection, ClearType, hooks, ConfigDialogWnd),
      Tray(platform, resident, Settings), Menu(platform, resident, Settings, panel, Selection),
      Drag(platform, resident, panel, Settings), Window(*this)
{
    Selection.Tray = &Tray;
}

int ResidentTool::Run(void* instance, void* windowProcedure)
{
    // No panel can show before a panel file is loaded.
    ThePanel.Width = 0;
    Resident.TimeBeginPeriod(1);
    int exitCode = StartAndRun(instance, windowProcedure);
    Menu.Destroy();
    Resident.TimeEndPeriod(1);
    return exitCode;
}

int ResidentTool::StartAndRun(void* instance, void* windowProcedure)
{
    if (!Resident.CreateOwnedMutex("QBTool")) return ExitStartFailed;
    Instance = instance;
    if (KeyCodes.LoadKeyCodes("keycode.ini") != 0) return ExitStartFailed;
    if (ThePanel.RegisterPanelClass(instance, windowProcedure) != 0) return ExitStartFailed;
    // Missing files leave the defaults.
    Settings.ReadToolFile(ToolFileName);
    Settings.ReadConfFile(ConfFileName);
    Hooks.SetTabKey(Settings.TabletKeys);
    // Taken by the window when it is created.
    ThePanel.SetAlpha(Settings.Alpha);
    ProgramFolder = Resident.CurrentFolder();
    Resident.LoadTrayIcons(instance);
    if (Menu.Load(instance) != 0) return ExitStartFailed;
    Window.TaskbarCreated = Resident.RegisterMessageName("TaskbarCreated");
    WindowHandle window = ThePanel.CreatePanelWindow();
    if (window == nullptr) return ExitNoWindow;
    ThePanel.InputEnabled = 1;
    // The first foreground timer step selects the first panel.
    Os.ShowWindow(window, false);
    ThePanel.SetVisible(false, true);
    Selection.ApplySetting();
    Resident.RunMessageLoop();
    Window.SaveAtExit();
    return ExitNormal;
}
