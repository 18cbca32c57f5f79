#pragma once
#include "engine/core/platform.h"

// The window of the application the user works in, as the foreground timer
// saw it before a click on the tray icon moved the foreground to the shell:
// the tray gives it back after the click, so that the keyboard and the
// panel stay with that application.
class WorkingWindow {
public:
    // Each foreground timer step; the tool's own window never counts.
    void Note(WindowHandle foreground, WindowHandle mainWindow);
    // The latest window seen in front that is not the one in front now.
    WindowHandle Before(WindowHandle foreground) const;

private:
    WindowHandle Latest = nullptr;
    WindowHandle Previous = nullptr;
};
