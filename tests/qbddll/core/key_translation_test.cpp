/*
 * Drives the key translation core with made-up hook events and checks what it swallows, passes on,
 * injects and posts. The fixture joins a core to a fake platform: a test loads a table, sends
 * presses and releases, then reads the injected batches as text such as "Ctrl down, B down".
 * Reading moves a cursor forward, so each check sees only batches sent since the last one, and the
 * order of the checks matters. Held keys, latched toggles and an armed capture live in the core
 * between events, and many tests depend on that state. Tear-down compares the platform's call
 * counts with the recorded batches.
 */
#include "qbddll/core/key_translation.h"

#include "engine/core/key_input.h"
#include "engine/core/window_messages.h"

#include "tests/extended_keys.h"
#include "tests/fake_platform.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int KeyA = 'A';
constexpr int KeyB = 'B';
constexpr int KeyC = 'C';
constexpr int KeyD = 'D';
constexpr int KeyF1 = 0x70;
constexpr int KeyF10 = 0x79;

// An arbitrary non-null value. The tests only hand it to the core and compare it with what comes
// back.
WindowHandle const CaptureWindow = reinterpret_cast<WindowHandle>(0x1234);

// The three modifiers are tested first because the expected texts name them. Codes other than
// those and the letters A to Z come out in hex, so 0x70 becomes "0x70".
std::string KeyLabel(int vk)
{
    if (vk == VkLControl) return "Ctrl";
    if (vk == VkLShift) return "Shift";
    if (vk == VkLMenu) return "Alt";
    if (vk >= 'A' && vk <= 'Z') return std::string(1, static_cast<char>(vk));
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02x", static_cast<unsigned>(vk));
    return hex;
}

// Os is declared before Core because Core is constructed with it and has to be destroyed first.
// GoogleTest builds a new fixture for each test, so no state crosses between tests.
class KeyTranslationTest : public ::testing::Test {
protected:
    void SetUp() override { Core.SetKeyOnOff(1); }

    void TearDown() override
    {
        // One injection per sequence, one scan-code lookup per injected event.
        int events = 0;
        for (const std::vector<KeyInput>& batch : Os.Sent) events += static_cast<int>(batch.size());
        // This compares totals for the whole test, so a test must not clear Os.Sent. TakeInjected
        // moves an index instead of emptying the list.
        EXPECT_EQ(Os.SendInputCalls, static_cast<int>(Os.Sent.size()));
        EXPECT_EQ(Os.MapVirtualKeyCalls, events);
    }

    void Load(const std::vector<KeyTransEntry>& entries)
    {
        Core.LoadKeyTrans(entries.data(), static_cast<int32_t>(entries.size()));
    }

    // A release differs from a press in both the message and the LowLevelKeyUp flag. extraFlags is
    // merged in for tests that need device bits, so Release(KeyA, 0x10) carries LowLevelKeyUp |
    // 0x10.
    static LowLevelKeyEvent Event(int vk, bool release, uint32_t extraFlags = 0)
    {
        return LowLevelKeyEvent{0, release ? 0x101u : 0x100u, 0x7F00, static_cast<uint32_t>(vk),
                                (release ? LowLevelKeyUp : 0) | extraFlags, 0};
    }
    intptr_t Press(int vk, uint32_t extraFlags = 0) { return Core.TranslateKeyEvent(Event(vk, false, extraFlags)); }
    intptr_t Release(int vk, uint32_t extraFlags = 0) { return Core.TranslateKeyEvent(Event(vk, true, extraFlags)); }

    // The sequences injected since the last call, as "Ctrl down, B down"; each
    // event must be a well-formed keyboard record carrying the marker.
    std::vector<std::string> TakeInjected()
    {
        std::vector<std::string> sequences;
        for (; Taken < Os.Sent.size(); ++Taken) {
            std::string text;
            for (const KeyInput& input : Os.Sent[Taken]) {
                EXPECT_EQ(input.Type, InputKeyboard);
                EXPECT_EQ(input.ScanCode, FakePlatform::ScanCodeOf(input.VirtualKey));
                // With the release bit masked off, what remains must equal the extended flag or
                // zero, so a stray flag fails as well as a missing one.
                EXPECT_EQ(input.Flags & ~KeyEventKeyUp, ExpectedExtendedFlag(input.VirtualKey)) << input.Flags;
                EXPECT_EQ(input.Time, 0u);
                EXPECT_EQ(input.ExtraInfo, SelfInputMarker);
                if (!text.empty()) text += ", ";
                text += KeyLabel(input.VirtualKey) + (input.Flags & KeyEventKeyUp ? " up" : " down");
            }
            sequences.push_back(text);
        }
        return sequences;
    }

    // A key missing its release shows up in the first list, and one released too often in the
    // second. Both have to be empty for presses and releases to balance.
    void ExpectNoKeyLeftDown()
    {
        EXPECT_TRUE(Os.KeysLeftDown().empty());
        EXPECT_TRUE(Os.UnmatchedReleases.empty());
    }

    // The argument is evaluated before the body runs, so the event has already been handled here.
    // Batches left unread from earlier steps would also fail this check, so take them first.
    void ExpectPasses(intptr_t result)
    {
        EXPECT_EQ(result, Os.NextHookResult);
        EXPECT_TRUE(TakeInjected().empty());
    }

    FakePlatform Os;
    KeyTranslation Core{Os};
    size_t Taken = 0;
};

using Injected = std::vector<std::string>;
// An empty list means no batch was sent at all, which is different from one batch without events.
const Injected Nothing;

// One input event on the slot A -> B and what must come of it.
struct Step {
    bool Release;
    bool Swallowed;
    Injected Expected;
};
// These are values for Step::Release, which is why Down is false.
constexpr bool Down = false;
constexpr bool Up = true;

struct SequenceCase {
    const char* Name;
    int Output;
    uint32_t Flags;
    std::vector<Step> Steps;
};

TEST_F(KeyTranslationTest, EachSlotKindInjectsItsSequences)
{
    const SequenceCase cases[] = {
        {"ctrl+shift, press, auto-repeat, release", KeyB, ModCtrl | ModShift,
         {{Down, true, {"Ctrl down, Shift down, B down"}},
          {Down, true, {"B down"}},
          {Down, true, {"B down"}},
          {Up, true, {"B up, Shift up, Ctrl up"}},
          {Down, true, {"Ctrl down, Shift down, B down"}},
          {Up, true, {"B up, Shift up, Ctrl up"}}}},
        {"all three modifiers", KeyB, ModCtrl | ModShift | ModAlt,
         {{Down, true, {"Ctrl down, Shift down, Alt down, B down"}}, {Up, true, {"B up, Alt up, Shift up, Ctrl up"}}}},
        {"ctrl alone", KeyB, ModCtrl, {{Down, true, {"Ctrl down, B down"}}, {Up, true, {"B up, Ctrl up"}}}},
        {"shift alone", KeyB, ModShift, {{Down, true, {"Shift down, B down"}}, {Up, true, {"B up, Shift up"}}}},
        {"alt alone", KeyB, ModAlt, {{Down, true, {"Alt down, B down"}}, {Up, true, {"B up, Alt up"}}}},
        {"shift+alt", KeyB, ModShift | ModAlt,
         {{Down, true, {"Shift down, Alt down, B down"}}, {Up, true, {"B up, Alt up, Shift up"}}}},
        {"plain", KeyB, 0, {{Down, true, {"B down"}}, {Down, true, {"B down"}}, {Up, true, {"B up"}}}},
        {"meaningless bits are only carried", KeyB, 0x08 | 0x80000000u,
         {{Down, true, {"B down"}}, {Up, true, {"B up"}}}},
        {"own key with ctrl", KeyA, ModCtrl, {{Down, true, {"Ctrl down, A down"}}, {Up, true, {"A up, Ctrl up"}}}},
        {"toggle latches on release", KeyB, ToggleFlag,
         {{Down, true, Nothing},
          {Down, true, Nothing},
          {Up, true, {"B down"}},
          {Down, true, Nothing},
          {Up, true, {"B up"}},
          {Down, true, Nothing},
          {Up, true, {"B down"}}}},
        {"toggle never sends modifiers", KeyB, ToggleFlag | ModCtrl | ModShift | ModAlt,
         {{Down, true, Nothing}, {Up, true, {"B down"}}, {Down, true, Nothing}, {Up, true, {"B up"}}}},
        {"toggle on its own key", KeyA, ToggleFlag, {{Down, true, Nothing}, {Up, true, {"A down"}}}},
        {"toggle release without a press latches", KeyB, ToggleFlag, {{Up, true, {"B down"}}}},
        // Nothing is down, so nothing is let go, and the release reaches the
        // application in case its press did.
        {"release of a slot that is not held passes", KeyB, ModCtrl | ModShift,
         {{Up, false, Nothing},
          {Down, true, {"Ctrl down, Shift down, B down"}},
          {Up, true, {"B up, Shift up, Ctrl up"}}}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case loads its own single slot on A. The flags are kept unsigned in the table so
        // that 0x80000000 can be written, and are cast to the signed field here.
        Load({{KeyA, c.Output, static_cast<int32_t>(c.Flags)}});
        for (size_t i = 0; i < c.Steps.size(); ++i) {
            const Step& step = c.Steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            int passedBefore = Os.CallNextHookCalls;
            intptr_t result = step.Release ? Release(KeyA) : Press(KeyA);
            EXPECT_EQ(result, step.Swallowed ? 1 : Os.NextHookResult);
            EXPECT_EQ(Os.CallNextHookCalls - passedBefore, step.Swallowed ? 0 : 1);
            EXPECT_EQ(TakeInjected(), step.Expected);
        }
        // Some cases end with a toggle latched, for example the one whose last step is "B down".
        // Letting go here gives the balance check a fair start and the next case a clean one.
        Core.ReleaseHeldKeys();
        TakeInjected();
        ExpectNoKeyLeftDown();
    }
}

// Each output key goes out as the keyboard sends it: the extended flag on
// exactly the keys with the E0 prefix, never on the modifiers.
TEST_F(KeyTranslationTest, OnlyKeysWithTheE0PrefixCarryTheExtendedFlag)
{
    for (int output = 1; output <= 255; ++output) {
        SCOPED_TRACE(testing::Message() << "output 0x" << std::hex << output);
        // A exercises the output with modifiers around it, C the same output as a toggle, so both
        // ways of sending a key are covered for each code.
        Load({{KeyA, output, ModCtrl | ModShift | ModAlt}, {KeyC, output, ToggleFlag}});
        size_t before = Os.Sent.size();
        Press(KeyA);
        Release(KeyA);
        // A toggle needs no press before it: the first release sends the key down and the second
        // sends it up. With the press and release of A that makes four batches.
        Release(KeyC);
        Release(KeyC);
        ASSERT_EQ(Os.Sent.size() - before, 4u);
        for (size_t batch = before; batch < Os.Sent.size(); ++batch) {
            for (const KeyInput& event : Os.Sent[batch]) {
                EXPECT_EQ(event.Flags & ~KeyEventKeyUp, ExpectedExtendedFlag(event.VirtualKey)) << event.VirtualKey;
            }
        }
    }
    // Reading the 255 * 4 = 1020 batches also runs the record checks for scan code, time and
    // marker on each event.
    TakeInjected();
}

TEST_F(KeyTranslationTest, EmptyTablesPassEveryKey)
{
    auto expectAllPass = [this] {
        for (int vk = 0; vk < 256; ++vk) {
            ExpectPasses(Press(vk));
            ExpectPasses(Release(vk));
        }
    };
    expectAllPass();  // never loaded
    Load({{KeyA, KeyB, 0}});
    // A null table with count 0 has to remove the slot loaded just before, not leave it active.
    Core.LoadKeyTrans(nullptr, 0);
    expectAllPass();
    Load({{KeyA, KeyB, 0}});
    KeyTransEntry unused{KeyA, KeyB, 0};
    // A negative count also empties the table. The pointer is valid and the entry usable, so a
    // core that read it would translate A and fail.
    Core.LoadKeyTrans(&unused, -1);
    expectAllPass();
    // Three rounds of 256 keys with a press and a release each make 1536 events, and each must
    // reach the next hook once.
    EXPECT_EQ(Os.CallNextHookCalls, 3 * 2 * 256);
}

TEST_F(KeyTranslationTest, PassedEventsGoToTheNextHookUnchanged)
{
    Load({{KeyA, KeyB, 0}});
    // C has no slot, so this event passes. Its code, message and lParam must arrive intact, and
    // the -7 must come back as the result.
    LowLevelKeyEvent event{0, 0x104, static_cast<intptr_t>(0x12345678), KeyC, 0x20, 0};
    Os.NextHookResult = -7;
    EXPECT_EQ(Core.TranslateKeyEvent(event), -7);
    EXPECT_EQ(Os.NextHookArgs.Code, 0);
    EXPECT_EQ(Os.NextHookArgs.WParam, 0x104u);
    EXPECT_EQ(Os.NextHookArgs.LParam, 0x12345678);
}

TEST_F(KeyTranslationTest, KeysMappedToThemselvesActOnlyWithAModifierOrToggle)
{
    // Bits 0x08 and 0x80000000 are neither a modifier nor the toggle, so A, B and C would only
    // send themselves and stay inactive. D adds Ctrl and therefore acts.
    Load({{KeyA, KeyA, 0}, {KeyB, KeyB, 0x08}, {KeyC, KeyC, static_cast<int32_t>(0x80000000u)}, {KeyD, KeyD, ModCtrl}});
    for (int vk : {KeyA, KeyB, KeyC}) {
        SCOPED_TRACE(KeyLabel(vk));
        ExpectPasses(Press(vk));
        ExpectPasses(Release(vk));
    }
    EXPECT_EQ(Press(KeyD), 1);
    EXPECT_EQ(TakeInjected(), Injected{"Ctrl down, D down"});
}

TEST_F(KeyTranslationTest, FirstAndLastKeyCodesAreTranslatedAndLetGo)
{
    // 1 and 0xFF are the ends of the usable range. A loop that stopped one short would miss
    // translating or releasing one of them.
    Load({{1, KeyB, ModShift}, {0xFF, KeyC, ModAlt}});
    EXPECT_EQ(Press(1), 1);
    EXPECT_EQ(Release(1), 1);
    EXPECT_EQ(Press(0xFF), 1);
    EXPECT_EQ(Release(0xFF), 1);
    EXPECT_EQ(TakeInjected(), (Injected{"Shift down, B down", "B up, Shift up", "Alt down, C down", "C up, Alt up"}));
    ExpectNoKeyLeftDown();
}

TEST_F(KeyTranslationTest, InvalidEntriesAreDroppedAtLoad)
{
    // Trigger code 256 + i stands for the button at index i, so 256 to 259 resolve to 0, 300, -1
    // and 256, none of them a usable key. Index 4 holds F1, yet code 260 used as an output is
    // still rejected.
    const int32_t tabKeys[TabletKeyCount] = {0, 300, -1, 256, KeyF1, 0, 0, 0, 0, 0};
    Core.SetTabKey(tabKeys);
    Load({{0, KeyB, 0},
          {-1, KeyB, 0},
          {266, KeyB, 0},
          {1000, KeyB, 0},
          {KeyA, 0, ModCtrl},
          {KeyA, 256, 0},
          {KeyA, -5, 0},
          {256, KeyB, 0},  // tablet button 1 has no key
          {257, KeyB, 0},  // 300
          {258, KeyB, 0},  // -1
          {259, KeyB, 0},  // 256
          {KeyC, 260, 0}}); // outputs are never tablet buttons
    for (int vk = 0; vk < 256; ++vk) {
        ExpectPasses(Press(vk));
        ExpectPasses(Release(vk));
    }
}

TEST_F(KeyTranslationTest, LaterEntryForTheSameKeyWins)
{
    // A dropped entry replaces nothing.
    Load({{KeyA, KeyB, ModCtrl}, {KeyA, KeyC, 0}, {KeyA, 0, 0}, {KeyA, 256, ModAlt}, {KeyD, KeyB, ModShift},
          {KeyD, KeyD, 0}});
    Press(KeyA);
    Release(KeyA);
    EXPECT_EQ(TakeInjected(), (Injected{"C down", "C up"}));
    // D's second entry maps the key to itself without flags. It is valid, so it replaces the Shift
    // entry and leaves D inactive, whereas a dropped entry would have left the first one working.
    ExpectPasses(Press(KeyD));
}

TEST_F(KeyTranslationTest, FlagWordIsKeptButCannotClaimAHeldKey)
{
    Load({{KeyA, KeyB, static_cast<int32_t>(0x80000008u | HeldFlag | ModCtrl)}});
    EXPECT_EQ(Core.Table.KeyFlag[KeyA], 0x80000008u | ModCtrl);
    // If HeldFlag had survived the load, this call would release B and Ctrl although no press had
    // put them down.
    Core.ReleaseHeldKeys();
    EXPECT_TRUE(TakeInjected().empty());
    Press(KeyA);
    EXPECT_EQ(TakeInjected(), Injected{"Ctrl down, B down"});
}

TEST_F(KeyTranslationTest, TabletButtonsAreResolvedAtLoadOnly)
{
    // The first and last buttons are used, so the code TabletKeyFirst + 9 must find index 9, which
    // is F10.
    int32_t tabKeys[TabletKeyCount] = {KeyF1, 0, 0, 0, 0, 0, 0, 0, 0, KeyF10};
    Core.SetTabKey(tabKeys);
    Load({{TabletKeyFirst, KeyB, ModCtrl}, {TabletKeyFirst + 9, KeyC, 0}});
    EXPECT_EQ(Press(KeyF1), 1);
    EXPECT_EQ(Press(KeyF10), 1);
    EXPECT_EQ(TakeInjected(), (Injected{"Ctrl down, B down", "C down"}));
    Release(KeyF1);
    Release(KeyF10);
    TakeInjected();

    // New keys change nothing until the next load.
    tabKeys[0] = KeyD;
    Core.SetTabKey(tabKeys);
    EXPECT_EQ(Core.TabKey[0], KeyD);
    ExpectPasses(Press(KeyD));
    ExpectPasses(Release(KeyD));
    EXPECT_EQ(Press(KeyF1), 1);
    EXPECT_EQ(TakeInjected(), Injected{"Ctrl down, B down"});

    // F1 is still held from the press above. The load has to let its output go before the button
    // moves to D, or B and Ctrl would have no slot left to release them.
    Load({{TabletKeyFirst, KeyB, ModCtrl}});
    EXPECT_EQ(TakeInjected(), Injected{"B up, Ctrl up"});
    ExpectPasses(Release(KeyF1));
    EXPECT_EQ(Press(KeyD), 1);
    EXPECT_EQ(TakeInjected(), Injected{"Ctrl down, B down"});
}

TEST_F(KeyTranslationTest, ReloadReleasesEveryHeldSlotInKeyOrder)
{
    constexpr int LastKey = 0xFF;
    // The slots are loaded and pressed in other orders than the one expected at release, which
    // goes by trigger code: A (0x41), C (0x43), then 0xFF. A is a toggle, so its Alt bit adds no
    // "Alt up".
    Load({{LastKey, 'E', 0}, {KeyC, KeyD, ModCtrl | ModShift}, {KeyA, KeyB, ToggleFlag | ModAlt}});
    Press(KeyC);
    Press(LastKey);
    Press(KeyA);
    Release(KeyA);
    TakeInjected();
    Load({{KeyC, KeyD, ModCtrl | ModShift}});
    EXPECT_EQ(TakeInjected(), (Injected{"B up", "D up, Shift up, Ctrl up", "E up"}));
    ExpectPasses(Release(LastKey));
    // The key still down under the user's finger comes up without a second release.
    ExpectPasses(Release(KeyC));
    ExpectNoKeyLeftDown();
}

TEST_F(KeyTranslationTest, SwitchingOffReleasesAndSwitchingOnPressesNothing)
{
    Load({{KeyA, KeyB, ToggleFlag}, {KeyC, KeyD, ModAlt}});
    Press(KeyA);
    Release(KeyA);
    Press(KeyC);
    TakeInjected();

    // Any non-zero value means on, so going from 1 to 2 is no change of state and must not release
    // what is held.
    Core.SetKeyOnOff(2);  // on while on
    EXPECT_TRUE(TakeInjected().empty());
    Core.SetKeyOnOff(0);
    EXPECT_EQ(TakeInjected(), (Injected{"B up", "D up, Alt up"}));
    EXPECT_EQ(Core.KeyOn, 0);
    ExpectNoKeyLeftDown();
    ExpectPasses(Press(KeyA));
    ExpectPasses(Release(KeyA));
    ExpectPasses(Release(KeyC));

    Core.SetKeyOnOff(0);  // off while off
    Core.SetKeyOnOff(-1);
    EXPECT_EQ(Core.KeyOn, -1);
    EXPECT_TRUE(TakeInjected().empty());
    // B was latched before the switch-off. Had the latch survived, the next release of A would
    // send "B up"; it sends "B down" because the slot starts afresh.
    Press(KeyA);
    EXPECT_TRUE(TakeInjected().empty());
    Release(KeyA);
    EXPECT_EQ(TakeInjected(), Injected{"B down"});
}

TEST_F(KeyTranslationTest, SlotsSharingAKeyLetItGoWithTheLastOfThem)
{
    // A tablet button held as Ctrl while another one sends Ctrl+Z.
    Load({{KeyA, VkLControl, 0}, {KeyC, 'Z', ModCtrl}, {KeyD, 'Z', 0}, {KeyB, VkLControl, ModCtrl}});
    Press(KeyA);
    Press(KeyC);
    // A still holds Ctrl, so only Z goes up. The press of C did send Ctrl again: presses are
    // repeated for a shared key, but its release waits for the last holder.
    Release(KeyC);
    EXPECT_EQ(TakeInjected(), (Injected{"Ctrl down", "Ctrl down, Z down", "Z up"}));
    Press(KeyC);
    Press(KeyD);
    Release(KeyC);  // Z stays down for D, Ctrl for A
    EXPECT_EQ(TakeInjected(), (Injected{"Ctrl down, Z down", "Z down"}));
    Release(KeyD);
    Release(KeyA);
    EXPECT_EQ(TakeInjected(), (Injected{"Z up", "Ctrl up"}));

    // Ctrl goes down twice within one batch, once as modifier and once as output, yet must come up
    // only once or the second release would be unmatched.
    Press(KeyB);  // its output is its own modifier
    Release(KeyB);
    EXPECT_EQ(TakeInjected(), (Injected{"Ctrl down, Ctrl down", "Ctrl up"}));

    Press(KeyA);
    Press(KeyC);
    // A and C both hold Ctrl here. Releasing slot by slot must still send its release exactly
    // once, which the check for unmatched releases confirms.
    Core.ReleaseHeldKeys();
    TakeInjected();
    ExpectNoKeyLeftDown();
}

TEST_F(KeyTranslationTest, HookCodesThatAreNoKeyActionPass)
{
    Load({{KeyA, KeyB, 0}});
    Core.SetKeyInWnd(CaptureWindow);
    // The capture is armed during these events and has to stay untouched, since none of these
    // codes reports a key action the core may use.
    for (int32_t code : {-1, INT_MIN, HookCodeNoRemove}) {
        SCOPED_TRACE(code);
        LowLevelKeyEvent event = Event(KeyA, false);
        event.Code = code;
        ExpectPasses(Core.TranslateKeyEvent(event));
        EXPECT_EQ(Os.NextHookArgs.Code, code);
    }
    EXPECT_TRUE(Os.PostedMessages.empty());
    Core.SetKeyInWnd(nullptr);
    // Other positive codes are handled like 0. The slot stays held after the first press, so the
    // later ones are auto-repeats and are swallowed too.
    for (int32_t code : {1, 2, 4}) {
        LowLevelKeyEvent press = Event(KeyA, false);
        press.Code = code;
        EXPECT_EQ(Core.TranslateKeyEvent(press), 1) << code;
    }
}

TEST_F(KeyTranslationTest, MarkedEventsPassEvenOnAnActiveSlotAndAnArmedCapture)
{
    Load({{KeyA, KeyB, ModCtrl}});
    Core.SetKeyInWnd(CaptureWindow);
    LowLevelKeyEvent marked = Event(KeyA, false, 0x10);
    marked.ExtraInfo = SelfInputMarker;
    ExpectPasses(Core.TranslateKeyEvent(marked));
    marked.Flags |= LowLevelKeyUp;
    ExpectPasses(Core.TranslateKeyEvent(marked));
    EXPECT_TRUE(Os.PostedMessages.empty());
    // A marked event must not use up the capture, or the core's own injected keys could be
    // reported in place of the user's next key.
    EXPECT_EQ(Core.KeyInWnd, CaptureWindow);

    LowLevelKeyEvent other = Event(KeyA, false);
    // One off the marker must not count as marked. The event goes to the capture, which posts one
    // message and swallows it.
    other.ExtraInfo = SelfInputMarker + 1;
    EXPECT_EQ(Core.TranslateKeyEvent(other), 1);
    EXPECT_EQ(Os.PostedMessages.size(), 1u);
}

struct CaptureCase {
    const char* Name;
    int32_t KeyOn;
    uint32_t DevMask;
    uint32_t VirtualKey;
    uint32_t Flags;
};

TEST_F(KeyTranslationTest, ArmedCaptureTakesExactlyTheNextEventWhateverTheState)
{
    // The cases show that the capture comes before the on/off switch, the filter and the table
    // range. The release of A finds its slot not held, so it injects nothing.
    const CaptureCase cases[] = {
        {"translation off", 0, 0, KeyA, 0},
        {"filter rejects", 1, 0x10, KeyA, 0},
        {"active slot, release", 1, 0, KeyA, LowLevelKeyUp | 0x21},
        {"key outside the table", 1, 0, 0x1FF, LowLevelKeyUp},
    };
    Load({{KeyA, KeyB, ModCtrl}});
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Os.PostedMessages.clear();
        Core.SetKeyOnOff(c.KeyOn);
        Core.SetKeyDevMask(c.DevMask, c.DevMask);
        Core.SetKeyInWnd(CaptureWindow);
        LowLevelKeyEvent event{0, 0x100, 0, c.VirtualKey, c.Flags, 0};
        EXPECT_EQ(Core.TranslateKeyEvent(event), 1);
        // The window receives the key code as wParam and the raw event flags as lParam, so it can
        // tell a release from a press by the flags.
        FakePlatform::Posted notice{CaptureWindow, MSG_KEY_CAPTURED, c.VirtualKey, static_cast<intptr_t>(c.Flags)};
        EXPECT_EQ(Os.PostedMessages, std::vector<FakePlatform::Posted>{notice});
        EXPECT_EQ(Core.KeyInWnd, nullptr);
        // The next event is handled as usual.
        ExpectPasses(Release(KeyC));
        EXPECT_EQ(Os.PostedMessages.size(), 1u);
    }
    // Only the release of C that follows each capture reaches the next hook, once in each of the
    // four cases. The captured events are swallowed.
    EXPECT_EQ(Os.CallNextHookCalls, 4);
    EXPECT_TRUE(TakeInjected().empty());
}

TEST_F(KeyTranslationTest, DisarmedCaptureTakesNothing)
{
    Core.SetKeyInWnd(CaptureWindow);
    Core.SetKeyInWnd(nullptr);
    ExpectPasses(Press(KeyA));
    EXPECT_TRUE(Os.PostedMessages.empty());
}

struct FilterCase {
    uint32_t Mask;
    uint32_t Value;
    uint32_t EventFlags;
    bool Translated;
};

TEST_F(KeyTranslationTest, DeviceFilterSelectsEventsByFlagBits)
{
    // An event is translated when its flags ANDed with Mask equal Value. With mask and value 0x10,
    // flags 0x11 give 0x10 and match, while 0x20 gives 0 and fails. Mask 0 with value 0 accepts
    // any flags.
    const FilterCase cases[] = {
        {0, 0, 0, true},
        {0, 0, 0x10, true},
        {0, 0, 0x31, true},
        {0x10, 0x10, 0x10, true},
        {0x10, 0x10, 0x11, true},
        {0x10, 0x10, 0, false},
        {0x10, 0x10, 0x20, false},
        {0x10, 0, 0, true},
        {0x10, 0, 0x01, true},
        {0x10, 0, 0x10, false},
        {0x80000000u, 0x80000000u, 0x80000010u, true},
        {0x80000000u, 0x80000000u, 0x10, false},
        // A value with bits outside the mask can never be met: nothing is translated.
        {0, 0x10, 0x10, false},
        {0x10, 0x30, 0x30, false},
    };
    Load({{KeyA, KeyB, 0}});
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Mask << " " << c.Value << " " << c.EventFlags);
        Core.SetKeyDevMask(c.Mask, c.Value);
        // The release bit is no device bit: the release is filtered like its press.
        intptr_t press = Press(KeyA, c.EventFlags);
        intptr_t release = Release(KeyA, c.EventFlags);
        if (c.Translated) {
            EXPECT_EQ(press, 1);
            EXPECT_EQ(release, 1);
            EXPECT_EQ(TakeInjected(), (Injected{"B down", "B up"}));
        } else {
            EXPECT_EQ(press, Os.NextHookResult);
            EXPECT_EQ(release, Os.NextHookResult);
            EXPECT_TRUE(TakeInjected().empty());
        }
    }
}

// Whatever the filter or an armed capture says about a release, what its press
// put down goes up; only a latched toggle stays down.
TEST_F(KeyTranslationTest, ReleaseOfAHeldKeyLetsGoPastTheFilterAndACapture)
{
    Load({{KeyA, KeyB, ModCtrl | ModShift}, {KeyC, KeyD, ToggleFlag}});
    Core.SetKeyDevMask(0x10, 0x10);
    const Injected pressAndRelease{"Ctrl down, Shift down, B down", "B up, Shift up, Ctrl up"};

    EXPECT_EQ(Press(KeyA, 0x10), 1);
    // The filter wants 0x10, which this release lacks, so a new press like this would pass. The
    // slot is held, however, and swallowing the release while letting go keeps B, Shift and Ctrl
    // from sticking.
    EXPECT_EQ(Release(KeyA), 1);  // without the bit of its press
    EXPECT_EQ(TakeInjected(), pressAndRelease);

    EXPECT_EQ(Press(KeyA, 0x10), 1);
    Core.SetKeyInWnd(CaptureWindow);
    // The release does two jobs here: it is reported to the window and it still lets go of what
    // the press put down.
    EXPECT_EQ(Release(KeyA, 0x10), 1);
    FakePlatform::Posted notice{CaptureWindow, MSG_KEY_CAPTURED, KeyA, static_cast<intptr_t>(LowLevelKeyUp | 0x10)};
    EXPECT_EQ(Os.PostedMessages, std::vector<FakePlatform::Posted>{notice});
    EXPECT_EQ(TakeInjected(), pressAndRelease);

    Press(KeyC, 0x10);
    Release(KeyC, 0x10);
    EXPECT_EQ(TakeInjected(), Injected{"D down"});
    // These events fail the filter. D is down only through the latch, which does not count as a
    // key held by a finger, so both pass and D stays down.
    ExpectPasses(Press(KeyC));
    ExpectPasses(Release(KeyC));
    Core.SetKeyInWnd(CaptureWindow);
    // The capture consumes this release, so the toggle does not flip. D goes up only with the next
    // accepted press and release.
    EXPECT_EQ(Release(KeyC, 0x10), 1);
    EXPECT_TRUE(TakeInjected().empty());
    Press(KeyC, 0x10);
    Release(KeyC, 0x10);
    EXPECT_EQ(TakeInjected(), Injected{"D up"});
    ExpectNoKeyLeftDown();
}

TEST_F(KeyTranslationTest, KeysOutsideTheTablePass)
{
    Load({{KeyA, KeyB, ModCtrl}, {0xFF, KeyB, 0}});
    // The codes are chosen so that cutting them to a byte would hit a slot: 0x141 and 0x80000041
    // end in 0x41, which is A, and 0x1FF ends in 0xFF. The whole unsigned value has to be
    // range-checked.
    for (uint32_t vk : {0x100u, 0x141u, 0x1FFu, 0xFFFFFFFFu, 0x80000041u}) {
        SCOPED_TRACE(vk);
        ExpectPasses(Core.TranslateKeyEvent(LowLevelKeyEvent{0, 0x100, 0, vk, 0, 0}));
        ExpectPasses(Core.TranslateKeyEvent(LowLevelKeyEvent{0, 0x101, 0, vk, LowLevelKeyUp, 0}));
    }
    ExpectPasses(Press(0));
}

TEST_F(KeyTranslationTest, SendTransKeyReportsTheInjectionAndIgnoresBadSlots)
{
    Load({{KeyA, KeyB, ModCtrl | ModShift}});
    // The return value counts injected events: Ctrl, Shift and B make 3 on the press and again on
    // the release. A slot outside 1 to 255 returns 0 and sends nothing.
    EXPECT_EQ(Core.SendTransKey(KeyA, true), 3u);
    EXPECT_EQ(Core.SendTransKey(KeyA, false), 3u);
    EXPECT_EQ(TakeInjected().size(), 2u);
    for (int slot : {0, -1, 256, 1000}) {
        EXPECT_EQ(Core.SendTransKey(slot, true), 0u) << slot;
        EXPECT_EQ(Core.SendTransKey(slot, false), 0u) << slot;
    }
    EXPECT_TRUE(TakeInjected().empty());
    ExpectNoKeyLeftDown();
}

TEST_F(KeyTranslationTest, KeyEventsAreWantedOnlyWhileSomeKeyCouldComeOutChanged)
{
    struct Case {
        const char* What;
        std::vector<KeyTransEntry> Table;
        int32_t On;
        bool Capture;
        int HeldSlot;  // 0: none
        bool Wanted;
    };
    // Wanted follows from any of three things: translation on with an active slot, an armed
    // capture, or an output still held. The last two count even with translation off.
    const Case cases[] = {
        {"an active slot", {{KeyA, KeyB, 0}}, 1, false, 0, true},
        {"a key with a modifier of its own", {{KeyA, KeyA, ModShift}}, 1, false, 0, true},
        {"translation off", {{KeyA, KeyB, 0}}, 0, false, 0, false},
        {"an empty table", {}, 1, false, 0, false},
        {"keys mapped to themselves", {{KeyA, KeyA, 0}, {KeyB, KeyB, 0}}, 1, false, 0, false},
        {"only invalid entries", {{KeyA, 0, 0}}, 1, false, 0, false},
        {"a capture armed", {}, 0, true, 0, true},
        {"an output held with translation off", {{KeyA, KeyB, 0}}, 0, false, KeyA, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Load(c.Table);
        Core.SetKeyOnOff(c.On);
        Core.SetKeyInWnd(c.Capture ? CaptureWindow : nullptr);
        // This has to follow SetKeyOnOff, because switching off releases held slots. Calling
        // SendTransKey directly puts the output down although TranslateKeyEvent would pass the key
        // while translation is off.
        if (c.HeldSlot != 0) Core.SendTransKey(c.HeldSlot, true);
        EXPECT_EQ(Core.WantsKeyEvents(), c.Wanted);
        // Lets go of the held output so that the next case starts with nothing down, since a held
        // slot alone would make events wanted.
        Core.ReleaseHeldKeys();
        TakeInjected();
    }
}

}  // namespace
