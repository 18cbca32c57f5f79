#pragma once
#include "engine/core/platform.h"

#include <cstdint>

// The tool's icon in the notification area, shown as one of the sixteen tray
// icons by its index.
class NotificationArea {
public:
    virtual ~NotificationArea() = default;

    // The sixteen icons from the program's resources, before any is shown.
    virtual void LoadTrayIcons(void* instance) = 0;
    virtual bool AddTrayIcon(WindowHandle window, unsigned id, unsigned callbackMessage, int32_t iconIndex,
                             const char* tip) = 0;
    virtual void ChangeTrayIcon(WindowHandle window, unsigned id, int32_t iconIndex) = 0;
    virtual void ChangeTrayTip(WindowHandle window, unsigned id, const char* tip) = 0;
    virtual void DeleteTrayIcon(WindowHandle window, unsigned id) = 0;
    // A balloon with the warning sign on an icon shown; the shell cuts long texts.
    virtual void ShowTrayBalloon(WindowHandle window, unsigned id, const char* title, const char* text) = 0;
};
