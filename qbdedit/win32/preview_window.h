#pragma once
#include <windows.h>

// The window procedure of the preview, the engine's panel window.
LRESULT CALLBACK PreviewWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
