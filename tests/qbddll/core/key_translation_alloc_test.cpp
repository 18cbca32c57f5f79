// The keyboard hook runs for every key event of the desktop and must never
// allocate.
#include "qbddll/core/key_translation.h"

#include "engine/core/key_input.h"

#include "tests/allocation_count.h"
#include "tests/fake_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AllocationCount::Allocations;
using AllocationCount::Counting;

// Counts the core's platform calls and hands them to the fake, whose records
// are not the core's allocations.
class CountingPlatform : public KeyTranslationPlatform {
public:
    // The count goes up first, then the pause switches Counting off until the return value is
    // ready. The fake keeps each batch in Sent, and that growth must not be charged to the core.
    unsigned SendInput(const KeyInput* inputs, unsigned count) override
    {
        ++Calls.SendInput;
        Uncounted pause;
        return Fake.SendInput(inputs, count);
    }
    unsigned MapVirtualKeyToScanCode(unsigned virtualKey) override
    {
        // No pause is taken here, unlike in SendInput, so an allocation during this call would
        // count against the measured path. CallNextHookEx works the same way.
        ++Calls.MapVirtualKey;
        return Fake.MapVirtualKeyToScanCode(virtualKey);
    }
    intptr_t CallNextHookEx(int code, uintptr_t wParam, intptr_t lParam) override
    {
        ++Calls.CallNextHook;
        return Fake.CallNextHookEx(code, wParam, lParam);
    }
    bool PostWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) override
    {
        ++Calls.Post;
        Uncounted pause;
        return Fake.PostWindowMessage(window, message, wParam, lParam);
    }

    // Restores the earlier value instead of setting true, because the core also makes platform
    // calls during set-up, when Counting is false and must stay so.
    struct Uncounted {
        Uncounted() : Was(Counting) { Counting = false; }
        ~Uncounted() { Counting = Was; }
        bool Was;
    };

    // Copied after set-up and subtracted after the measured event, so the calls that set-up made
    // do not count.
    struct CallCounts {
        int SendInput = 0;
        int MapVirtualKey = 0;
        int CallNextHook = 0;
        int Post = 0;
    };

    FakePlatform Fake;
    CallCounts Calls;
};

constexpr int KeyA = 'A';
constexpr int KeyB = 'B';
constexpr int KeyC = 'C';
constexpr int KeyT = 'T';

LowLevelKeyEvent Press(int vk) { return LowLevelKeyEvent{0, 0x100, 0, static_cast<uint32_t>(vk), 0, 0}; }
LowLevelKeyEvent Release(int vk) { return LowLevelKeyEvent{0, 0x101, 0, static_cast<uint32_t>(vk), LowLevelKeyUp, 0}; }

void NoSetUp(KeyTranslation&) {}
void SwitchOff(KeyTranslation& core) { core.SetKeyOnOff(0); }
// Press and Release carry no 0x10 flag, so 0 & 0x10 gives 0 instead of the wanted 0x10 and the
// filter rejects them.
void Filter(KeyTranslation& core) { core.SetKeyDevMask(0x10, 0x10); }
void Arm(KeyTranslation& core) { core.SetKeyInWnd(reinterpret_cast<WindowHandle>(0x99)); }
void HoldA(KeyTranslation& core) { core.TranslateKeyEvent(Press(KeyA)); }
void HoldAThenFilter(KeyTranslation& core)
{
    HoldA(core);
    Filter(core);
}
void HoldAThenArm(KeyTranslation& core)
{
    HoldA(core);
    Arm(core);
}
// A toggle slot acts on the release, so this pair leaves B latched down and the next release of T
// lets it go.
void LatchT(KeyTranslation& core)
{
    core.TranslateKeyEvent(Press(KeyT));
    core.TranslateKeyEvent(Release(KeyT));
}
// Both slots put down Ctrl, Shift, Alt and B. Releasing C afterwards therefore injects nothing,
// since A still holds all four.
void HoldAAndC(KeyTranslation& core)
{
    core.TranslateKeyEvent(Press(KeyA));
    core.TranslateKeyEvent(Press(KeyC));
}

struct PathCase {
    const char* Name;
    void (*SetUp)(KeyTranslation&);
    LowLevelKeyEvent Event;
    intptr_t Result;  // 1 swallowed, 0 passed
    // Events in the one batch the measured call sends, 0 if it sends none. A first press with
    // three modifiers gives 3 + 1 = 4, an auto-repeat only the key itself, so 1.
    int Injected;
    int Posted;
};

constexpr uintptr_t Unmarked = 0;

TEST(KeyTranslationAllocationTest, NoPathAllocatesOrMakesMoreThanItsCalls)
{
    const PathCase cases[] = {
        {"negative hook code", NoSetUp, {-1, 0x100, 0, KeyA, 0, Unmarked}, 0, 0, 0},
        {"message not removed", NoSetUp, {HookCodeNoRemove, 0x100, 0, KeyA, 0, Unmarked}, 0, 0, 0},
        {"marked", NoSetUp, {0, 0x100, 0, KeyA, 0, SelfInputMarker}, 0, 0, 0},
        {"capture", Arm, Press(KeyA), 1, 0, 1},
        {"translation off", SwitchOff, Press(KeyA), 0, 0, 0},
        {"filtered", Filter, Press(KeyA), 0, 0, 0},
        {"key outside the table", NoSetUp, Press(0x1FF), 0, 0, 0},
        {"inactive slot", NoSetUp, Press('Z'), 0, 0, 0},
        {"first press with three modifiers", NoSetUp, Press(KeyA), 1, 4, 0},
        {"auto-repeat", HoldA, Press(KeyA), 1, 1, 0},
        {"release with three modifiers", HoldA, Release(KeyA), 1, 4, 0},
        {"release the filter rejects", HoldAThenFilter, Release(KeyA), 1, 4, 0},
        {"release a capture takes", HoldAThenArm, Release(KeyA), 1, 4, 1},
        {"release of a slot not held", NoSetUp, Release(KeyA), 0, 0, 0},
        {"release of keys another slot holds", HoldAAndC, Release(KeyC), 1, 0, 0},
        {"toggle press", NoSetUp, Press(KeyT), 1, 0, 0},
        {"toggle latches", NoSetUp, Release(KeyT), 1, 1, 0},
        {"toggle lets go", LatchT, Release(KeyT), 1, 1, 0},
    };
    const KeyTransEntry entries[] = {{KeyA, KeyB, ModCtrl | ModShift | ModAlt},
                                     {KeyC, KeyB, ModCtrl | ModShift | ModAlt},
                                     {KeyT, KeyB, ToggleFlag | ModCtrl}};
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new platform and core for each case keep held keys, latches and an armed capture from
        // leaking into the next one.
        CountingPlatform os;
        os.Fake.NextHookResult = 0;
        KeyTranslation core(os);
        core.SetKeyOnOff(1);
        core.LoadKeyTrans(entries, 3);
        c.SetUp(core);
        CountingPlatform::CallCounts before = os.Calls;

        // Only the translation call may stand between switching Counting on and off. The
        // expectations and their messages can allocate, so the result is kept in a local and
        // checked afterwards.
        Allocations = 0;
        Counting = true;
        intptr_t result = core.TranslateKeyEvent(c.Event);
        Counting = false;

        EXPECT_EQ(Allocations, 0);
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(os.Calls.CallNextHook - before.CallNextHook, c.Result == 1 ? 0 : 1);
        EXPECT_EQ(os.Calls.SendInput - before.SendInput, c.Injected > 0 ? 1 : 0);
        EXPECT_EQ(os.Calls.MapVirtualKey - before.MapVirtualKey, c.Injected);
        EXPECT_EQ(os.Calls.Post - before.Post, c.Posted);
        // Sent may be empty when nothing was injected, and back() would then be undefined. It
        // could also return a batch from set-up, as in the case where A and C are held.
        if (c.Injected > 0) {
            EXPECT_EQ(static_cast<int>(os.Fake.Sent.back().size()), c.Injected);
        }
    }
}

// Without this, a counter that never counts would let every path pass.
TEST(KeyTranslationAllocationTest, CounterSeesAllocations)
{
    Allocations = 0;
    Counting = true;
    // Up to five allocations are made: the vector and its buffer, the string and its buffer, and
    // the array. The 200 characters are too long for a string's inline storage. The lower bound of
    // 4 tolerates one being optimised away.
    std::vector<int>* numbers = new std::vector<int>(100);
    std::string* text = new std::string(200, 'x');
    char* bytes = new char[300];
    Counting = false;
    delete[] bytes;
    delete text;
    delete numbers;
    EXPECT_GE(Allocations, 4);
}

}  // namespace
