/*
 * Forwards each call to the hook library's function of the same name, casting window handles to
 * HWND where needed. The leading :: is essential: without it the name would find the method
 * itself, which would then call itself without end.
 */
#include "resident/win32/hook_library.h"

#include "qbddll/win32/qbddll.h"

void Win32HookLibrary::SetKeyTrans(const KeyTransEntry* entries, int32_t count) { ::SetKeyTrans(entries, count); }

void Win32HookLibrary::SetKeyOnOff(int32_t on) { ::SetKeyOnOff(on); }

void Win32HookLibrary::SetTabKey(const int32_t* keys) { ::SetTabKey(keys); }

int32_t Win32HookLibrary::SetHook(WindowHandle window) { return ::SetHook(static_cast<HWND>(window)); }

void Win32HookLibrary::SetKeyDevMask(uint32_t mask, uint32_t value) { ::SetKeyDevMask(mask, value); }

void Win32HookLibrary::SetCap() { ::SetCap(); }

void Win32HookLibrary::FreeHook() { ::FreeHook(); }

void Win32HookLibrary::ReleaseHeldKeys() { ::ReleaseHeldKeys(); }

void Win32HookLibrary::SetKeyInWnd(WindowHandle window) { ::SetKeyInWnd(static_cast<HWND>(window)); }
