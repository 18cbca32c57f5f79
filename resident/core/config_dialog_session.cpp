#include "resident/core/config_dialog_session.h"

#include "resident/core/key_device_filter.h"

ConfigDialogSession::ConfigDialogSession(ToolSettings& settings, Panel& panel, PanelSelection& selection,
                                         ClearTypeRefresh& clearType, ToolHookLibrary& hooks,
                                         const ConfigDialogWindow& dialogWindow)
    : Settings(settings), ThePanel(panel), Selection(selection), ClearType(clearType), Hooks(hooks),
      DialogWindow(dialogWindow)
{
}

void ConfigDialogSession::OpenConfigDialog()
{
    if (Dialog == nullptr || DialogOpen()) return;
    ThePanel.SetVisible(false, true);
    Settings.WriteConfFile(ConfFileName);
    // Cancel puts back this copy rather than re-reading the file: the write
    // above can fail (a full disk, a read-only folder), and re-reading would
    // then bring back an older table, or none.
    ToolSettings before = Settings;
    Selection.ForgetLoadedPanel();
    ClearType.SaveSmoothing();
    if (Dialog->RunConfigDialog() < 0) {
        Settings = before;
        ClearType.RestoreSmoothing();
    } else {
        Settings.WriteConfFile(ConfFileName);
    }
    ApplyKeyDevFilter(Settings, Hooks);
    Hooks.SetTabKey(Settings.TabletKeys);
    ThePanel.SetVisible(Selection.ShowFlag && Selection.PanelInForce, true);
    Selection.SelectPanel(false);
}
