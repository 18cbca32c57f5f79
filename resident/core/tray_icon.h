#pragma once
#include "engine/core/platform.h"
#include "resident/core/notification_area.h"
#include "resident/core/tool_settings.h"

#include <cstdint>
#include <string>

constexpr unsigned TrayIconId = 0;
constexpr int32_t TrayIconCount = 16;
extern const char TrayTip[];

// Which of the sixteen tray icons shows the held modifiers and the setting:
// Shift 1 + Ctrl 2 + Alt 4, plus 8 in setting 2.
int32_t TrayIconIndexFor(bool shift, bool ctrl, bool alt, int32_t activeSetting);

// The notification-area icon: the tool's only visible handle while no panel shows.
class TrayIcon {
public:
    TrayIcon(Platform& platform, NotificationArea& area, const ToolSettings& settings);

    void LoadIcons(void* instance);
    void AddTrayIcon(WindowHandle window);
    void RemoveTrayIcon(WindowHandle window);
    // Recomputed every timer step; the icon changes only with its index.
    void RefreshTrayIcon(WindowHandle window);
    // The same with the keyboard as the caller has read it.
    void RefreshTrayIcon(WindowHandle window, const KeyboardState& keys);
    void ShowBalloon(WindowHandle window, const char* title, const char* text);
    // The tip tells how often the keyboard hooks had to be put back, once they had.
    void ShowHookReinstalls(WindowHandle window, uint32_t count);

    int32_t TrayIconIndex = 0;

private:
    Platform& Os;
    NotificationArea& Area;
    const ToolSettings& Settings;
    std::string CurrentTip = TrayTip;
};
