#pragma once
#include "engine/core/key_code_table.h"

#include <string>

// How a tablet button's key shows in the configuration dialog: its name in
// the combo box and its code in the box beside it.
std::string TabletKeyNameText(const KeyCodeTable& table, int32_t key);
// "0x%02x" for a key code 0 to 255, "???" for anything else (a name no key has).
std::string TabletKeyCodeText(int32_t key);
// A typed or chosen name: the code of any of its names, -1 when no key has it.
int32_t TabletKeyOfName(const KeyCodeTable& table, const char* name);
