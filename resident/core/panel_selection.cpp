#include "resident/core/panel_selection.h"

#include "engine/core/cp932_text.h"

PanelSelection::PanelSelection(ToolSettings& settings, Panel& panel, Platform& platform,
                               ForegroundApplications& applications, KeyHookLibrary& hooks,
                               const ConfigDialogWindow& configDialog)
    : Settings(settings), ThePanel(panel), Os(platform), Applications(applications), Hooks(hooks),
      ConfigDialog(configDialog)
{
}

void PanelSelection::TrackForeground()
{
    WindowHandle foreground = Os.GetForegroundWindow();
    if (foreground == nullptr || foreground == ThePanel.Window || foreground == LastForeground) return;
    LastForeground = foreground;
    FollowApplication(foreground);
}

void PanelSelection::FollowApplication(WindowHandle foreground)
{
    uint32_t thread = Applications.GetWindowThreadProcessId(foreground, nullptr);
    if (thread == 0) {
        DetachInput();
        return;
    }
    if (thread == AttachedThread) {
        Working = foreground;
        return;
    }
    // A click on a tray icon puts the taskbar in front for a moment; the
    // tray's menu and setting switch are for the application in use, so the
    // panel and the input stay with it.
    if (thread == Applications.GetTrayThreadId()) return;
    // The tool's own dialogs are in front only while the tool works for the
    // user. The input stays attached: let go while one of them is the active
    // window of the shared input, it would leave no window in front.
    if (thread == Applications.GetCurrentThreadId()) return;
    Working = foreground;
    DetachInput();
    ApplicationFacts application;
    application.ExeName = CurrentExe;
    Applications.DescribeApplication(foreground, &application);
    FollowElevation(application.Elevated);
    // The panel in force stays, refusing taps, over an application above the tool.
    if (application.Elevated) return;
    // Once attached, the key state the tool reads is the foreground application's.
    if (!Applications.AttachThreadInput(Applications.GetCurrentThreadId(), thread, true)) return;
    AttachedThread = thread;
    if (EqualsNoCase(application.ExeName.c_str(), CurrentExe.c_str())) return;
    CurrentExe = application.ExeName;
    SelectPanel(false);
}

void PanelSelection::FollowElevation(bool elevated)
{
    if (elevated == ForegroundElevated) return;
    ForegroundElevated = elevated;
    ThePanel.SetTargetRefusesInput(elevated);
    Hooks.SetKeyOnOff(KeyTransWanted() ? 1 : 0);
}

void PanelSelection::DetachInput()
{
    if (AttachedThread == 0) return;
    Applications.AttachThreadInput(Applications.GetCurrentThreadId(), AttachedThread, false);
    AttachedThread = 0;
}

void PanelSelection::ListenForChanges(WindowHandle window)
{
    Listening = Applications.ListenForForegroundChanges(window);
}

void PanelSelection::StopListening()
{
    if (!Listening) return;
    Applications.StopListening();
    Listening = false;
}

int PanelSelection::OrientationIndex() const
{
    int32_t width = 0, height = 0;
    Applications.GetScreenSize(&width, &height);
    return width < height ? 1 : 0;
}

// The first row from start on, wrapping, that fits the orientation and names
// the current application (named) or no application.
int PanelSelection::FindRow(int start, bool named, int32_t orientationCode) const
{
    int count = static_cast<int>(Settings.Entries.size());
    for (int step = 0; step < count; ++step) {
        int index = (start + step) % count;
        const PanelEntry& row = Settings.Entries[index];
        if (row.Orientation != OrientBoth && row.Orientation != orientationCode) continue;
        bool matches = named ? EqualsNoCase(row.Application.c_str(), CurrentExe.c_str()) : row.Application.empty();
        if (matches) return index;
    }
    return -1;
}

int PanelSelection::NoPanelInForce()
{
    PanelInForce = false;
    CurrentRow = -1;
    ThePanel.SetVisible(false, true);
    Hooks.SetKeyOnOff(0);
    return -1;
}

// An empty name is no panel file, not the "nothing loaded" of LoadedPanelFile.
bool PanelSelection::RowPanelLoaded(const PanelEntry& row) const
{
    return !row.PanelFile.empty() && EqualsNoCase(row.PanelFile.c_str(), LoadedPanelFile.c_str());
}

int PanelSelection::LoadRowPanel(const PanelEntry& row)
{
    ThePanel.ReleaseToggles();
    std::string path = "panel\\" + row.PanelFile;
    int loaded = ThePanel.LoadPanel(path.c_str());
    if (loaded != 0 || !ThePanel.LastLoadReport().IsWhole()) {
        LoadTroubles.push_back({row.PanelFile, loaded == 0, ThePanel.LastLoadReport()});
    }
    if (loaded != 0) {
        Applications.MessageBeep();
        // The panel still holds the old file, so selecting this row again retries.
        return NoPanelInForce();
    }
    LoadedPanelFile = row.PanelFile;
    Hooks.SetKeyTrans(ThePanel.KeyList.data(), static_cast<int32_t>(ThePanel.KeyList.size()));
    return 0;
}

void PanelSelection::PlacePanel(const PanelEntry& row, int orientationIndex)
{
    if (ThePanel.FixPos) return;
    if (ActiveConfig() & CfgSharePos) {
        ThePanel.X = Settings.SharedPos[orientationIndex].X;
        ThePanel.Y = Settings.SharedPos[orientationIndex].Y;
    } else if (row.X != PosUnset && row.Y != PosUnset) {
        ThePanel.X = row.X;
        ThePanel.Y = row.Y;
    }
}

int PanelSelection::SelectPanel(bool advance)
{
    if (ConfigDialog.IsOpen()) return 0;
    ThePanel.PenUp();
    int orientationIndex = OrientationIndex();
    int32_t orientationCode = orientationIndex == 0 ? OrientLandscape : OrientPortrait;
    int count = static_cast<int>(Settings.Entries.size());
    int start = (advance && CurrentRow >= 0 && CurrentRow < count) ? (CurrentRow + 1) % count : 0;
    int row = FindRow(start, true, orientationCode);
    if (row < 0) row = FindRow(start, false, orientationCode);
    if (row < 0) {
        ThePanel.ReleaseToggles();
        return NoPanelInForce();
    }
    CurrentRow = row;
    const PanelEntry& entry = Settings.Entries[row];
    if (!RowPanelLoaded(entry) && LoadRowPanel(entry) != 0) return -1;
    PlacePanel(entry, orientationIndex);
    PanelInForce = true;
    ThePanel.SetVisible(ShowFlag, true);
    ThePanel.ApplyPosition(true);
    Hooks.SetKeyOnOff(KeyTransWanted() ? 1 : 0);
    return 1;
}

void PanelSelection::StorePanelPos()
{
    if (CurrentRow < 0 || CurrentRow >= static_cast<int>(Settings.Entries.size())) return;
    if (ThePanel.FixPos || !ThePanel.IsVisible()) return;
    SettingsPoint& shared = Settings.SharedPos[OrientationIndex()];
    shared.X = ThePanel.X;
    shared.Y = ThePanel.Y;
    PanelEntry& row = Settings.Entries[CurrentRow];
    row.X = ThePanel.X;
    row.Y = ThePanel.Y;
}

void PanelSelection::ApplySetting()
{
    if (ConfigDialog.IsOpen()) return;
    ShowFlag = (ActiveConfig() & CfgShowPanel) != 0;
    ThePanel.SetVisible(ShowFlag && PanelInForce, true);
    Hooks.SetKeyOnOff(KeyTransWanted() ? 1 : 0);
}

void PanelSelection::ForgetLoadedPanel()
{
    CurrentRow = -1;
    LoadedPanelFile.clear();
}
