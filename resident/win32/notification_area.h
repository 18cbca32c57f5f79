/*
 * Keeps the tool's tray icon: adds, changes and deletes it and shows balloons on it. LoadTrayIcons
 * has to run first, since the other calls pick their icon from the table it fills; window and id
 * together name the icon.
 */
#pragma once
#include "resident/core/notification_area.h"
#include "resident/core/tray_icon.h"

class Win32NotificationArea : public NotificationArea {
public:
    void LoadTrayIcons(void* instance) override;
    bool AddTrayIcon(WindowHandle window, unsigned id, unsigned callbackMessage, int32_t iconIndex,
                     const char* tip) override;
    void ChangeTrayIcon(WindowHandle window, unsigned id, int32_t iconIndex) override;
    void ChangeTrayTip(WindowHandle window, unsigned id, const char* tip) override;
    void DeleteTrayIcon(WindowHandle window, unsigned id) override;
    void ShowTrayBalloon(WindowHandle window, unsigned id, const char* title, const char* text) override;

private:
    void* TrayIcons[TrayIconCount] = {};  // icon handles by index
};
