/*
 * Runs the tray's popup menu from two tables that tie item ids to opacity values and to flag bits
 * of the settings. Open sets the check marks, shows the popup and posts the choice to the window
 * as a command. OnCommand finds the id in the same tables, changes the settings and applies them.
 * Load comes first, since Open works on the handle it keeps.
 */
#include "resident/core/tray_menu.h"

#include "engine/core/window_messages.h"
#include "resident/core/resource_ids.h"

namespace {

struct OpacityItem {
    unsigned Id;
    int32_t Alpha;
};

const OpacityItem OpacityItems[] = {
    {IDM_OPACITY_100, 255}, {IDM_OPACITY_75, 191}, {IDM_OPACITY_50, 127}, {IDM_OPACITY_25, 63}};

struct FlagItem {
    unsigned Id;
    int Setting;
    uint32_t Bit;
};

const FlagItem FlagItems[] = {
    {IDM_SETTING1_SHOW, 0, CfgShowPanel}, {IDM_SETTING1_KEYTRANS, 0, CfgKeyTrans},
    {IDM_SETTING1_FIXPOS, 0, CfgFixPos},  {IDM_SETTING1_SHAREPOS, 0, CfgSharePos},
    {IDM_SETTING2_SHOW, 1, CfgShowPanel}, {IDM_SETTING2_KEYTRANS, 1, CfgKeyTrans},
    {IDM_SETTING2_FIXPOS, 1, CfgFixPos},  {IDM_SETTING2_SHAREPOS, 1, CfgSharePos},
};

} // namespace

TrayMenu::TrayMenu(Platform& platform, PopupMenu& popup, PointerCapture& pointer, ToolSettings& settings,
                   Panel& panel, PanelSelection& selection)
    : Os(platform), Popup(popup), Pointer(pointer), Settings(settings), ThePanel(panel), Selection(selection)
{
}

int TrayMenu::Load(void* instance)
{
    Menu = Popup.LoadToolMenu(instance);
    return Menu != nullptr ? 0 : -1;
}

void TrayMenu::Destroy()
{
    // A repeated call, or one after a failed Load, has nothing to destroy.
    if (Menu == nullptr) return;
    Popup.DestroyMenu(Menu);
    Menu = nullptr;
}

void TrayMenu::SetCheckMarks()
{
    // An Alpha outside the table, such as 200, leaves all four opacity items unchecked.
    for (const OpacityItem& item : OpacityItems) Popup.CheckMenuItem(Menu, item.Id, Settings.Alpha == item.Alpha);
    for (const FlagItem& item : FlagItems) {
        Popup.CheckMenuItem(Menu, item.Id, (Settings.Config[item.Setting] & item.Bit) != 0);
    }
}

unsigned TrayMenu::Open(WindowHandle window)
{
    SetCheckMarks();
    int32_t x = 0, y = 0;
    Pointer.GetCursorPos(&x, &y);
    // A popup menu closes on a click elsewhere or Esc only while its owner is
    // the foreground window.
    Popup.SetForegroundWindow(window);
    unsigned chosen = Popup.TrackPopupMenu(Menu, window, x, y);
    // Windows needs a message posted to the owner after a tray popup, or the next popup may close
    // as soon as it opens.
    Os.PostWindowMessage(window, WmNull, 0, 0);
    if (chosen != 0) Os.PostWindowMessage(window, WmCommand, chosen, 0);
    return chosen;
}

void TrayMenu::OnCommand(unsigned id)
{
    for (const OpacityItem& item : OpacityItems) {
        if (item.Id != id) continue;
        Settings.Alpha = item.Alpha;
        ThePanel.SetAlpha(Settings.Alpha);
        return;
    }
    for (const FlagItem& item : FlagItems) {
        if (item.Id != id) continue;
        // Flips one bit and keeps the rest: with 0x03, the key translation item gives 0x01.
        Settings.Config[item.Setting] ^= item.Bit;
        Selection.ApplySetting();
        return;
    }
}
