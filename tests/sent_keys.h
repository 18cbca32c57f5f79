#pragma once
#include "tests/extended_keys.h"
#include "tests/fake_platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The SendInput batches from index `from` on as text: "Shift+ 41+ 41- Shift-",
// one batch after another separated by " | ", so that a test also sees how the
// events were split into calls.
inline std::string SentKeys(const FakePlatform& os, size_t from = 0)
{
    std::string text;
    for (size_t batch = from; batch < os.Sent.size(); ++batch) {
        if (!text.empty()) text += " | ";
        for (size_t i = 0; i < os.Sent[batch].size(); ++i) {
            const KeyInput& event = os.Sent[batch][i];
            char name[8];
            switch (event.VirtualKey) {
            case VkLShift: std::snprintf(name, sizeof name, "Shift"); break;
            case VkLControl: std::snprintf(name, sizeof name, "Ctrl"); break;
            case VkLMenu: std::snprintf(name, sizeof name, "Alt"); break;
            default: std::snprintf(name, sizeof name, "%02X", static_cast<unsigned>(event.VirtualKey)); break;
            }
            if (i > 0) text += ' ';
            text += name;
            text += (event.Flags & KeyEventKeyUp) ? '-' : '+';
        }
    }
    return text;
}

// Every event sent is a keyboard event of its own scan code, stamped by the
// system and marked as the system's own, with no flag but key-up and, for the
// keys that have one, the extended flag.
inline ::testing::AssertionResult AllEventsWellFormed(const FakePlatform& os)
{
    for (const auto& batch : os.Sent) {
        for (const KeyInput& event : batch) {
            if (event.Type != InputKeyboard || event.ScanCode != FakePlatform::ScanCodeOf(event.VirtualKey) ||
                (event.Flags & ~KeyEventKeyUp) != ExpectedExtendedFlag(event.VirtualKey) || event.Time != 0 ||
                event.ExtraInfo != SelfInputMarker) {
                return ::testing::AssertionFailure() << "malformed event for key " << event.VirtualKey;
            }
        }
    }
    return ::testing::AssertionSuccess();
}
