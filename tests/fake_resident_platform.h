/*
 * Owns one fake for each seam and hands them to the code under test as a single ResidentPlatform.
 * The test keeps this object to set the fakes' fields and read what they recorded.
 */
#pragma once
#include "resident/core/resident_platform.h"
#include "tests/call_log.h"
#include "tests/fake_file_warnings.h"
#include "tests/fake_font_smoothing.h"
#include "tests/fake_foreground_applications.h"
#include "tests/fake_notification_area.h"
#include "tests/fake_pointer_capture.h"
#include "tests/fake_popup_menu.h"
#include "tests/fake_program_run.h"

// Every seam of the resident tool faked, the recorded calls of all of them
// in one log, in order.
class FakeResidentPlatform : public CallLog {
public:
    // These fakes keep this object's address as their log, so it must stay where it was built;
    // hence no copying.
    FakeResidentPlatform() { Run.Log = Pointer.Log = Tray.Log = Menu.Log = Warnings.Log = this; }
    FakeResidentPlatform(const FakeResidentPlatform&) = delete;
    FakeResidentPlatform& operator=(const FakeResidentPlatform&) = delete;

    // The seams refer to the members here, so this object must outlive them.
    ResidentPlatform Seams() { return {Run, Applications, Pointer, Tray, Menu, Smoothing, Warnings}; }

    FakeProgramRun Run;
    FakeForegroundApplications Applications;
    FakePointerCapture Pointer;
    FakeNotificationArea Tray;
    FakePopupMenu Menu;
    FakeFontSmoothing Smoothing;
    FakeFileWarnings Warnings;
};
