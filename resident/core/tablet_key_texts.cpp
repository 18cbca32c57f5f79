/*
 * Converts between a tablet button's key code and its dialog texts, leaving the names to
 * KeyCodeTable.
 */
#include "resident/core/tablet_key_texts.h"

std::string TabletKeyNameText(const KeyCodeTable& table, int32_t key) { return table.KeyName(key); }

std::string TabletKeyCodeText(int32_t key)
{
    if (key < 0 || key > 255) return "???";
    return HexKeyName(key);
}

int32_t TabletKeyOfName(const KeyCodeTable& table, const char* name) { return table.KeyCodeOf(name); }
