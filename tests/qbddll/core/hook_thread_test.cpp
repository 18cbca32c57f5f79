#include "qbddll/core/hook_thread.h"

#include "engine/core/key_input.h"
#include "engine/core/window_messages.h"
#include "qbddll/core/hook_client.h"

#include "tests/fake_hook_system.h"
#include "tests/fake_platform.h"

#include <gtest/gtest.h>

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
    intptr_t Mouse(uintptr_t message) { return Thread.OnMouseEvent(0, message, 0x77); }
    // Input the hooks are not called for.
    void MissedInput(uint32_t time) { System.Input(Thread, time, false); }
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
        for (const std::string& call : System.Calls) count += call.rfind("InstallHooks", 0) == 0 ? 1 : 0;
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
    EXPECT_EQ(System.Calls, (std::vector<std::string>{"RemoveHooks, keys down 0", "InstallHooks, keys down 0"}));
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
    System.Input(Thread, 3601100, true);
    Tick(3601600);
    // Input past the hooks once, then the hooks answer again.
    MissedInput(3602000);
    Tick(3602500);
    System.Input(Thread, 3602600, true);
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
        System.Now = c.LastCall;
        Mouse(MouseMove);
        System.LastInput = c.LastInput;
        System.KnowsLastInput = c.KnowsLastInput;
        System.Calls.clear();
        Tick(c.LastCall + 2000);
        ++System.LastInput;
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
    EXPECT_EQ(System.Calls, (std::vector<std::string>{"RemoveHooks, keys down 0", "InstallHooks, keys down 0",
                                                      "InstallHooks, keys down 0"}));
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
    EXPECT_EQ(System.Calls, (std::vector<std::string>{"RemoveHooks, keys down 0"}));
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

TEST(HookThreadStart, NoHooksNoNoticeAndNothingToRemove)
{
    FakePlatform os;
    FakeHookSystem system{os};
    HookThread thread{os, system};
    system.InstallSucceeds = false;
    EXPECT_FALSE(thread.Start(MainWnd));
    thread.OnWatchdogTick();
    thread.Stop();
    EXPECT_EQ(system.Calls, (std::vector<std::string>{"InstallHooks, keys down 0"}));
    // Before any start the main window is unknown: a notice has nowhere to go.
    HookThread idle{os, system};
    idle.OnCommand(HookCmdCap, 0, 0);
    EXPECT_TRUE(os.PostedMessages.empty());
}

}  // namespace
