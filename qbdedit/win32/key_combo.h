#pragma once
#include "engine/core/key_code_table.h"

#include <windows.h>

// Lists the first name of every code from 0 to lastCode offered with the bit,
// in code order, unsorted.
void FillKeyCombo(HWND combo, const KeyCodeTable& keys, int32_t offerBit, int lastCode);
