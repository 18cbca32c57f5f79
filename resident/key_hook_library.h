#pragma once
#include "key_trans_entry.h"

#include <cstdint>

// What panel selection asks of the hook library. The tool calls the library's
// exports; tests drive the translation core itself.
class KeyHookLibrary {
public:
    virtual ~KeyHookLibrary() = default;
    virtual void SetKeyTrans(const KeyTransEntry* entries, int32_t count) = 0;
    virtual void SetKeyOnOff(int32_t on) = 0;
};
