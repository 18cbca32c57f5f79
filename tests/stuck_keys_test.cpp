#include "engine/core/key_input.h"
#include "engine/core/panel.h"
#include "qbddll/core/hook_client.h"
#include "qbddll/core/hook_thread.h"

#include "tests/fake_hook_system.h"
#include "tests/fake_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Long random sessions of a user at the keyboard while panels change and
// translation goes on and off, each change reaching the hook thread some
// events after the main thread made it: whatever happens, the keys the system holds
// down are exactly those its held slots need, the release of a key lets go of
// what its press put down, the system leaves no key of its own down once it
// lets go of its keys, and it never lets go of a key it did not press.
namespace {

// Few keys, so that several are down at once and slots share outputs and
// modifiers; the modifiers themselves are among the inputs and the outputs.
const int UserKeys[] = {'A', 'B', 'C', 'D', 0x70, 0x71, VkLControl, VkLShift};
const int32_t TableInputs[] = {'A', 'B', 'C', 'D', 0x70, 0x71, VkLControl, VkLShift, 256, 257, 265, 0, 266, -3};
const int32_t TableOutputs[] = {'A', 'B', 'X', 'Y', VkLControl, VkLShift, VkLMenu, 0, 256};
const uint32_t FlagBits[] = {ModCtrl, ModShift, ModAlt, 0x08, ToggleFlag, HeldFlag, 0x80000000u};
const int32_t TabKeyChoices[] = {0x70, 0x71, 'D', VkLShift, 0, 300, -1};
const int32_t OnOffChoices[] = {0, 1, 1, 2, -1};
// A press and its release may differ in these bits, as when another program
// injects one of them.
const uint32_t DeviceBits[] = {0, 0, 0x10, 0x10, 0x01};
struct DeviceFilter {
    uint32_t Mask, Value;
};
const DeviceFilter FilterChoices[] = {{0, 0}, {0, 0}, {0x10, 0x10}, {0x10, 0}};
WindowHandle const CaptureWindow = reinterpret_cast<WindowHandle>(0x4B);
// Panel toggle buttons latch keys of their own, which translation never uses.
const int ToggleKeys[] = {'T', 0x7B};

template <typename T, size_t N>
constexpr size_t CountOf(const T (&)[N])
{
    return N;
}

enum ActionKind {
    ActKeyDown,  // a press, or an auto-repeat of a key already down
    ActKeyUp,
    ActMarked,   // an event this system injected, coming back
    ActReload,
    ActSwitch,
    ActReleaseHeld,
    ActTabKeys,
    ActFilter,
    ActCapture,
    ActToggleTap,  // a tap on a panel toggle button
    ActReleaseToggles,
    ActDeliver,  // the hook thread takes the oldest change waiting for it
};

struct ActionWeight {
    ActionKind Kind;
    int Weight;
};
const ActionWeight ActionWeights[] = {
    {ActKeyDown, 30}, {ActKeyUp, 24}, {ActMarked, 4}, {ActReload, 5}, {ActSwitch, 6},
    {ActReleaseHeld, 2}, {ActTabKeys, 2}, {ActFilter, 4}, {ActCapture, 6}, {ActToggleTap, 4}, {ActReleaseToggles, 2},
    {ActDeliver, 30},
};

struct Action {
    ActionKind Kind;
    int Key = 0;
    uint32_t Flags = 0;
    int32_t Value = 0;
    std::vector<KeyTransEntry> Entries;
    int32_t TabKeys[TabletKeyCount] = {};
};

std::string Describe(const Action& action)
{
    std::string text = "action " + std::to_string(action.Kind) + " key " + std::to_string(action.Key) + " flags " +
                       std::to_string(action.Flags) + " value " + std::to_string(action.Value);
    for (const KeyTransEntry& e : action.Entries) {
        text += " [" + std::to_string(e.Input) + "->" + std::to_string(e.Output) + " " + std::to_string(e.Flags) + "]";
    }
    for (int32_t key : action.TabKeys) text += " " + std::to_string(key);
    return text;
}

class KeyboardSession {
public:
    explicit KeyboardSession(uint32_t seed) : Rng(seed)
    {
        Thread.Start(nullptr);
        Client.UseThread(true);
        Client.SetKeyOnOff(1);
        Queue.DeliverAll(Thread);
        Buttons.InputEnabled = 1;
        for (size_t i = 0; i < CountOf(ToggleKeys); ++i) {
            PanelButton& button = Buttons.Buttons[Buttons.AddButton("")];
            button.X = static_cast<int32_t>(i) * button.Width;
            button.Kind = BtnToggle;
            button.KeyCode = ToggleKeys[i];
        }
    }

    Action RandomAction()
    {
        Action action{PickKind()};
        switch (action.Kind) {
        case ActKeyDown:
        case ActKeyUp:
            action.Key = UserKeys[Pick(CountOf(UserKeys))];
            if (action.Kind == ActKeyUp && !UserHolds[action.Key]) action.Kind = ActKeyDown;
            action.Flags = DeviceBits[Pick(CountOf(DeviceBits))];
            break;
        case ActMarked:
            action.Key = UserKeys[Pick(CountOf(UserKeys))];
            action.Flags = Pick(2) ? LowLevelKeyUp : 0;
            break;
        case ActReload:
            action.Entries.resize(Pick(12));
            for (KeyTransEntry& entry : action.Entries) entry = RandomEntry();
            break;
        case ActSwitch:
            action.Value = OnOffChoices[Pick(CountOf(OnOffChoices))];
            break;
        case ActTabKeys:
            for (int32_t& key : action.TabKeys) key = TabKeyChoices[Pick(CountOf(TabKeyChoices))];
            break;
        case ActFilter:
            action.Value = static_cast<int32_t>(Pick(CountOf(FilterChoices)));
            break;
        case ActCapture:
            action.Value = Pick(4) != 0 ? 1 : 0;  // mostly armed, sometimes cancelled
            break;
        case ActToggleTap:
            action.Value = static_cast<int32_t>(Pick(CountOf(ToggleKeys)));
            break;
        case ActReleaseHeld:
        case ActReleaseToggles:
        case ActDeliver:
            break;
        }
        return action;
    }

    void Apply(const Action& action)
    {
        SentBefore = Os.Sent.size();
        LastResult = 0;
        Delivered = action.Kind == ActDeliver && !Queue.Pending.empty() ? Queue.Pending.front() : NoCommand;
        if ((LetsGoOfItsKeys(action) || action.Kind == ActReleaseToggles) && !Os.KeysLeftDown().empty()) {
            ++LetGoWithKeysDown;
        }
        if (action.Kind == ActKeyUp && HoldsOutput(action.Key)) CountReleaseOfHeldSlot(action);
        switch (action.Kind) {
        case ActKeyDown:
        case ActKeyUp:
            UserKey(action);
            break;
        case ActMarked: {
            uint32_t vk = static_cast<uint32_t>(action.Key);
            LowLevelKeyEvent event{0, 0x100, 0, vk, action.Flags | 0x10, SelfInputMarker};
            LastResult = Hooked(event);
            break;
        }
        case ActReload:
            Client.SetKeyTrans(action.Entries.data(), static_cast<int32_t>(action.Entries.size()));
            break;
        case ActSwitch:
            Client.SetKeyOnOff(action.Value);
            break;
        case ActReleaseHeld:
            Client.ReleaseHeldKeys();
            break;
        case ActTabKeys:
            Client.SetTabKey(action.TabKeys);
            break;
        case ActFilter: {
            const DeviceFilter& filter = FilterChoices[action.Value];
            Client.SetKeyDevMask(filter.Mask, filter.Value);
            break;
        }
        case ActCapture:
            Client.SetKeyInWnd(action.Value ? CaptureWindow : nullptr);
            break;
        case ActDeliver:
            Queue.DeliverOne(Thread);
            break;
        case ActToggleTap: {
            const PanelButton& button = Buttons.Buttons[action.Value];
            Buttons.PenDown(button.X + 1, button.Y + 1);
            Buttons.PenUp();
            break;
        }
        case ActReleaseToggles:
            Buttons.ReleaseToggles();
            break;
        }
    }

    // Only the hook thread changes its state: a change lets go when it arrives.
    bool LetsGoOfItsKeys(const Action& action) const
    {
        if (action.Kind != ActDeliver) return false;
        return Delivered.Id == HookCmdKeyTrans || Delivered.Id == HookCmdReleaseKeys ||
               (Delivered.Id == HookCmdKeyOnOff && static_cast<int32_t>(Delivered.WParam) == 0);
    }

    static bool IsToggleKey(int key)
    {
        for (int toggle : ToggleKeys) {
            if (key == toggle) return true;
        }
        return false;
    }

    // A slot that is no toggle holds its output while its key is down; a
    // toggle latches across releases.
    bool HoldsOutput(int slot) const
    {
        uint32_t flags = Core.Table.KeyFlag[slot];
        return (flags & HeldFlag) != 0 && (flags & ToggleFlag) == 0;
    }

    // The keys the held slots need down: each one's output, and the modifiers
    // of those that are no toggle.
    std::vector<int> KeysHeldSlotsNeed() const
    {
        bool needed[KeySlotCount] = {};
        for (int slot = 0; slot < KeySlotCount; ++slot) {
            uint32_t flags = Core.Table.KeyFlag[slot];
            if ((flags & HeldFlag) == 0) continue;
            needed[Core.Table.OutKey[slot]] = true;
            if (flags & ToggleFlag) continue;
            if (flags & ModCtrl) needed[VkLControl] = true;
            if (flags & ModShift) needed[VkLShift] = true;
            if (flags & ModAlt) needed[VkLMenu] = true;
        }
        std::vector<int> keys;
        for (int vk = 0; vk < KeySlotCount; ++vk) {
            if (needed[vk]) keys.push_back(vk);
        }
        return keys;
    }

    std::vector<int> TranslationKeysDown() const
    {
        std::vector<int> keys;
        for (int key : Os.KeysLeftDown()) {
            if (!IsToggleKey(key)) keys.push_back(key);
        }
        return keys;
    }

    static std::string KeyList(const std::vector<int>& keys)
    {
        std::string text;
        for (int key : keys) text += " " + std::to_string(key);
        return text;
    }

    // Empty when all is well, else what went wrong.
    std::string Violation(const Action& action) const
    {
        if (!Os.UnmatchedReleases.empty()) {
            return "released a key it had not pressed: " + std::to_string(Os.UnmatchedReleases[0]);
        }
        if (TranslationKeysDown() != KeysHeldSlotsNeed()) {
            return "keys down:" + KeyList(TranslationKeysDown()) + ", held slots need:" + KeyList(KeysHeldSlotsNeed());
        }
        if (action.Kind == ActKeyUp && HoldsOutput(action.Key)) {
            return "the release of key " + std::to_string(action.Key) + " left its slot held";
        }
        for (size_t i = SentBefore; i < Os.Sent.size(); ++i) {
            size_t count = Os.Sent[i].size();
            if (count == 0 || count > 4) return "sequence of " + std::to_string(count) + " events";
        }
        if (LetsGoOfItsKeys(action)) {
            for (int key : Os.KeysLeftDown()) {
                if (!IsToggleKey(key)) return "key left down: " + std::to_string(key);
            }
        }
        if (action.Kind == ActReleaseToggles) {
            for (int key : ToggleKeys) {
                if (Os.KeyDown[key]) return "toggle key left down: " + std::to_string(key);
            }
        }
        if (action.Kind == ActMarked && (LastResult != Os.NextHookResult || Os.Sent.size() != SentBefore)) {
            return "a marked event was translated";
        }
        return "";
    }

    FakePlatform Os;
    FakeHookSystem System{Os};
    FakeHookQueue Queue;
    HookThread Thread{Os, System};
    HookClient Client{Thread, Queue};
    const KeyTranslation& Core = Thread.Translation;
    Panel Buttons{Os};
    int LetGoWithKeysDown = 0;
    // Releases of a held slot's key that the device filter rejects or an armed
    // capture takes.
    int FilteredReleasesOfHeldSlots = 0;
    int CapturedReleasesOfHeldSlots = 0;

private:
    size_t Pick(size_t count) { return Rng() % count; }

    ActionKind PickKind()
    {
        int total = 0;
        for (const ActionWeight& w : ActionWeights) total += w.Weight;
        int at = static_cast<int>(Pick(static_cast<size_t>(total)));
        for (const ActionWeight& w : ActionWeights) {
            if (at < w.Weight) return w.Kind;
            at -= w.Weight;
        }
        return ActKeyDown;
    }

    KeyTransEntry RandomEntry()
    {
        uint32_t flags = 0;
        for (uint32_t bit : FlagBits) {
            if (Pick(4) == 0) flags |= bit;
        }
        return KeyTransEntry{TableInputs[Pick(CountOf(TableInputs))], TableOutputs[Pick(CountOf(TableOutputs))],
                             static_cast<int32_t>(flags)};
    }

    void CountReleaseOfHeldSlot(const Action& action)
    {
        if (Core.KeyInWnd != nullptr) {
            ++CapturedReleasesOfHeldSlots;
        } else if (((action.Flags | LowLevelKeyUp) & Core.DevMask) != Core.DevValue) {
            ++FilteredReleasesOfHeldSlots;
        }
    }

    // The thread hears of a key only while its keyboard hook is in.
    intptr_t Hooked(const LowLevelKeyEvent& event)
    {
        return System.IsInstalled(LowLevelHook::Keyboard) ? Thread.OnKeyEvent(event) : Os.NextHookResult;
    }

    // The user's finger is on the key whether or not the event passes; the
    // system's state of the key changes only when it does.
    void UserKey(const Action& action)
    {
        bool down = action.Kind == ActKeyDown;
        LowLevelKeyEvent event{0, down ? 0x100u : 0x101u, 0, static_cast<uint32_t>(action.Key),
                               action.Flags | (down ? 0 : LowLevelKeyUp), 0};
        LastResult = Hooked(event);
        UserHolds[action.Key] = down;
        if (LastResult != 1) Os.SetPhysicalKey(action.Key, down);
    }

    static constexpr FakeHookQueue::Command NoCommand{0, 0, 0};

    std::mt19937 Rng;
    FakeHookQueue::Command Delivered = NoCommand;
    bool UserHolds[256] = {};
    size_t SentBefore = 0;
    intptr_t LastResult = 0;
};

TEST(StuckKeysTest, RandomSessionsLeaveNoKeyDownAndReleaseOnlyWhatTheyPressed)
{
    for (uint32_t seed : {1u, 2u, 3u, 42u, 1234u, 99991u}) {
        KeyboardSession session(seed);
        for (int step = 0; step < 20000; ++step) {
            Action action = session.RandomAction();
            session.Apply(action);
            std::string violation = session.Violation(action);
            ASSERT_EQ(violation, "") << "seed " << seed << " step " << step << ": " << Describe(action);
        }
        // The checks only mean something when keys were down as the system let
        // go, and when held slots' keys came up through the filter and a capture.
        EXPECT_GT(session.LetGoWithKeysDown, 50) << "seed " << seed;
        EXPECT_GT(session.FilteredReleasesOfHeldSlots, 5) << "seed " << seed;
        EXPECT_GT(session.CapturedReleasesOfHeldSlots, 5) << "seed " << seed;
    }
}

}  // namespace
