/*
 * Stands in for the hook library, so that the code driving it can run without any real hook. Calls
 * go into the log as text in the order they come, while the tablet keys and the on/off state last
 * set are kept as values.
 */
#pragma once
#include "engine/core/key_code_table.h"
#include "resident/core/hook_library.h"
#include "tests/call_log.h"

#include <functional>
#include <string>
#include <vector>

// Records the main window's calls into the hook library, and hands the
// translation calls to the real core when given one.
class FakeToolHooks : public ToolHookLibrary, public CallLog {
public:
    // The log holds only the count; a test that cares about the entries themselves must set
    // Translate.
    void SetKeyTrans(const KeyTransEntry* entries, int32_t count) override
    {
        Record("SetKeyTrans " + std::to_string(count));
        if (Translate) Translate(entries, count);
    }
    void SetKeyOnOff(int32_t on) override
    {
        KeyOn = on;
        Record("SetKeyOnOff " + std::to_string(on));
    }
    // The pointer must lead to TabletKeyCount values; they are copied, so the caller's array need
    // not last.
    void SetTabKey(const int32_t* keys) override
    {
        TabKeys.assign(keys, keys + TabletKeyCount);
        Record("SetTabKey");
    }
    int32_t SetHook(WindowHandle) override
    {
        Record("SetHook");
        return HookResult;
    }
    void SetKeyDevMask(uint32_t mask, uint32_t value) override
    {
        Record("SetKeyDevMask " + std::to_string(mask) + " " + std::to_string(value));
    }
    void SetCap() override { Record("SetCap"); }
    void FreeHook() override { Record("FreeHook"); }
    void ReleaseHeldKeys() override { Record("ReleaseHeldKeys"); }
    // A null window gets its own log text, so a test can tell it from a real one.
    void SetKeyInWnd(WindowHandle window) override { Record(window != nullptr ? "SetKeyInWnd" : "SetKeyInWnd none"); }

    std::function<void(const KeyTransEntry*, int32_t)> Translate;
    std::vector<int32_t> TabKeys;
    int32_t KeyOn = -1;  // -1: never switched
    int32_t HookResult = 1;
};
