/*
 * Adds one entry per offered key code, in the order OfferedKeyCodes gives them; existing entries
 * stay, so a second call appends.
 */
#include "qbdedit/win32/key_combo.h"

#include "engine/core/offered_keys.h"
#include "engine/win32/wide_text.h"

void FillKeyCombo(HWND combo, const KeyCodeTable& keys, int32_t offerBit, int lastCode)
{
    for (int code : OfferedKeyCodes(keys, offerBit, lastCode)) {
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(keys.KeyName(code)).c_str()));
    }
}
