#pragma once
#include "engine/core/key_trans_entry.h"

#include <windows.h>

// The resident tool's hook library: key translation for the panel in force,
// one-shot key capture for dialogs, and the drag-release notice, all from
// low-level hooks on a thread of its own.
#ifdef QBDDLL_BUILD
#define QBDDLL_API extern "C" __declspec(dllexport)
#else
#define QBDDLL_API extern "C" __declspec(dllimport)
#endif

QBDDLL_API void WINAPI SetTabKey(const int32_t* keys);
QBDDLL_API int WINAPI SetHook(HWND window);
QBDDLL_API void WINAPI SetKeyDevMask(uint32_t mask, uint32_t value);
QBDDLL_API void WINAPI SetKeyTrans(const KeyTransEntry* entries, int32_t count);
QBDDLL_API void WINAPI SetKeyOnOff(int32_t on);
QBDDLL_API void WINAPI SetCap(void);
QBDDLL_API void WINAPI SetKeyInWnd(HWND window);
QBDDLL_API void WINAPI FreeHook(void);
// Lets go of every output translation holds down, as at the end of a session.
QBDDLL_API void WINAPI ReleaseHeldKeys(void);
