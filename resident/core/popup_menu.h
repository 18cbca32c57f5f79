#pragma once
#include "engine/core/platform.h"

#include <cstdint>

using MenuHandle = void*;

// The tool's menu from the program's resources: check marks by command id
// anywhere in it, and its first popup opened at a screen point. A popup needs
// its owner in front, and the user's application gets the foreground back
// afterwards.
class PopupMenu {
public:
    virtual ~PopupMenu() = default;

    virtual MenuHandle LoadToolMenu(void* instance) = 0;
    virtual void DestroyMenu(MenuHandle menu) = 0;
    virtual void CheckMenuItem(MenuHandle menu, unsigned id, bool checked) = 0;
    // The chosen item's id once the popup has closed; 0 when none was chosen.
    virtual unsigned TrackPopupMenu(MenuHandle menu, WindowHandle owner, int32_t x, int32_t y) = 0;
    virtual void SetForegroundWindow(WindowHandle window) = 0;
};
