#include "resident/core/working_window.h"

void WorkingWindow::Note(WindowHandle foreground, WindowHandle mainWindow)
{
    if (foreground == nullptr || foreground == mainWindow || foreground == Latest) return;
    Previous = Latest;
    Latest = foreground;
}

// The timer may have seen the shell in front already, between the press and
// the release of the click.
WindowHandle WorkingWindow::Before(WindowHandle foreground) const
{
    return foreground != Latest ? Latest : Previous;
}
