#pragma once
#include "resident/core/config_dialog_session.h"
#include "resident/win32/config_dialog_context.h"

// "Quillboard Config": the panel table, click sound, ClearType refresh,
// tablet buttons and key device filter, edited in place in the settings.
class Win32ConfigDialog : public ConfigDialogRunner {
public:
    explicit Win32ConfigDialog(const ConfigDialogContext& context) : Context(context) {}
    int RunConfigDialog() override;

private:
    const ConfigDialogContext& Context;
};
