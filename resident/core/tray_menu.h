#pragma once
#include "engine/core/panel.h"
#include "engine/core/platform.h"
#include "resident/core/panel_selection.h"
#include "resident/core/pointer_capture.h"
#include "resident/core/popup_menu.h"
#include "resident/core/tool_settings.h"

// The tool's menu, opened from the tray icon: opacity and the flags of both
// settings. "パネル設定" and "終了" belong to the main window.
class TrayMenu {
public:
    TrayMenu(Platform& platform, PopupMenu& popup, PointerCapture& pointer, ToolSettings& settings, Panel& panel,
             PanelSelection& selection);

    int Load(void* instance);
    void Destroy();
    // Check marks from the settings, then the popup at the cursor; the chosen
    // item's id, which then arrives as WM_COMMAND, or 0.
    unsigned Open(WindowHandle window);
    // Ids that are not the menu's do nothing.
    void OnCommand(unsigned id);

private:
    void SetCheckMarks();

    Platform& Os;
    PopupMenu& Popup;
    PointerCapture& Pointer;
    ToolSettings& Settings;
    Panel& ThePanel;
    PanelSelection& Selection;
    MenuHandle Menu = nullptr;
};
