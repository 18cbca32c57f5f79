#include "qbdedit/win32/preview_window.h"

#include "engine/core/panel.h"
#include "engine/win32/dialog_controls.h"
#include "qbdedit/core/editor.h"

namespace {

PreviewWindow& PreviewOf(HWND window)
{
    return *reinterpret_cast<PreviewWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void OnRightButtonDown(PreviewWindow& preview)
{
    Win32DialogControls dialog(preview.MainDialog);
    preview.TheEditor.PreviewRightClicked(dialog);
}

LRESULT CALLBACK PreviewWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    PreviewWindow& preview = PreviewOf(window);
    intptr_t handled = preview.ThePanel.HandleMessage(window, message, wParam, lParam);
    if (handled != -1) return handled;
    switch (message) {
    case WM_MOUSEACTIVATE:
        // Windows never activates a window of this style on a click; Wine's
        // default answer would, and take the keyboard from the application.
        return MA_NOACTIVATE;
    case WM_RBUTTONDOWN:
        OnRightButtonDown(preview);
        break;
    case WM_CLOSE:
        // The preview lives as long as the main dialog.
        preview.ThePanel.SetVisible(false, false);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// The editor creates the window hidden, and a hidden panel handles no
// message: until it is attached, the system's answers are the preview's.
LRESULT CALLBACK UnattachedPreviewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// The engine keeps the panel in the window's user data; the preview's own
// state, which holds the panel too, takes its place.
void AttachPreview(HWND window, PreviewWindow& preview)
{
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&preview));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PreviewWndProc));
}
