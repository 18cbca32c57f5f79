#pragma once
#include "engine/core/platform.h"

// The configuration dialog's window while it is open: the dialog records it,
// and the tray, the menu and the selection ask it, being inert meanwhile.
class ConfigDialogWindow {
public:
    bool IsOpen() const { return Window != nullptr; }
    void Opened(WindowHandle window) { Window = window; }
    void Closed() { Window = nullptr; }

private:
    WindowHandle Window = nullptr;
};
