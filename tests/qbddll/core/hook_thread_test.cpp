#include "qbddll/core/hook_thread.h"

#include "engine/core/key_input.h"
#include "engine/core/window_messages.h"
#include "qbddll/core/hook_client.h"

#include "tests/fake_hook_system.h"
#include "tests/fake_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

WindowHandle const MainWnd = reinterpret_cast<WindowHandle>(0x5000);
WindowHandle const Dialog = reinterpret_cast<WindowHandle>(0x6000);
constexpr uintptr_t MouseMove = 0x0200;

class HookThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        System.Now = 1000;
        ASSERT_TRUE(Thread.Start(MainWnd));
        Client.UseThread(true);
        Client.SetKeyOnOff(1);
        const KeyTransEntry aToX[] = {{'A', 'X', 0}};
        Client.SetKeyTrans(aToX, 1);
        Queue.DeliverAll(Thread);
        System.Calls.clear();
    }

    intptr_t Key(int vk, bool release)
    {
        LowLevelKeyEvent event{0, release ? 0x101u : 0x100u, 0, static_cast<uint32_t>(vk),
                               release ? LowLevelKeyUp : 0u, 0};
        return Thread.OnKeyEvent(event);
    }
    // The pen as the system takes it; the mouse hook hears of it only while in.
    intptr_t Mouse(uintptr_t message) { return System.Button(Thread, message); }
    // Keys the keyboard hook is not called for.
    void MissedInput(uint32_t time) { System.Input(Thread, LowLevelHook::Keyboard, time, false); }
    void ArmNotice()
    {
        Client.SetCap();
        Queue.DeliverAll(Thread);
    }
    void Tick(uint32_t now)
    {
        System.Now = now;
        Thread.OnWatchdogTick();
    }
    std::vector<FakePlatform::Posted> NoticesPosted() const
    {
        std::vector<FakePlatform::Posted> notices;
        for (const FakePlatform::Posted& posted : Os.PostedMessages) {
            if (posted.Message == MSG_DRAG_RELEASED) notices.push_back(posted);
        }
        return notices;
    }
    int Reinstalls() const
    {
        int count = 0;
        for (const std::string& call : System.Calls) count += call.rfind("Install", 0) == 0 ? 1 : 0;
        return count;
    }

    FakePlatform Os;
    FakeHookSystem System{Os};
    FakeHookQueue Queue;
    HookThread Thread{Os, System};
    HookClient Client{Thread, Queue};
};

TEST_F(HookThreadTest, DroppedHooksGoBackOnceWithEveryHeldOutputReleasedFirst)
{
    Key('A', false);
    ASSERT_EQ(Os.KeysLeftDown(), (std::vector<int>{'X'}));
    // The system drops both hooks: the release of A goes by unseen, and the
    // next input settles it.
    MissedInput(2000);
    Tick(2500);
    EXPECT_EQ(Reinstalls(), 0);
    MissedInput(2600);
    Tick(3500);
    EXPECT_EQ(System.Calls,
              (std::vector<std::string>{"Remove keyboard, keys down 0", "Install keyboard, keys down 0"}));
    EXPECT_EQ(Thread.Reinstalls, 1u);
    EXPECT_EQ(Os.PostedMessages.back(), (FakePlatform::Posted{MainWnd, MSG_HOOKS_REINSTALLED, 1, 0}));
    // That input is answered for; only new input past the hooks counts again.
    Tick(4500);
    Tick(9000);
    EXPECT_EQ(Thread.Reinstalls, 1u);
    MissedInput(9100);
    Tick(9500);
    MissedInput(9600);
    Tick(10500);
    EXPECT_EQ(Thread.Reinstalls, 2u);
    EXPECT_EQ(Os.PostedMessages.back(), (FakePlatform::Posted{MainWnd, MSG_HOOKS_REINSTALLED, 2, 0}));
}

TEST_F(HookThreadTest, HooksAreLeftAloneWhileTheyAnswerOrNoInputComes)
{
    // An hour without input, then typing the hooks see.
    for (uint32_t now = 1500; now < 3601000; now += WatchdogPeriod) Tick(now);
    System.Input(Thread, LowLevelHook::Keyboard, 3601100, true);
    Tick(3601600);
    // Input past the hooks once, then the hooks answer again.
    MissedInput(3602000);
    Tick(3602500);
    System.Input(Thread, LowLevelHook::Keyboard, 3602600, true);
    Tick(3603500);
    MissedInput(3604000);
    Tick(3604500);
    EXPECT_EQ(Reinstalls(), 0);
    EXPECT_EQ(Thread.Reinstalls, 0u);
}

TEST_F(HookThreadTest, OnlyAGapBeyondTheSystemsTimeoutCounts)
{
    struct Case {
        uint32_t LastCall, LastInput;
        bool KnowsLastInput;
        bool Dropped;
    };
    const Case cases[] = {
        {5000, 5300, true, false},           // the timeout itself
        {5000, 5301, true, true},
        {5000, 4000, true, false},           // input before the last call
        {0xFFFFFF00u, 0x100, true, true},    // across the wrap of the counter
        {0x10, 0xFFFFFF80u, true, false},
        {5000, 9000, false, false},          // the system cannot tell
    };
    for (const Case& c : cases) {
        System.Input(Thread, LowLevelHook::Keyboard, c.LastCall, true);
        System.LastInput[0] = c.LastInput;
        System.KnowsLastInput = c.KnowsLastInput;
        System.Calls.clear();
        Tick(c.LastCall + 2000);
        ++System.LastInput[0];
        Tick(c.LastCall + 3000);
        EXPECT_EQ(Reinstalls(), c.Dropped ? 1 : 0) << c.LastCall << " " << c.LastInput;
    }
}

// Typing into an administrator's program, or at the lock screen, passes no
// hook of a normal program.
TEST_F(HookThreadTest, InputWhereNoHookIsCalledIsNoSignOfDroppedHooks)
{
    System.Reachable = false;
    MissedInput(2000);
    Tick(2500);
    MissedInput(2600);
    Tick(3500);
    // The last key at the lock screen, then the user's desktop again.
    MissedInput(3900);
    System.Reachable = true;
    Tick(4500);
    Tick(5500);
    EXPECT_EQ(Reinstalls(), 0);
    MissedInput(5600);
    Tick(6500);
    EXPECT_EQ(Reinstalls(), 1);
}

TEST_F(HookThreadTest, HooksTheSystemRefusesToPutBackAreTriedAtEachTickAndCountedWhenIn)
{
    MissedInput(2000);
    Tick(2500);
    MissedInput(2600);
    System.InstallSucceeds = false;
    Tick(3500);
    Tick(4500);
    EXPECT_EQ(System.Calls, (std::vector<std::string>{"Remove keyboard, keys down 0", "Install keyboard, keys down 0",
                                                      "Install keyboard, keys down 0"}));
    EXPECT_EQ(Thread.Reinstalls, 0u);
    System.InstallSucceeds = true;
    Tick(5500);
    EXPECT_EQ(Thread.Reinstalls, 1u);
    Tick(6500);
    EXPECT_EQ(Reinstalls(), 3);
}

TEST_F(HookThreadTest, TheArmedNoticeEndsAtTheNextReleaseAnywhereAndTheReleaseGoesOn)
{
    Mouse(MouseLeftDown);
    Client.SetCap();
    Queue.DeliverAll(Thread);
    EXPECT_TRUE(NoticesPosted().empty());
    Mouse(MouseMove);
    // The pen lifted over a title bar is a release like any other.
    EXPECT_EQ(Mouse(MouseLeftUp), Os.NextHookResult);
    EXPECT_EQ(NoticesPosted(), (std::vector<FakePlatform::Posted>{{MainWnd, MSG_DRAG_RELEASED, MouseLeftUp, 0}}));
    Mouse(MouseLeftDown);
    Mouse(MouseLeftUp);
    EXPECT_EQ(NoticesPosted().size(), 1u);
}

TEST_F(HookThreadTest, APressWhoseReleaseCameBeforeTheNoticeWasArmedEndsAtOnce)
{
    Mouse(MouseLeftDown);
    Client.SetCap();
    Mouse(MouseLeftUp);
    EXPECT_TRUE(NoticesPosted().empty());
    Queue.DeliverAll(Thread);
    EXPECT_EQ(NoticesPosted().size(), 1u);
    Mouse(MouseLeftDown);
    Mouse(MouseLeftUp);
    EXPECT_EQ(NoticesPosted().size(), 1u);
}

TEST_F(HookThreadTest, AReinstallEndsAnArmedNoticeWhoseReleaseMayHaveGoneByUnseen)
{
    Mouse(MouseLeftDown);
    Client.SetCap();
    Queue.DeliverAll(Thread);
    MissedInput(2000);
    Tick(2500);
    MissedInput(2600);
    Tick(3500);
    EXPECT_EQ(NoticesPosted().size(), 1u);
}

TEST_F(HookThreadTest, StopLetsGoOfHeldOutputsBeforeTheHooksGo)
{
    Key('A', false);
    Thread.Stop();
    EXPECT_EQ(System.Calls, (std::vector<std::string>{"Remove keyboard, keys down 0"}));
    EXPECT_TRUE(Os.KeysLeftDown().empty());
    Tick(99999);
    EXPECT_EQ(Reinstalls(), 0);
}

TEST_F(HookThreadTest, EachCommandChangesTheThreadsStateOnlyWhenDelivered)
{
    const int32_t tabKeys[TabletKeyCount] = {'Q', 'W'};
    KeyTransEntry entries[] = {{TabletKeyFirst, 'Y', 0}};
    Client.SetKeyOnOff(0);
    Client.SetTabKey(tabKeys);
    Client.SetKeyTrans(entries, 1);
    entries[0].Output = 'Z';  // the list is handed over whole, not shared
    Client.SetKeyDevMask(0x10, 0x10);
    Client.SetKeyInWnd(Dialog);
    EXPECT_EQ(Thread.Translation.KeyOn, 1);
    EXPECT_EQ(Thread.Translation.Table.OutKey['Q'], 'Q');
    EXPECT_EQ(Thread.Translation.KeyInWnd, nullptr);
    Queue.DeliverAll(Thread);
    EXPECT_EQ(Thread.Translation.KeyOn, 0);
    EXPECT_EQ(Thread.Translation.TabKey[1], 'W');
    EXPECT_EQ(Thread.Translation.Table.OutKey['Q'], 'Y');
    EXPECT_EQ(Thread.Translation.Table.OutKey['A'], 'A');
    EXPECT_EQ(Thread.Translation.DevMask, 0x10u);
    EXPECT_EQ(Thread.Translation.DevValue, 0x10u);
    EXPECT_EQ(Thread.Translation.KeyInWnd, Dialog);
}

TEST_F(HookThreadTest, ReleaseCommandLetsGoOfHeldOutputsAndTranslationGoesOn)
{
    Key('A', false);
    Client.ReleaseHeldKeys();
    EXPECT_EQ(Os.KeysLeftDown(), (std::vector<int>{'X'}));
    Queue.DeliverAll(Thread);
    EXPECT_TRUE(Os.KeysLeftDown().empty());
    EXPECT_EQ(Key('A', true), Os.NextHookResult);
    EXPECT_EQ(Key('A', false), 1);
    EXPECT_EQ(Os.KeysLeftDown(), (std::vector<int>{'X'}));
}

TEST_F(HookThreadTest, WithoutTheThreadChangesAreMadeAtOnceAndAnUnqueuedOneIsDropped)
{
    Client.UseThread(false);
    Client.SetKeyOnOff(0);
    EXPECT_EQ(Thread.Translation.KeyOn, 0);
    EXPECT_TRUE(Queue.Pending.empty());
    Client.SetTabKey(nullptr);
    Client.UseThread(true);
    Queue.Accepts = false;
    const KeyTransEntry entries[] = {{'B', 'Y', 0}};
    Client.SetKeyTrans(entries, 1);
    Client.SetKeyOnOff(1);
    EXPECT_EQ(Thread.Translation.KeyOn, 0);
    EXPECT_EQ(Thread.Translation.Table.OutKey['B'], 'B');
}

// Every input event of the desktop waits for the hooks that are in.
TEST_F(HookThreadTest, EachHookIsInOnlyWhileItHasWork)
{
    const KeyTransEntry aToX[] = {{'A', 'X', 0}};
    const KeyTransEntry bToB[] = {{'B', 'B', 0}};
    struct Step {
        const char* What;
        std::function<void()> Act;
        bool Keyboard, Mouse;
    };
    const Step steps[] = {
        {"translation on with a table", [] {}, true, false},
        {"translation off", [&] { Client.SetKeyOnOff(0); }, false, false},
        {"on again", [&] { Client.SetKeyOnOff(1); }, true, false},
        {"a table that changes no key", [&] { Client.SetKeyTrans(bToB, 1); }, false, false},
        {"an empty table", [&] { Client.SetKeyTrans(nullptr, 0); }, false, false},
        {"a capture armed", [&] { Client.SetKeyInWnd(Dialog); }, true, false},
        {"the key it takes", [&] { Key('B', false); }, false, false},
        {"a capture armed and cancelled",
         [&] {
             Client.SetKeyInWnd(Dialog);
             Client.SetKeyInWnd(nullptr);
         },
         false, false},
        {"a press on the panel", [&] { Mouse(MouseLeftDown); ArmNotice(); }, false, true},
        {"a table meanwhile", [&] { Client.SetKeyTrans(aToX, 1); }, true, true},
        {"the pen moving", [&] { Mouse(MouseMove); }, true, true},
        {"the pen lifted", [&] { Mouse(MouseLeftUp); }, true, false},
        {"translation off again", [&] { Client.SetKeyOnOff(0); }, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        step.Act();
        Queue.DeliverAll(Thread);
        EXPECT_EQ(System.IsInstalled(LowLevelHook::Keyboard), step.Keyboard);
        EXPECT_EQ(System.IsInstalled(LowLevelHook::Mouse), step.Mouse);
        EXPECT_EQ(Thread.HookInstalled(LowLevelHook::Keyboard), step.Keyboard);
        EXPECT_EQ(Thread.HookInstalled(LowLevelHook::Mouse), step.Mouse);
        if (!step.Keyboard && !step.Mouse) {
            EXPECT_FALSE(System.WatchdogRunning);
        }
    }
    EXPECT_EQ(NoticesPosted().size(), 1u);
}

// Without input a dropped hook shows nothing, and the idle tool wakes for
// nothing; a refused hook is tried at each look until it is in.
TEST_F(HookThreadTest, TheWatchdogLooksWhileInputComesOrAHookIsRefused)
{
    EXPECT_FALSE(System.WatchdogRunning);
    System.Input(Thread, LowLevelHook::Keyboard, 1500, true);
    EXPECT_TRUE(System.WatchdogRunning);
    System.Input(Thread, LowLevelHook::Keyboard, 2400, true);
    Tick(2500);
    EXPECT_FALSE(System.WatchdogRunning);
    // Input of a kind whose hook is out is not heard of.
    System.Input(Thread, LowLevelHook::Mouse, 3600, true);
    EXPECT_FALSE(System.WatchdogRunning);
    // Dropped: the next key settles it, however long after.
    MissedInput(5000);
    EXPECT_TRUE(System.WatchdogRunning);
    Tick(5500);
    EXPECT_FALSE(System.WatchdogRunning);
    MissedInput(70000);
    System.InstallSucceeds = false;
    Tick(70500);
    EXPECT_EQ(Thread.Reinstalls, 0u);
    EXPECT_TRUE(System.WatchdogRunning);
    Tick(71500);
    System.InstallSucceeds = true;
    Tick(72500);
    EXPECT_EQ(Thread.Reinstalls, 1u);
    EXPECT_FALSE(System.WatchdogRunning);
}

// The release comes to the hook only after it is in; what went before, the
// system's state of the button tells.
TEST_F(HookThreadTest, TheButtonIsReadOnlyOnceTheMouseHookIsIn)
{
    Mouse(MouseLeftDown);
    ArmNotice();
    EXPECT_EQ(System.Calls, (std::vector<std::string>{"Install mouse, keys down 0", "Button read: down"}));
}

// With the mouse hook out the pen is input no hook of this thread is called
// for, and says nothing about the keyboard hook.
TEST_F(HookThreadTest, InputOfAKindWhoseHookIsOutIsNoSignOfDroppedHooks)
{
    for (uint32_t now = 2000; now < 12000; now += 100) {
        System.Input(Thread, LowLevelHook::Mouse, now, true);
        if (now % WatchdogPeriod == 0) Tick(now);
    }
    EXPECT_EQ(Reinstalls(), 0);
    // The pen on the panel: the mouse hook is in, and each hook answers for its own kind.
    Mouse(MouseLeftDown);
    ArmNotice();
    for (uint32_t now = 12000; now < 16000; now += 100) {
        System.Input(Thread, LowLevelHook::Mouse, now, true);
        // Two keys the keyboard hook missed.
        if (now == 12100 || now == 13100) System.Input(Thread, LowLevelHook::Keyboard, now, false);
        if (now % WatchdogPeriod == 0) Tick(now);
    }
    EXPECT_EQ(Thread.Reinstalls, 1u);
    EXPECT_EQ(NoticesPosted().size(), 1u);
}

TEST_F(HookThreadTest, ADroppedMouseHookIsPutBackWhileTheKeyboardHookAnswers)
{
    Mouse(MouseLeftDown);
    ArmNotice();
    System.Input(Thread, LowLevelHook::Mouse, 2000, false);
    System.Input(Thread, LowLevelHook::Keyboard, 2100, true);
    Tick(2500);
    System.Input(Thread, LowLevelHook::Mouse, 2600, false);
    System.Input(Thread, LowLevelHook::Keyboard, 2700, true);
    Tick(3500);
    EXPECT_EQ(Thread.Reinstalls, 1u);
    // The release it missed ends the press; the mouse hook has no work after.
    EXPECT_EQ(NoticesPosted().size(), 1u);
    EXPECT_FALSE(System.IsInstalled(LowLevelHook::Mouse));
    EXPECT_TRUE(System.IsInstalled(LowLevelHook::Keyboard));
}

// A thread not yet started, with translation in force already.
class HookThreadStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        const KeyTransEntry aToX[] = {{'A', 'X', 0}};
        Client.SetKeyTrans(aToX, 1);
        Client.SetKeyOnOff(1);
    }

    FakePlatform Os;
    FakeHookSystem System{Os};
    HookThread Thread{Os, System};
    FakeHookQueue Queue;
    HookClient Client{Thread, Queue};
};

TEST_F(HookThreadStart, NoHooksNoNoticeAndNothingToRemove)
{
    System.InstallSucceeds = false;
    EXPECT_FALSE(Thread.Start(MainWnd));
    Thread.OnWatchdogTick();
    Thread.Stop();
    EXPECT_EQ(System.Calls, (std::vector<std::string>{"Install keyboard, keys down 0"}));
    EXPECT_FALSE(System.WatchdogRunning);
    // Before any start the main window is unknown: a notice has nowhere to go.
    HookThread idle{Os, System};
    idle.OnCommand(HookCmdCap, 0, 0);
    EXPECT_TRUE(Os.PostedMessages.empty());
}

// Until the start, changes are made on the caller's thread, which must not
// own the hooks.
TEST_F(HookThreadStart, WhatIsInForceBeforeTheStartIsHookedByTheStart)
{
    EXPECT_TRUE(System.Calls.empty());
    EXPECT_TRUE(Thread.Start(MainWnd));
    EXPECT_EQ(System.Calls, (std::vector<std::string>{"Install keyboard, keys down 0"}));
}

}  // namespace
