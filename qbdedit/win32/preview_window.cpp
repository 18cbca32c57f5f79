#include "qbdedit/win32/preview_window.h"

#include "qbdedit/win32/program_objects.h"
#include "engine/win32/dialog_controls.h"

static void OnRightButtonDown()
{
    Win32DialogControls dialog(MainDialog);
    TheEditor.PreviewRightClicked(dialog);
}

LRESULT CALLBACK PreviewWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    intptr_t handled = ThePanel.HandleMessage(window, message, wParam, lParam);
    if (handled != -1) return handled;
    switch (message) {
    case WM_MOUSEACTIVATE:
        // Windows never activates a window of this style on a click; Wine's
        // default answer would, and take the keyboard from the application.
        return MA_NOACTIVATE;
    case WM_RBUTTONDOWN:
        OnRightButtonDown();
        break;
    case WM_CLOSE:
        // The preview lives as long as the main dialog.
        ThePanel.SetVisible(false, false);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
