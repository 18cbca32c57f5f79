#pragma once
#include "resident/core/hook_library.h"
#include "engine/core/panel.h"
#include "engine/core/platform.h"
#include "resident/core/resident_platform.h"
#include "resident/core/tool_settings.h"

#include <string>

class TrayIcon;

// Decides which panel is in force: follows the foreground application, the
// active setting and the screen orientation, and hands the panel's key
// translations to the hook library.
class PanelSelection {
public:
    PanelSelection(ToolSettings& settings, Panel& panel, Platform& platform, ResidentPlatform& resident,
                   KeyHookLibrary& hooks, const WindowHandle& configDialogWnd);

    // One step of the foreground timer.
    void TrackForeground();
    // 1: a row is in force; -1: none found or its panel unreadable; 0: the
    // configuration dialog is open.
    int SelectPanel(bool advance);
    void StorePanelPos();
    void ApplySetting();
    // The next selection reloads the panel file even when its name is unchanged.
    void ForgetLoadedPanel();
    void DetachInput();

    int32_t CurrentRow = -1;
    std::string LoadedPanelFile;
    std::string CurrentExe;
    bool PanelInForce = false;
    bool ShowFlag = false;
    WindowHandle LastForeground = nullptr;
    uint32_t AttachedThread = 0;
    uint32_t OwnThread = 0;
    // Shows the held modifiers at every step, when there is one.
    TrayIcon* Tray = nullptr;

private:
    bool ConfigDialogOpen() const { return ConfigDialogWnd != nullptr; }
    uint32_t ActiveConfig() const { return Settings.Config[Settings.ActiveSetting & 1]; }
    bool KeyTransWanted() const { return PanelInForce && (ActiveConfig() & CfgKeyTrans) != 0; }
    int OrientationIndex() const;
    int FindRow(int start, bool named, int32_t orientationCode) const;
    int NoPanelInForce();
    bool RowPanelLoaded(const PanelEntry& row) const;
    int LoadRowPanel(const PanelEntry& row);
    void PlacePanel(const PanelEntry& row, int orientationIndex);

    ToolSettings& Settings;
    Panel& ThePanel;
    Platform& Os;
    ResidentPlatform& Resident;
    KeyHookLibrary& Hooks;
    const WindowHandle& ConfigDialogWnd;
};
