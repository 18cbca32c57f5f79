#include "resident/core/config_dialog_session.h"

#include "resident/core/key_device_filter.h"

ConfigDialogSession::ConfigDialogSession(ToolSettings& settings, SettingsSaving& saving, Panel& panel,
                                         PanelSelection& selection, ClearTypeRefresh& clearType, ToolHookLibrary& hooks,
                                         const ConfigDialogWindow& dialogWindow)
    : Settings(settings), Saving(saving), ThePanel(panel), Selection(selection), ClearType(clearType), Hooks(hooks),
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
        // The table stays in memory either way; the box says it is not on disk.
        Saving.SaveConf(ThePanel.Window);
    }
    ApplyKeyDevFilter(Settings, Hooks);
    Hooks.SetTabKey(Settings.TabletKeys);
    ThePanel.SetVisible(Selection.ShowFlag && Selection.PanelInForce, true);
    Selection.SelectPanel(false);
}
