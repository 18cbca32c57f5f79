#pragma once
#include "engine/core/panel.h"
#include "engine/core/platform.h"
#include "resident/core/pointer_capture.h"
#include "resident/core/tool_settings.h"

#include <cstdint>

// Least time between two steps of a panel drag.
constexpr uint32_t DragThrottle = 50;

// Moving the panel by pressing beside its buttons and dragging.
class PanelDrag {
public:
    PanelDrag(Platform& platform, PointerCapture& pointer, Panel& panel, const ToolSettings& settings);

    // The left button went down on the panel outside every button.
    void Start(WindowHandle window);
    void Step(WindowHandle window);
    // The button came up; true when a drag was under way.
    bool End();

    bool Dragging = false;
    int32_t AnchorX = 0, AnchorY = 0;  // the cursor at the previous step
    uint32_t LastDragMove = 0;

private:
    Platform& Os;
    PointerCapture& Pointer;
    Panel& ThePanel;
    const ToolSettings& Settings;
};
