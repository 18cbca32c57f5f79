/*
 * Drives the tool's notification-area icon. A refresh turns the held modifiers and the active
 * setting into an icon index and changes the icon only when that differs from TrayIconIndex.
 * CurrentTip outlives the icon itself, so adding the icon again brings back the last tip.
 */
#include "resident/core/tray_icon.h"

#include "engine/core/window_messages.h"

const char TrayTip[] = "QBD " QB_VERSION;

int32_t TrayIconIndexFor(bool shift, bool ctrl, bool alt, int32_t activeSetting)
{
    // Each input has its own bit, so the result stays within 0 to 15; Shift and Alt held in
    // setting 2 give 1 + 4 + 8 = 13.
    return (shift ? 1 : 0) + (ctrl ? 2 : 0) + (alt ? 4 : 0) + (activeSetting != 0 ? 8 : 0);
}

TrayIcon::TrayIcon(Platform& platform, NotificationArea& area, const ToolSettings& settings)
    : Os(platform), Area(area), Settings(settings)
{
}

void TrayIcon::LoadIcons(void* instance) { Area.LoadTrayIcons(instance); }

void TrayIcon::AddTrayIcon(WindowHandle window)
{
    Area.AddTrayIcon(window, TrayIconId, MSG_TRAY, 0, CurrentTip.c_str());
    // Matches the index 0 just passed; an older value kept here could make the next refresh skip a
    // needed change.
    TrayIconIndex = 0;
}

void TrayIcon::RemoveTrayIcon(WindowHandle window) { Area.DeleteTrayIcon(window, TrayIconId); }

// One read of the keyboard, as the attached application's thread sees it.
void TrayIcon::RefreshTrayIcon(WindowHandle window)
{
    KeyboardState keys;
    Os.GetKeyboardState(&keys);
    RefreshTrayIcon(window, keys);
}

void TrayIcon::RefreshTrayIcon(WindowHandle window, const KeyboardState& keys)
{
    // Either side counts: the generic codes report both.
    int32_t index = TrayIconIndexFor(keys.IsDown(VkShift), keys.IsDown(VkControl), keys.IsDown(VkMenu),
                                     Settings.ActiveSetting);
    if (index == TrayIconIndex) return;
    Area.ChangeTrayIcon(window, TrayIconId, index);
    TrayIconIndex = index;
}

void TrayIcon::ShowHookReinstalls(WindowHandle window, uint32_t count)
{
    // A count of 0 puts the plain tip back.
    CurrentTip = std::string(TrayTip) + (count != 0 ? " キーフック再設定 " + std::to_string(count) + " 回" : "");
    Area.ChangeTrayTip(window, TrayIconId, CurrentTip.c_str());
}

void TrayIcon::ShowBalloon(WindowHandle window, const char* title, const char* text)
{
    Area.ShowTrayBalloon(window, TrayIconId, title, text);
}
