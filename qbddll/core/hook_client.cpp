/*
 * Packs each setting into a command number and two words, then passes it through Send, which picks
 * the queue or a direct call. Data behind a pointer is copied to the heap first, because a queued
 * command may outlive the caller's array.
 */
#include "qbddll/core/hook_client.h"

void HookClient::SetKeyTrans(const KeyTransEntry* entries, int32_t count)
{
    // Null entries or a count of zero still send an empty list, which resets every slot to its own
    // key.
    auto* list = new KeyTransList;
    if (entries != nullptr && count > 0) list->Entries.assign(entries, entries + count);
    Send(HookCmdKeyTrans, 0, reinterpret_cast<intptr_t>(list));
}

void HookClient::SetKeyOnOff(int32_t on) { Send(HookCmdKeyOnOff, static_cast<uint32_t>(on), 0); }

void HookClient::SetTabKey(const int32_t* keys)
{
    if (keys == nullptr) return;
    auto* copy = new TabletKeys;
    for (int i = 0; i < TabletKeyCount; ++i) copy->Keys[i] = keys[i];
    Send(HookCmdTabKey, 0, reinterpret_cast<intptr_t>(copy));
}

void HookClient::SetKeyDevMask(uint32_t mask, uint32_t value)
{
    Send(HookCmdKeyDevMask, mask, static_cast<intptr_t>(value));
}

void HookClient::SetKeyInWnd(WindowHandle window) { Send(HookCmdKeyInWnd, 0, reinterpret_cast<intptr_t>(window)); }

void HookClient::SetCap() { Send(HookCmdCap, 0, 0); }

void HookClient::ReleaseHeldKeys() { Send(HookCmdReleaseKeys, 0, 0); }

void HookClient::Send(unsigned command, uintptr_t wParam, intptr_t lParam)
{
    // OnCommand frees the payload itself; after a refused post nobody else will, so it is
    // discarded here.
    if (!ThreadRunning) {
        Thread.OnCommand(command, wParam, lParam);
        return;
    }
    if (!Queue.PostHookCommand(command, wParam, lParam)) DiscardHookCommand(command, lParam);
}
