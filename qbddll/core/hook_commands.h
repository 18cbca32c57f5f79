#pragma once
#include "engine/core/key_code_table.h"
#include "engine/core/key_trans_entry.h"

#include <cstdint>
#include <vector>

// What the main thread asks of the hook thread, as thread messages (private
// numbers from WM_APP up). A change that carries data hands it over on the
// heap; whoever takes the command frees it.
enum HookCommand : unsigned {
    HookCmdKeyTrans = 0x8000 + 1,  // lParam: KeyTransList*
    HookCmdKeyOnOff,               // wParam: on
    HookCmdTabKey,                 // lParam: TabletKeys*
    HookCmdKeyDevMask,             // wParam: mask, lParam: value
    HookCmdKeyInWnd,               // lParam: the dialog window, or 0
    HookCmdCap,
    HookCmdReleaseKeys,
};

struct KeyTransList {
    std::vector<KeyTransEntry> Entries;
};

struct TabletKeys {
    int32_t Keys[TabletKeyCount];
};

// Frees what a command carries, for one that is never delivered.
void DiscardHookCommand(unsigned command, intptr_t lParam);

// Where the main thread's commands go while the hook thread runs.
class HookCommandQueue {
public:
    // False when the command could not be queued (it is then not delivered).
    virtual bool PostHookCommand(unsigned command, uintptr_t wParam, intptr_t lParam) = 0;

protected:
    ~HookCommandQueue() = default;
};
