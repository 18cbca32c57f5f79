/*
 * Keeps the module handle and a copy of ten tab keys; the other exported calls do nothing, and
 * SetHook answers 0.
 */
#include "qbddll.h"

static HINSTANCE ModuleHandle;
static int32_t TabKey[10];

// The caller's array must hold at least ten values.
QBDDLL_API void WINAPI SetTabKey(const int32_t* keys)
{
    for (int i = 0; i < 10; ++i) TabKey[i] = keys[i];
}

QBDDLL_API int WINAPI SetHook(HWND) { return 0; }
QBDDLL_API void WINAPI SetKeyDevMask(uint32_t, uint32_t) {}
QBDDLL_API void WINAPI SetKeyTrans(const KeyTransEntry*, int32_t) {}
QBDDLL_API void WINAPI SetKeyOnOff(int32_t) {}
QBDDLL_API void WINAPI SetCap(void) {}
QBDDLL_API void WINAPI SetKeyInWnd(HWND) {}
QBDDLL_API void WINAPI FreeHook(void) {}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID)
{
    ModuleHandle = instance;
    return TRUE;
}
