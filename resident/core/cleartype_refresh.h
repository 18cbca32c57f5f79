#pragma once
#include "resident/core/font_smoothing.h"
#include "resident/core/tool_settings.h"

// Keeps the ClearType stripe order in step with the display rotation, and puts
// back the order that was in force when the configuration dialog opened.
class ClearTypeRefresh {
public:
    ClearTypeRefresh(FontSmoothing& smoothing, const ToolSettings& settings);

    // Profile allowed: the change may also be stored in the user profile when
    // the settings ask for it.
    void RefreshClearType(bool profileAllowed);
    void SaveSmoothing();
    void RestoreSmoothing();

    int32_t SavedSmoothing = -1;  // -1: nothing saved yet

private:
    FontSmoothing& Smoothing;
    const ToolSettings& Settings;
};
