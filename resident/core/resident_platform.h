#pragma once
#include "resident/core/file_warnings.h"
#include "resident/core/font_smoothing.h"
#include "resident/core/foreground_applications.h"
#include "resident/core/notification_area.h"
#include "resident/core/pointer_capture.h"
#include "resident/core/popup_menu.h"
#include "resident/core/program_run.h"

// The resident tool's system calls beyond the panel engine, one seam per
// client; the tool hands each part only the seams it uses.
struct ResidentPlatform {
    ProgramRun& Run;
    ForegroundApplications& Applications;
    PointerCapture& Pointer;
    NotificationArea& Tray;
    PopupMenu& Menu;
    FontSmoothing& Smoothing;
    FileWarnings& Warnings;
};
