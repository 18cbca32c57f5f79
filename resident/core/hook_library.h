#pragma once
#include "engine/core/key_trans_entry.h"
#include "engine/core/platform.h"

#include <cstdint>

// What panel selection asks of the hook library. The tool calls the library's
// exports; tests drive the translation core itself.
class KeyHookLibrary {
public:
    virtual ~KeyHookLibrary() = default;
    virtual void SetKeyTrans(const KeyTransEntry* entries, int32_t count) = 0;
    virtual void SetKeyOnOff(int32_t on) = 0;
};

// What the main window asks of the hook library besides.
class ToolHookLibrary : public KeyHookLibrary {
public:
    virtual void SetTabKey(const int32_t* keys) = 0;
    // 1 when both hooks are installed, else 0 (the library has told the user).
    virtual int32_t SetHook(WindowHandle window) = 0;
    virtual void SetKeyDevMask(uint32_t mask, uint32_t value) = 0;
    // The next left-button release anywhere comes back as MSG_DRAG_RELEASED.
    virtual void SetCap() = 0;
    // Every output still held goes up before the hooks go.
    virtual void FreeHook() = 0;
    // Every output translation holds goes up; translation goes on.
    virtual void ReleaseHeldKeys() = 0;
    // Arms the one-shot capture of the next key event for a dialog, or disarms it.
    virtual void SetKeyInWnd(WindowHandle window) = 0;
};
