#pragma once
#include "engine/core/key_input.h"

#include <cstdint>

using WindowHandle = void*;

// The only platform calls of key translation, so that it runs without a
// window system: the hook library implements them with the real API.
class KeyTranslationPlatform {
public:
    virtual unsigned SendInput(const KeyInput* inputs, unsigned count) = 0;
    virtual unsigned MapVirtualKeyToScanCode(unsigned virtualKey) = 0;  // map type 0: scan code
    virtual intptr_t CallNextHookEx(int code, uintptr_t wParam, intptr_t lParam) = 0;
    virtual bool PostWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) = 0;

protected:
    // Never deleted through this interface; a trivial destructor lets the hook
    // library hold its platform without any start-up or exit code.
    ~KeyTranslationPlatform() = default;
};
