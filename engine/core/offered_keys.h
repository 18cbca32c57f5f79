#pragma once
#include "engine/core/key_code_table.h"

#include <vector>

// The codes a key list offers, in code order: every code from 0 to lastCode
// whose offer bits have offerBit. A list shows each by its first name.
std::vector<int> OfferedKeyCodes(const KeyCodeTable& table, int32_t offerBit, int lastCode);
