/*
 * Lets the core reach the hook library through an interface, so that it handles plain window
 * handles and integers while the implementation alone includes the library's own header.
 */
#pragma once
#include "resident/core/hook_library.h"

// The hook library's exports, called for real.
class Win32HookLibrary : public ToolHookLibrary {
public:
    void SetKeyTrans(const KeyTransEntry* entries, int32_t count) override;
    void SetKeyOnOff(int32_t on) override;
    void SetTabKey(const int32_t* keys) override;
    int32_t SetHook(WindowHandle window) override;
    void SetKeyDevMask(uint32_t mask, uint32_t value) override;
    void SetCap() override;
    void FreeHook() override;
    void ReleaseHeldKeys() override;
    void SetKeyInWnd(WindowHandle window) override;
};
