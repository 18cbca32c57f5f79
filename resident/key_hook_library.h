#pragma once
#include "key_trans_entry.h"
#include "platform.h"

#include <cstdint>

// What the resident tool asks of the hook library. The tool calls the
// library's exports; tests drive the translation core itself or record.
class KeyHookLibrary {
public:
    virtual ~KeyHookLibrary() = default;
    virtual void SetKeyTrans(const KeyTransEntry* entries, int32_t count) = 0;
    virtual void SetKeyOnOff(int32_t on) = 0;
    virtual void SetTabKey(const int32_t* keys) = 0;
    virtual void SetKeyDevMask(uint32_t mask, uint32_t value) = 0;
    // Arms the one-shot capture of the next key event for a dialog, or disarms it.
    virtual void SetKeyInWnd(WindowHandle window) = 0;
};
