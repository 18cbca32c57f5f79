#include "config_dialog_session.h"

ConfigDialogSession::ConfigDialogSession(ToolSettings& settings, Panel& panel, PanelSelection& selection,
                                         ClearTypeRefresh& clearType, KeyHookLibrary& hooks,
                                         ConfigDialogRunner& dialog, const WindowHandle& configDialogWnd)
    : Settings(settings), ThePanel(panel), Selection(selection), ClearType(clearType), Hooks(hooks), Dialog(dialog),
      ConfigDialogWnd(configDialogWnd)
{
}

void ConfigDialogSession::OpenConfigDialog()
{
    if (ConfigDialogWnd != nullptr) return;
    ThePanel.SetVisible(false, true);
    Settings.WriteConfFile(ConfFileName);
    // Cancel puts back this copy rather than re-reading the file: the write
    // above can fail (a full disk, a read-only folder), and re-reading would
    // then bring back an older table, or none.
    ToolSettings before = Settings;
    Selection.ForgetLoadedPanel();
    ClearType.SaveSmoothing();
    if (Dialog.RunConfigDialog() < 0) {
        Settings = before;
        ClearType.RestoreSmoothing();
    } else {
        Settings.WriteConfFile(ConfFileName);
    }
    ApplyKeyDevFilter();
    Hooks.SetTabKey(Settings.TabletKeys);
    ThePanel.SetVisible(Selection.ShowFlag && Selection.PanelInForce, true);
    Selection.SelectPanel(false);
}

void ConfigDialogSession::ApplyKeyDevFilter()
{
    KeyDevFilter filter = Settings.KeyDeviceFilter();
    Hooks.SetKeyDevMask(filter.Mask, filter.Value);
}
