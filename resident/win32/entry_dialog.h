#pragma once
#include "resident/win32/config_dialog_context.h"

// "パネル設定": adds a row to the panel table (index -1) or edits one; 1 for
// OK, -1 when cancelled (the table is then unchanged).
int RunEntryDialog(const ConfigDialogContext& context, HWND owner, int index);
