#pragma once
#include "engine/core/panel.h"
#include "engine/core/platform.h"
#include "engine/core/read_report.h"
#include "resident/core/config_dialog_window.h"
#include "resident/core/foreground_applications.h"
#include "resident/core/hook_library.h"
#include "resident/core/tool_settings.h"

#include <string>
#include <vector>

// A panel file of the table that did not load whole: for the part that tells
// the user, which the selection leaves to its owner.
struct PanelLoadTrouble {
    std::string File;  // as the row names it
    bool Loaded;       // false: missing, empty or unreadable
    ReadReport Report;
};

// Decides which panel is in force: follows the foreground application, the
// active setting and the screen orientation, and hands the panel's key
// translations to the hook library.
class PanelSelection {
public:
    PanelSelection(ToolSettings& settings, Panel& panel, Platform& platform, ForegroundApplications& applications,
                   KeyHookLibrary& hooks, const ConfigDialogWindow& configDialog);

    // One step of the application tracking: on the timer, on the system's
    // foreground event, and once at start.
    void TrackForeground();
    // The application window in front at the latest step that found one: a
    // click on the tray moves the foreground to the shell, and the tray gives
    // it back to this window.
    WindowHandle WorkingWindow() const { return Working; }
    // 1: a row is in force; -1: none found or its panel unreadable; 0: the
    // configuration dialog is open.
    int SelectPanel(bool advance);
    void StorePanelPos();
    void ApplySetting();
    // The next selection reloads the panel file even when its name is unchanged.
    void ForgetLoadedPanel();
    void DetachInput();
    // The system's events on a change of the foreground, for a step at once;
    // the timer's steps go on all the same.
    void ListenForChanges(WindowHandle window);
    void StopListening();

    int32_t CurrentRow = -1;
    std::string LoadedPanelFile;
    std::string CurrentExe;
    bool PanelInForce = false;
    bool ShowFlag = false;
    // The application in front runs above the tool: nothing the tool sends
    // reaches it, so the panel refuses taps and the translation lets keys pass.
    bool ForegroundElevated = false;
    uint32_t AttachedThread = 0;  // the application's thread the tool's input is attached to
    std::vector<PanelLoadTrouble> LoadTroubles;  // every such load, until the owner clears them

private:
    uint32_t ActiveConfig() const { return Settings.Config[Settings.ActiveSetting & 1]; }
    bool KeyTransWanted() const
    {
        return PanelInForce && !ForegroundElevated && (ActiveConfig() & CfgKeyTrans) != 0;
    }
    void FollowApplication(WindowHandle foreground);
    void FollowElevation(bool elevated);
    int OrientationIndex() const;
    int FindRow(int start, bool named, int32_t orientationCode) const;
    int NoPanelInForce();
    bool RowPanelLoaded(const PanelEntry& row) const;
    int LoadRowPanel(const PanelEntry& row);
    void PlacePanel(const PanelEntry& row, int orientationIndex);

    ToolSettings& Settings;
    Panel& ThePanel;
    Platform& Os;
    ForegroundApplications& Applications;
    KeyHookLibrary& Hooks;
    const ConfigDialogWindow& ConfigDialog;
    WindowHandle LastForeground = nullptr;
    WindowHandle Working = nullptr;
    bool Listening = false;
};
