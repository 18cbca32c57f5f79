#pragma once
#include "engine/core/dialog_controls.h"
#include "engine/core/key_code_table.h"
#include "engine/core/panel.h"

#include <string>

// The button dialog's fields: one table of control, button field and
// conversion, walked in both directions.

// A box whose every change is read back: position, size, caption, menu id,
// texture cell (not the key name, a combo box, nor the code box).
bool IsButtonTextBox(int controlId);

// "0x%02x" of a code in 0..lastCode, else "???".
std::string KeyCodeText(int32_t code, int lastCode);

// Every field from the button. The key name is written only for a code that
// has one (0..265); the code box shows the code up to 0x109.
void WriteButtonFields(const PanelButton& button, const KeyCodeTable& keys, DialogControls& dialog);
// Every field into the button. The code box follows the key name (0..255).
void ReadButtonFields(DialogControls& dialog, const KeyCodeTable& keys, PanelButton& button);
// The key fields for push, shot and toggle buttons, the menu fields for menu
// buttons, the texture cell when the button uses the texture.
void EnableButtonFields(const PanelButton& button, DialogControls& dialog);
