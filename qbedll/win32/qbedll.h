#pragma once
#include <windows.h>

// Key capture for the editor's key input dialog: while installed, every key
// event of the desktop is swallowed and reported to the window as MSG_TEST_KEY.
#ifdef QBEDLL_BUILD
#define QBEDLL_API extern "C" __declspec(dllexport)
#else
#define QBEDLL_API extern "C" __declspec(dllimport)
#endif

QBEDLL_API int WINAPI SetTestHook(HWND window);
QBEDLL_API void WINAPI FreeTestHook(void);
