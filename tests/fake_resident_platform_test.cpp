/*
 * Checks the fakes themselves: input attachments, window owners, key states, pointer capture, tray
 * icons and the joined call log. Most cases drive one fake directly and compare its answers with
 * the state it keeps. The last goes through the seams of the whole platform and follows the calls
 * into each log.
 */
#include "tests/fake_resident_platform.h"

#include "tests/fake_platform.h"

#include <gtest/gtest.h>

// The fakes stand for the system in every test of the resident tool: these
// hold them to what the system does.
namespace {

// Makes a distinct handle from a number; it is compared or printed, not dereferenced.
WindowHandle Window(uintptr_t n) { return reinterpret_cast<WindowHandle>(n); }

TEST(FakeForegroundApplications, KeepsInputAttachmentsAsTheSystemDoes)
{
    FakeForegroundApplications apps;
    // Thread 400 refuses to be attached, which the fourth step relies on.
    apps.Unattachable = {{400, true}};
    struct {
        uint32_t From, To;
        bool Attach;
        bool Result;
    } steps[] = {
        {1, 100, true, true},    {1, 1, true, false},     {1, 0, true, false},   {1, 400, true, false},
        {1, 200, false, false},  // never attached
        {1, 200, true, true},    {1, 100, false, true},   {1, 100, false, false},  // already let go
    };
    // The steps share one fake, so their order matters: letting go of 200 fails in the fifth step
    // because it is attached only in the sixth.
    for (const auto& step : steps) {
        EXPECT_EQ(apps.AttachThreadInput(step.From, step.To, step.Attach), step.Result)
            << step.From << " " << step.To << " " << step.Attach;
    }
    // Threads 100 and 200 were both attached, but 100 was let go again, so 200 alone remains. The
    // next line shows that the link is listed for the attaching thread and not for the other one.
    EXPECT_EQ(apps.AttachedTo(1), (std::set<uint32_t>{200}));
    EXPECT_TRUE(apps.AttachedTo(200).empty());
    // All eight attempts are recorded, the refused ones too.
    EXPECT_EQ(apps.Attachments.size(), 8u);
}

TEST(FakeForegroundApplications, WindowsBelongToTheirThreadAndProcess)
{
    FakeForegroundApplications apps;
    apps.Owners = {{Window(10), {100, 1000}}, {Window(20), {200, 2000}}};
    apps.ExeNames = {{1000, "notepad.exe"}};
    uint32_t process = 0;
    EXPECT_EQ(apps.GetWindowThreadProcessId(Window(10), &process), 100u);
    EXPECT_EQ(process, 1000u);
    EXPECT_EQ(apps.GetWindowThreadProcessId(Window(30), &process), 0u);  // gone
    // The failed lookup overwrites the 1000 left by the earlier call.
    EXPECT_EQ(process, 0u);
    ApplicationFacts facts;
    EXPECT_TRUE(apps.DescribeApplication(Window(10), &facts));
    EXPECT_EQ(facts.ExeName, "notepad.exe");
    EXPECT_FALSE(facts.Elevated);
    // Process 2000 has no name in ExeNames, so the description fails and the facts keep their
    // earlier contents.
    EXPECT_FALSE(apps.DescribeApplication(Window(20), &facts));
    EXPECT_EQ(facts.ExeName, "notepad.exe");
    apps.Elevated = {1000};
    EXPECT_TRUE(apps.DescribeApplication(Window(10), &facts));
    EXPECT_TRUE(facts.Elevated);
}

// One read of the whole keyboard tells what a read of each key tells: the
// thread's view, the generic modifiers for either side.
TEST(FakePlatform, KeyboardStateIsWhatEachKeyStateTells)
{
    FakePlatform os;
    // This is the right Shift key, which must also make the generic VkShift read as down.
    os.SetPhysicalKey(VkLShift + 1, true);
    os.SetPhysicalKey(0x41, true);
    os.ThreadKeysLag = true;
    os.SyncThreadKeys();
    // With ThreadKeysLag set, the thread sees only what was synced. The release of A and the press
    // of Alt come after the sync, so below A still reads as down and VkMenu as up.
    os.SetPhysicalKey(0x41, false);
    os.SetPhysicalKey(VkLMenu, true);
    KeyboardState keys;
    ASSERT_TRUE(os.GetKeyboardState(&keys));
    for (int vk = 0; vk < 256; ++vk) EXPECT_EQ(keys.IsDown(vk), IsDown(os.GetKeyState(vk))) << vk;
    EXPECT_TRUE(keys.IsDown(VkShift) && keys.IsDown(0x41));
    EXPECT_FALSE(keys.IsDown(VkMenu));
}

TEST(FakePointerCapture, CaptureIsHeldUntilReleased)
{
    FakePointerCapture pointer;
    pointer.SetCapture(Window(5));
    EXPECT_EQ(pointer.Capture, Window(5));
    pointer.ReleaseCapture();
    EXPECT_EQ(pointer.Capture, nullptr);
    EXPECT_EQ(pointer.Calls, (std::vector<std::string>{"SetCapture", "ReleaseCapture"}));
}

TEST(FakeNotificationArea, ShowsIconsByIdAsTheShellKeepsThem)
{
    FakeNotificationArea area;
    EXPECT_TRUE(area.AddTrayIcon(Window(5), 0, 1035, 3, "tip"));
    EXPECT_FALSE(area.AddTrayIcon(Window(5), 0, 1035, 4, "tip"));  // an id is added once
    EXPECT_EQ(area.ShownIndex(0), 3);
    area.ChangeTrayIcon(Window(5), 0, 9);
    // Changing an id that is not shown must not create an icon, so ShownIndex(1) stays -1.
    area.ChangeTrayIcon(Window(5), 1, 9);  // none shown under that id
    EXPECT_EQ(area.ShownIndex(0), 9);
    EXPECT_EQ(area.ShownIndex(1), -1);
    area.DeleteTrayIcon(Window(5), 0);
    EXPECT_EQ(area.ShownIndex(0), -1);
    area.AddTrayIcon(Window(5), 0, 1035, 2, "tip");
    // The restarted shell has forgotten its icons, so the same id can be added again.
    area.RestartShell();
    EXPECT_EQ(area.ShownIndex(0), -1);
    EXPECT_TRUE(area.AddTrayIcon(Window(5), 0, 1035, 2, "tip"));
}

TEST(FakeResidentPlatform, OneLogOfEverySeamInOrderPassedOnToASharedOne)
{
    FakeResidentPlatform resident;
    CallLog shared;
    // A call travels from the single fake to the resident log and from there to this one.
    resident.Log = &shared;
    ResidentPlatform seams = resident.Seams();
    seams.Run.TimeBeginPeriod(1);
    seams.Tray.ChangeTrayIcon(Window(5), 0, 1);
    seams.Menu.SetForegroundWindow(Window(10));
    seams.Pointer.ReleaseCapture();
    seams.Run.TimeEndPeriod(1);
    std::vector<std::string> expected{"TimeBeginPeriod 1", "ChangeTrayIcon 0 1", "SetForegroundWindow 10",
                                      "ReleaseCapture", "TimeEndPeriod 1"};
    EXPECT_EQ(resident.Calls, expected);
    EXPECT_EQ(shared.Calls, expected);
    EXPECT_EQ(resident.Run.PeriodsInForce, 0);
    // Each fake also keeps its own list, holding just its own calls.
    EXPECT_EQ(resident.Tray.Calls, (std::vector<std::string>{"ChangeTrayIcon 0 1"}));
    // Loading and destroying the menu add to the logs too, so this comes after the logs are
    // compared.
    EXPECT_EQ(resident.Menu.LoadToolMenu(nullptr), resident.Menu.TheMenu);
    EXPECT_TRUE(resident.Menu.Loaded);
    resident.Menu.DestroyMenu(resident.Menu.TheMenu);
    EXPECT_FALSE(resident.Menu.Loaded);
}

} // namespace
