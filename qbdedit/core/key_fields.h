#pragma once
#include "engine/core/dialog_controls.h"
#include "engine/core/key_code_table.h"
#include "engine/core/key_trans_entry.h"

// The key translation dialog's fields and the rule its OK checks.

// Both key names, the four check boxes, then ShowKeyCodes.
void WriteKeyFields(const KeyTransEntry& entry, const KeyCodeTable& keys, DialogControls& dialog);
// The codes of both keys (input up to 0x109, output up to 0xff, else "???");
// the modifier boxes disabled, their marks kept, while the toggle is set.
void ShowKeyCodes(const KeyTransEntry& entry, DialogControls& dialog);
// Both names and the four check boxes into the entry, then ShowKeyCodes.
void ReadKeyFields(DialogControls& dialog, const KeyCodeTable& keys, KeyTransEntry& entry);
// OK takes an input key 1..265 and an output key 1..255.
bool KeyEntryAcceptable(const KeyTransEntry& entry);

constexpr char KeyEntryRefused[] = "キー設定が不正です";
