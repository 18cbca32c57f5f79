#pragma once
#include "resident/core/key_input_answer.h"
#include "resident/win32/config_dialog_context.h"

// "キー入力": waits for the next key event of any keyboard, captured by the
// hook library; -1 when cancelled or closed.
int RunKeyInputDialog(const ConfigDialogContext& context, HWND owner, KeyInputVariant variant);
