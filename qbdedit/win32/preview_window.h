#pragma once
#include <windows.h>

class Editor;
class Panel;

// What the preview, the engine's panel window, works on.
struct PreviewWindow {
    Panel& ThePanel;
    Editor& TheEditor;
    HWND MainDialog = nullptr;  // from its initialisation to its end
};

// The panel class's window procedure until a window is attached.
LRESULT CALLBACK UnattachedPreviewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The created window works on preview from now on.
void AttachPreview(HWND window, PreviewWindow& preview);
