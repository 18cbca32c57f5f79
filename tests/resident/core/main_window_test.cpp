#include "resident/core/main_window.h"

#include "engine/core/window_messages.h"
#include "resident/core/resource_ids.h"
#include "tests/fake_platform.h"
#include "tests/fake_resident_platform.h"
#include "tests/fake_tool_hooks.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

WindowHandle Window(uintptr_t n) { return reinterpret_cast<WindowHandle>(n); }

const WindowHandle MainWnd = Window(0x5000);
const WindowHandle Notepad = Window(10);
const WindowHandle Shell = Window(50);  // the notification area, in front after a click on it

// The mouse message that caused an activation request, as WM_MOUSEACTIVATE packs it.
intptr_t ActivatedBy(unsigned mouseMessage) { return static_cast<intptr_t>(mouseMessage << 16 | 1); }

// The main window and the parts it drives, wired as the tool wires them.
class MainWindowParts : public ::testing::Test {
protected:
    FakePlatform Os;
    FakeResidentPlatform Resident;
    FakeToolHooks Hooks;
    Panel ThePanel{Os};
    ToolSettings Settings;
    ConfigDialogWindow ConfigDialog;
    PanelSelection Selection{Settings, ThePanel, Os, Resident.Applications, Hooks, ConfigDialog};
    ClearTypeRefresh ClearType{Resident.Smoothing, Settings};
    SettingsSaving Saving{Settings, Resident.Warnings};
    ConfigDialogSession ConfigSession{Settings, Saving, ThePanel, Selection, ClearType, Hooks, ConfigDialog};
    TrayIcon Tray{Os, Resident.Tray, Settings};
    TrayMenu Menu{Os, Resident.Menu, Resident.Pointer, Settings, ThePanel, Selection};
    FileBalloons Balloons{Tray};
    PanelDrag Drag{Os, Resident.Pointer, ThePanel, Settings};
    MainWindow Main{Os,   Resident.Run, Resident.Pointer, Resident.Menu, Hooks,    Settings,  Saving,       ThePanel,
                    Selection, Drag,    Tray,             Menu,          Balloons, ClearType, ConfigSession};

    int CountOf(const std::vector<std::string>& calls, const std::string& call)
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

// The tool with its window created and the panel of Notepad's row in force:
// a push button (Shift+A) at 0,0 and a toggle button (B) at 50,0, the panel at 10,20.
class MainWindowTest : public MainWindowParts {
protected:
    void SetUp() override
    {
        MakeTestFolder("panel");
        WriteTestFile("panel\\p.pnl", "pos=10,20\r\nsize=100,50\r\nbtn=0,0,40,20,\"A\",8193,65,0,0,0,16,16\r\n"
                                      "btn=50,0,40,20,\"B\",3,66,0,0,0,16,16\r\n");
        WriteTestFile("panel\\q.pnl", "pos=30,40\r\nsize=80,30\r\n");
        std::remove("qbdconf.ini");
        std::remove("qbd.ini");
        Settings.AddEntry("notepad.exe", "p.pnl", OrientBoth, PosUnset, PosUnset);
        Resident.Applications.Owners = {{Notepad, {100, 1000}}, {Shell, {500, 5000}}};
        Resident.Applications.ExeNames = {{1000, "notepad.exe"}, {5000, "explorer.exe"}};
        Resident.Applications.TrayThread = 500;
        Resident.Applications.OwnThread = 1;
        Resident.Pointer.WindowRect = Rect{10, 20, 110, 70};
        ThePanel.Width = 0;
        ThePanel.InputEnabled = 1;
        Menu.Load(nullptr);
        Send(WmCreate);
        Send(MSG_FINISH_START);
        ThePanel.Window = MainWnd;
        Selection.ApplySetting();
        Os.Foreground = Notepad;
        Timer();
        Resident.Calls.clear();
        Hooks.Calls.clear();
    }

    intptr_t Send(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0)
    {
        return Main.OnMessage(MainWnd, message, wParam, lParam);
    }
    void Timer() { Send(WmTimer, ForegroundTimer); }
    void Cursor(int32_t x, int32_t y)
    {
        Resident.Pointer.CursorX = x;
        Resident.Pointer.CursorY = y;
    }
    // A left press at screen x, y as the main window sees it: the activation
    // request, then the press itself unless it was eaten.
    intptr_t PressAt(int32_t x, int32_t y)
    {
        Cursor(x, y);
        intptr_t answer = Send(WmMouseActivate, 0, ActivatedBy(WmLButtonDown));
        if (answer == 3) Send(WmLButtonDown);
        return answer;
    }
    // Both the engine and the main window see the release, as the window procedure passes it.
    void Release(unsigned message = WmLButtonUp)
    {
        ThePanel.HandleMessage(MainWnd, message, 0, 0);
        Send(message);
    }
    void MoveAt(uint32_t time, int32_t x, int32_t y)
    {
        Os.Now = time;
        Cursor(x, y);
        Send(WmMouseMove);
    }
};

TEST_F(MainWindowParts, CreationAddsTheTrayIconHooksAndTimerAndDestructionUndoesThem)
{
    CallLog log;
    Resident.Log = Hooks.Log = &log;
    Resident.Applications.OwnThread = 7;
    Settings.KeyDevEnable = 1;
    Settings.KeyDevBit = 2;
    Settings.KeyDevOnOff = 0;
    Settings.ClearTypeMode = CtReverse;
    Os.SetPhysicalKey(VkLShift, true);
    Main.OnMessage(MainWnd, WmCreate, 0, 0);
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"SetHook", "SetKeyDevMask 64 0"}));
    EXPECT_EQ(Resident.Tray.ShownIndex(TrayIconId), -1);
    EXPECT_TRUE(Os.Timers.empty());
    // The rest once the first panel is on screen, and only once however often
    // the message comes; a shell restart before it leaves the icon to it.
    log.Calls.clear();
    Main.ListenForShellRestart(Resident.Run.TaskbarCreated);
    Main.OnMessage(MainWnd, Resident.Run.TaskbarCreated, 0, 0);
    Main.FinishStartWhenIdle(MainWnd, nullptr);
    EXPECT_EQ(Resident.Run.IdlePosts, (std::vector<FakeProgramRun::IdlePost>{{MainWnd, MSG_FINISH_START}}));
    EXPECT_TRUE(log.Calls.empty());
    for (int i = 0; i < 2; ++i) Main.OnMessage(MainWnd, MSG_FINISH_START, 0, 0);
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"TimeBeginPeriod 1", "LoadTrayIcons", "AddTrayIcon 0 1035 0 QBD 0.15",
                                                   "ChangeTrayIcon 0 1", "ListenForSessionChanges"}));
    EXPECT_EQ(Resident.Tray.ShownIndex(TrayIconId), 1);
    EXPECT_EQ(Os.Timers, (std::vector<FakePlatform::Timer>{{MainWnd, ForegroundTimer, 200}}));
    EXPECT_EQ(Resident.Applications.ListeningWindow, MainWnd);
    EXPECT_EQ(Resident.Smoothing.SmoothingSets, (std::vector<FakeFontSmoothing::SmoothingSet>{{SmoothingBgr, true}}));

    // The input of the window's own thread is attached by the timer step.
    Resident.Applications.Owners = {{Notepad, {100, 1000}}};
    Os.Foreground = Notepad;
    Main.OnMessage(MainWnd, WmTimer, ForegroundTimer, 0);
    ASSERT_EQ(Resident.Applications.AttachedTo(7), (std::set<uint32_t>{100}));
    log.Calls.clear();
    Main.OnMessage(MainWnd, WmDestroy, 0, 0);
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"ReleaseHeldKeys", "ListenForSessionChanges off", "FreeHook",
                                                   "DeleteTrayIcon 0", "PostQuitMessage 0"}));
    EXPECT_EQ(Resident.Applications.Attachments.back(), (FakeForegroundApplications::Attachment{7, 100, false}));
    EXPECT_TRUE(Resident.Applications.Attached.empty());
    EXPECT_EQ(Selection.AttachedThread, 0u);
    EXPECT_EQ(Resident.Tray.ShownIndex(TrayIconId), -1);
    EXPECT_EQ(Resident.Applications.ListeningWindow, nullptr);
    for (int i = 0; i < 2; ++i) Main.EndTimerResolution();
    EXPECT_EQ(Resident.Run.PeriodsInForce, 0);

    // Hooks that could not be installed are not freed.
    Hooks.HookResult = 0;
    Main.OnMessage(MainWnd, WmCreate, 0, 0);
    log.Calls.clear();
    Main.OnMessage(MainWnd, WmDestroy, 0, 0);
    EXPECT_EQ(CountOf(log.Calls, "FreeHook"), 0);
}

TEST_F(MainWindowTest, ResultsOfTheMessageTable)
{
    struct {
        unsigned Message;
        uintptr_t WParam;
        intptr_t LParam;
        intptr_t Expected;
    } cases[] = {
        {WmActivate, 0, 0, 0},         {WmActivate, 1, 0, 0},        {WmActivateApp, 0, 0, 0},
        {WmActivateApp, 1, 0, 0},      {WmTimer, ForegroundTimer, 0, 0}, {WmTimer, HoverTimer, 0, 0},
        {WmLButtonDown, 0, 0, 0},      {WmLButtonUp, 0, 0, 0},       {MSG_DRAG_RELEASED, WmLButtonUp, 0, 0},
        {WmMouseMove, 0, 0, -1},       {WmRButtonUp, 0, 0, -1},      {WmRButtonDown, 0, 0, -1},
        {WmDisplayChange, 0, 0, -1},   {WmCommand, 99, 0, -1},       {MSG_TRAY, 0, WmMouseMove, -1},
        {MSG_TRAY, 0, WmLButtonUp, 0}, {MSG_TRAY, 0, WmLButtonDblClk, -1},    {WmEndSession, 0, 0, 0},
        {WmPaint, 0, 0, -1},           {WmUser + 77, 0, 0, -1},
        {WmMouseActivate, 0, ActivatedBy(WmRButtonDown), 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Send(c.Message, c.WParam, c.LParam), c.Expected) << "message " << c.Message << " " << c.LParam;
    }
    EXPECT_TRUE(Os.Destroyed.empty());
    EXPECT_EQ(Send(WmClose), 0);
    EXPECT_EQ(Os.Destroyed, (std::vector<WindowHandle>{MainWnd}));
    EXPECT_EQ(ThePanel.Window, nullptr);
}

TEST_F(MainWindowTest, TrayIconShowsHeldModifiersAndTheSettingEachTimerStep)
{
    struct {
        std::vector<int> Keys;
        int32_t Setting;
        int32_t Index;
    } cases[] = {
        {{}, 0, 0},
        {{VkLShift}, 0, 1},
        {{VkLControl + 1}, 0, 2},
        {{VkLShift, VkLControl}, 0, 3},
        {{VkLMenu + 1}, 0, 4},
        {{VkLShift + 1, VkLMenu}, 0, 5},
        {{VkLShift, VkLControl, VkLMenu}, 0, 7},
        {{}, 1, 8},
        {{VkLShift, VkLControl}, 1, 11},
        {{VkLMenu, VkLControl}, 1, 14},
    };
    for (const auto& c : cases) {
        for (int vk : c.Keys) Os.SetPhysicalKey(vk, true);
        Settings.ActiveSetting = c.Setting;
        Timer();
        EXPECT_EQ(Tray.TrayIconIndex, c.Index);
        for (int vk : c.Keys) Os.SetPhysicalKey(vk, false);
    }
    // Only a change of the index changes the icon.
    Resident.Calls.clear();
    Settings.ActiveSetting = 0;
    Timer();
    Timer();
    Os.SetPhysicalKey(VkLControl, true);
    Timer();
    Timer();
    EXPECT_EQ(Resident.Calls, (std::vector<std::string>{"ChangeTrayIcon 0 0", "ChangeTrayIcon 0 2"}));
    EXPECT_EQ(TrayIconIndexFor(false, false, true, 1), 12);
    // One read of the keyboard a step, as the attached thread sees it.
    Os.ThreadKeysLag = true;
    Os.SetPhysicalKey(VkLControl, false);
    Os.SetPhysicalKey(VkLMenu, true);
    int reads = Os.KeyStateReads;
    Timer();
    EXPECT_EQ(Os.KeyStateReads, reads + 1);
    EXPECT_EQ(Tray.TrayIconIndex, 0);
    Os.SyncThreadKeys();
    Timer();
    EXPECT_EQ(Tray.TrayIconIndex, 4);
}

// The step moves the panel's looks along with the same read: a toggle's key
// latched elsewhere shows at the next step; a hidden panel is left as it is.
TEST_F(MainWindowTest, TheTimerStepShowsTogglesFromTheSameRead)
{
    ASSERT_TRUE(ThePanel.IsVisible());
    Os.SetPhysicalKey(66, true);
    int reads = Os.KeyStateReads;
    Timer();
    EXPECT_EQ(Os.KeyStateReads, reads + 1);
    EXPECT_EQ(ThePanel.Buttons[1].State, StateToggle);
    Os.SetPhysicalKey(66, false);
    ThePanel.SetVisible(false, false);
    Timer();
    EXPECT_EQ(ThePanel.Buttons[1].State, StateToggle);
    ThePanel.SetVisible(true, false);
    Timer();
    EXPECT_EQ(ThePanel.Buttons[1].State, StateNormal);
}

TEST_F(MainWindowTest, PressOnAButtonSendsItsKeysPlaysTheSoundAndArmsTheReleaseNotice)
{
    Settings.ClickSound = "C:\\クリック.wav";
    EXPECT_EQ(PressAt(15, 25), 4);
    EXPECT_EQ(ThePanel.PressedIndex, 0);
    EXPECT_TRUE(Os.KeyDown[VkLShift] && Os.KeyDown[65]);
    EXPECT_EQ(Resident.Calls, (std::vector<std::string>{"PlaySoundAsync C:\\クリック.wav"}));
    EXPECT_EQ(Hooks.Calls, (std::vector<std::string>{"SetCap"}));
    // The release anywhere comes back from the hook library.
    Release(MSG_DRAG_RELEASED);
    EXPECT_EQ(ThePanel.PressedIndex, -1);
    EXPECT_FALSE(Os.KeyDown[VkLShift] || Os.KeyDown[65]);
    EXPECT_FALSE(Drag.Dragging);
    // No drag was under way, so no capture is given up.
    EXPECT_EQ(CountOf(Resident.Calls, "ReleaseCapture"), 0);
    // The pen is placed against the window's top-left corner: near the
    // bottom edge of the button is still on it.
    EXPECT_EQ(PressAt(15, 38), 4);
    Release(MSG_DRAG_RELEASED);
}

// A press the activation request missed, or one that came without a request,
// reaches the engine at the message's own place: a button pressed there is
// released wherever the pen is lifted, like one the request took.
TEST_F(MainWindowTest, PressTheEngineTakesFromTheMessageArmsTheReleaseNoticeToo)
{
    Settings.ClickSound = "click.wav";
    const intptr_t onButton = 5 << 16 | 5;  // client 5,5: the Shift+A button
    for (bool requested : {true, false}) {
        Resident.Calls.clear();
        Hooks.Calls.clear();
        Cursor(105, 65);  // the cursor as read still beside the buttons
        if (requested) {
            EXPECT_EQ(Send(WmMouseActivate, 0, ActivatedBy(WmLButtonDown)), 3);
        }
        ThePanel.HandleMessage(MainWnd, WmLButtonDown, 0, onButton);
        Send(WmLButtonDown, 0, onButton);
        EXPECT_EQ(ThePanel.PressedIndex, 0);
        EXPECT_TRUE(Os.KeyDown[VkLShift] && Os.KeyDown[65]);
        EXPECT_EQ(Hooks.Calls, (std::vector<std::string>{"SetCap"}));
        EXPECT_EQ(Resident.Calls, (std::vector<std::string>{"PlaySoundAsync click.wav"}));
        EXPECT_FALSE(Drag.Dragging);
        Release(MSG_DRAG_RELEASED);
        EXPECT_FALSE(Os.KeyDown[VkLShift] || Os.KeyDown[65]);
    }
}

TEST_F(MainWindowTest, PressBesideTheButtonsIsDeliveredSilently)
{
    Settings.ClickSound = "click.wav";
    struct {
        int32_t X, Y;
        intptr_t Cause;
    } cases[] = {
        {105, 65, ActivatedBy(WmLButtonDown)},  // beside the buttons
        {15, 25, ActivatedBy(WmRButtonDown)},   // on a button, other mouse button
        {15, 25, ActivatedBy(WmMouseMove)},
    };
    for (const auto& c : cases) {
        Cursor(c.X, c.Y);
        EXPECT_EQ(Send(WmMouseActivate, 0, c.Cause), 3);
        EXPECT_EQ(ThePanel.PressedIndex, -1);
    }
    Settings.ClickSound.clear();
    EXPECT_EQ(PressAt(15, 25), 4);
    EXPECT_TRUE(Resident.Calls.empty());
    EXPECT_EQ(Hooks.Calls, (std::vector<std::string>{"SetCap"}));
    // Where the window cannot be placed, the press is not taken as a button.
    Release();
    Resident.Pointer.WindowRectReadable = false;
    EXPECT_EQ(PressAt(15, 25), 3);
    EXPECT_EQ(ThePanel.PressedIndex, -1);
}

TEST_F(MainWindowTest, DragMovesThePanelInThrottledStepsAndStoresWhereItEnds)
{
    Os.Now = 1000;
    EXPECT_EQ(PressAt(100, 60), 3);
    ASSERT_TRUE(Drag.Dragging);
    EXPECT_EQ(Resident.Calls, (std::vector<std::string>{"SetCapture"}));
    EXPECT_EQ(Resident.Pointer.Capture, MainWnd);
    MoveAt(1051, 110, 65);
    EXPECT_EQ(ThePanel.X, 20);
    EXPECT_EQ(ThePanel.Y, 25);
    MoveAt(1101, 130, 70);  // only 50 ms later: dropped
    EXPECT_EQ(ThePanel.X, 20);
    MoveAt(1102, 131, 71);
    EXPECT_EQ(ThePanel.X, 41);
    EXPECT_EQ(ThePanel.Y, 31);
    // A step while the window's place or the cursor cannot be read moves nothing.
    Resident.Pointer.WindowRectReadable = false;
    MoveAt(1200, 150, 90);
    Resident.Pointer.WindowRectReadable = true;
    Resident.Pointer.CursorReadable = false;
    MoveAt(1300, 150, 90);
    Resident.Pointer.CursorReadable = true;
    EXPECT_EQ(ThePanel.X, 41);
    Release();
    EXPECT_FALSE(Drag.Dragging);
    EXPECT_EQ(Resident.Calls.back(), "ReleaseCapture");
    EXPECT_EQ(Resident.Pointer.Capture, nullptr);
    EXPECT_EQ(Settings.Entries[0].X, 41);
    EXPECT_EQ(Settings.Entries[0].Y, 31);
    EXPECT_EQ(Settings.SharedPos[0].X, 41);
    // No drag without a press.
    MoveAt(2000, 300, 300);
    EXPECT_EQ(ThePanel.X, 41);
}

TEST_F(MainWindowTest, DragThrottleHoldsAcrossTheWrapOfTheMillisecondCounter)
{
    Drag.LastDragMove = UINT32_MAX - 20;
    PressAt(100, 60);
    MoveAt(10, 105, 60);  // 31 ms after, across the wrap
    EXPECT_EQ(ThePanel.X, 10);
    MoveAt(40, 106, 60);  // 61 ms after
    EXPECT_EQ(ThePanel.X, 16);
}

TEST_F(MainWindowTest, NoDragWhenFixedOrOnAButtonAndNoneStoredWhenBrokenOff)
{
    Settings.Config[0] |= CfgFixPos;
    PressAt(100, 60);
    EXPECT_FALSE(Drag.Dragging);
    // Nor in setting 2 by its own flag.
    Settings.ActiveSetting = 1;
    Settings.Config[0] &= ~CfgFixPos;
    Settings.Config[1] |= CfgFixPos;
    PressAt(100, 60);
    EXPECT_FALSE(Drag.Dragging);
    Settings.ActiveSetting = 0;
    // Nor where the cursor cannot be read: the anchor would be anywhere.
    Resident.Pointer.CursorReadable = false;
    PressAt(100, 60);
    EXPECT_FALSE(Drag.Dragging);
    Resident.Pointer.CursorReadable = true;
    // Setting 2's flag does not hold setting 1's panel.
    PressAt(15, 25);  // a button: its press is not a drag
    Send(WmLButtonDown);
    EXPECT_FALSE(Drag.Dragging);
    Release(MSG_DRAG_RELEASED);
    int32_t stored = Settings.Entries[0].X;

    for (auto deactivation : {std::make_pair(WmActivate, uintptr_t{0}), std::make_pair(WmActivateApp, uintptr_t{0})}) {
        Os.Now += 100;
        PressAt(100, 60);
        ASSERT_TRUE(Drag.Dragging);
        MoveAt(Os.Now + 100, 120, 60);
        Send(deactivation.first, deactivation.second);
        EXPECT_FALSE(Drag.Dragging);
        EXPECT_EQ(Resident.Calls.back(), "ReleaseCapture");
        EXPECT_EQ(Resident.Pointer.Capture, nullptr);
        EXPECT_NE(ThePanel.X, stored);
        EXPECT_EQ(Settings.Entries[0].X, stored);
    }
    // Activation of the window itself does not end a drag.
    PressAt(100, 60);
    Send(WmActivate, 1);
    Send(WmActivateApp, 1);
    EXPECT_TRUE(Drag.Dragging);
}

// The icon shows the modifiers as they were before the step, whatever the
// selection does after: a panel loaded, keys of a latched toggle released.
TEST_F(MainWindowTest, TimerStepRefreshesTheTrayIconBeforeTheSelection)
{
    const WindowHandle paint = Window(20);
    Settings.AddEntry("mspaint.exe", "q.pnl", OrientBoth, PosUnset, PosUnset);
    Resident.Applications.Owners[paint] = {200, 2000};
    Resident.Applications.ExeNames[2000] = "mspaint.exe";
    CallLog log;
    Resident.Log = Hooks.Log = &log;
    Os.SetPhysicalKey(VkLShift, true);
    Os.Foreground = paint;
    Timer();
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"ChangeTrayIcon 0 1", "SetKeyTrans 0", "SetKeyOnOff 1"}));
    EXPECT_EQ(Resident.Tray.ShownIndex(TrayIconId), 1);
    EXPECT_EQ(Resident.Applications.AttachedTo(1), (std::set<uint32_t>{200}));
}

// The timer runs every 200 ms for the whole run, and under Wine each read of
// the foreground window is a round trip to the server: an idle step makes one.
TEST_F(MainWindowTest, AnIdleTimerStepReadsTheForegroundOnce)
{
    Os.ForegroundReads = 0;
    Timer();
    EXPECT_EQ(Os.ForegroundReads, 1);
    EXPECT_TRUE(Resident.Calls.empty());
    // Another timer of the window is no tracking step.
    Send(WmTimer, HoverTimer);
    EXPECT_EQ(Os.ForegroundReads, 1);
}

// The system's event runs one more step at once: a switch shows the new
// application's panel before the next tick, and an event that changed
// nothing in front (a focus move inside the application) changes nothing.
TEST_F(MainWindowTest, AForegroundEventRunsOneStepAtOnce)
{
    const WindowHandle paint = Window(20);
    Settings.AddEntry("mspaint.exe", "q.pnl", OrientBoth, PosUnset, PosUnset);
    Resident.Applications.Owners[paint] = {200, 2000};
    Resident.Applications.ExeNames[2000] = "mspaint.exe";
    Settings.Config[0] = CfgShowPanel;
    Selection.ApplySetting();
    Hooks.Calls.clear();
    Os.ForegroundReads = 0;
    int lookups = Resident.Applications.ExeNameLookups;
    size_t attachments = Resident.Applications.Attachments.size();
    size_t moves = Os.Moves.size();
    EXPECT_EQ(Send(MSG_FOREGROUND_CHANGED), 0);
    EXPECT_EQ(Os.ForegroundReads, 1);
    EXPECT_EQ(Resident.Applications.ExeNameLookups, lookups);
    EXPECT_EQ(Resident.Applications.Attachments.size(), attachments);
    EXPECT_EQ(Os.Moves.size(), moves);
    EXPECT_TRUE(Resident.Calls.empty());
    EXPECT_TRUE(Hooks.Calls.empty());

    Os.Foreground = paint;
    Send(MSG_FOREGROUND_CHANGED);
    EXPECT_EQ(Os.ForegroundReads, 2);
    EXPECT_EQ(Selection.LoadedPanelFile, "q.pnl");
    EXPECT_EQ(ThePanel.X, 30);
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_EQ(Resident.Applications.AttachedTo(1), (std::set<uint32_t>{200}));
    // The tray icon waits for the timer; the tick after the event finds nothing new.
    EXPECT_TRUE(Resident.Calls.empty());
    lookups = Resident.Applications.ExeNameLookups;
    Timer();
    EXPECT_EQ(Resident.Applications.ExeNameLookups, lookups);
    // The working window the tray gives the foreground back to is the one the event found.
    Os.Foreground = Shell;
    Send(MSG_TRAY, TrayIconId, WmLButtonUp);
    EXPECT_EQ(Resident.Calls.back(), "SetForegroundWindow 20");
}

TEST_F(MainWindowTest, TrayLeftClickStoresThePositionSwitchesTheSettingAndShowsByItsFlag)
{
    ThePanel.MoveBy(5, 0);
    Settings.Config[1] = CfgKeyTrans;
    Send(MSG_TRAY, TrayIconId, WmLButtonUp);
    EXPECT_EQ(Settings.ActiveSetting, 1);
    EXPECT_EQ(Settings.Entries[0].X, 15);
    EXPECT_EQ(Resident.Calls, (std::vector<std::string>{"ChangeTrayIcon 0 8"}));
    EXPECT_FALSE(ThePanel.IsVisible());
    EXPECT_EQ(Hooks.KeyOn, 1);
    Settings.Config[0] = CfgShowPanel;
    Send(MSG_TRAY, TrayIconId, WmLButtonUp);
    EXPECT_EQ(Settings.ActiveSetting, 0);
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_EQ(ThePanel.X, 15);
    EXPECT_EQ(Tray.TrayIconIndex, 0);
    EXPECT_EQ(Hooks.KeyOn, 0);
    // The application in front before the click gets the foreground back,
    // also when timer steps saw the shell in front already.
    Os.Foreground = Shell;
    Timer();
    Timer();
    Resident.Calls.clear();
    Send(MSG_TRAY, TrayIconId, WmLButtonUp);
    EXPECT_EQ(Resident.Calls, (std::vector<std::string>{"ChangeTrayIcon 0 8", "SetForegroundWindow 10"}));
    // While the configuration dialog is open the tray does nothing.
    ConfigDialog.Opened(Window(99));
    Resident.Calls.clear();
    Send(MSG_TRAY, TrayIconId, WmLButtonUp);
    Send(MSG_TRAY, TrayIconId, WmRButtonUp);
    EXPECT_EQ(Settings.ActiveSetting, 1);
    EXPECT_TRUE(Resident.Calls.empty());
}

// The window given back is the one in front at the last timer step before
// the click, even when it was there for that step only.
TEST_F(MainWindowTest, TrayClickGivesTheForegroundToTheWindowOfTheLastStep)
{
    const WindowHandle other = Window(30);
    Resident.Applications.Owners[other] = {300, 3000};
    Os.Foreground = other;
    Timer();
    Os.Foreground = Shell;
    Resident.Calls.clear();
    Send(MSG_TRAY, TrayIconId, WmLButtonUp);
    EXPECT_EQ(Resident.Calls.back(), "SetForegroundWindow 30");
}

// On a loaded system a step may find the shell in front between the click and
// the menu, and the menu leaves this window in front when it closes: the
// foreground still goes back to the application, not to the shell.
TEST_F(MainWindowTest, TrayMenuGivesTheForegroundBackPastTheShellSeenInFront)
{
    Os.Foreground = Shell;
    Timer();
    Os.Foreground = MainWnd;
    Send(MSG_TRAY, TrayIconId, WmRButtonUp);
    EXPECT_EQ(Resident.Calls.back(), "SetForegroundWindow 10");
    Os.Foreground = Shell;
    Timer();
    Send(MSG_TRAY, TrayIconId, WmLButtonUp);
    EXPECT_EQ(Resident.Calls.back(), "SetForegroundWindow 10");
}

TEST_F(MainWindowTest, TrayRightClickOpensTheMenuWithCheckMarksAndGivesTheForegroundBack)
{
    Settings.Alpha = 127;
    Settings.Config[0] = CfgShowPanel | CfgSharePos;
    Settings.Config[1] = CfgKeyTrans | CfgFixPos | 0x100;
    Cursor(900, 750);
    Os.Foreground = MainWnd;  // the tool's own window never counts as the user's
    Timer();
    Os.Foreground = Shell;
    Send(MSG_TRAY, TrayIconId, WmRButtonUp);
    std::map<unsigned, bool> checks{
        {IDM_OPACITY_100, false},      {IDM_OPACITY_75, false},       {IDM_OPACITY_50, true},
        {IDM_OPACITY_25, false},       {IDM_SETTING1_SHOW, true},     {IDM_SETTING1_KEYTRANS, false},
        {IDM_SETTING1_FIXPOS, false},  {IDM_SETTING1_SHAREPOS, true}, {IDM_SETTING2_SHOW, false},
        {IDM_SETTING2_KEYTRANS, true}, {IDM_SETTING2_FIXPOS, true},   {IDM_SETTING2_SHAREPOS, false},
    };
    EXPECT_EQ(Resident.Menu.Checks, checks);
    EXPECT_EQ(Resident.Calls, (std::vector<std::string>{"SetForegroundWindow 20480", "TrackPopupMenu 900 750",
                                                        "SetForegroundWindow 10"}));
    EXPECT_EQ(Os.PostedMessages, (std::vector<FakePlatform::Posted>{{MainWnd, 0, 0, 0}}));
    // An opacity off the menu's values checks none of them.
    Settings.Alpha = 128;
    Send(MSG_TRAY, TrayIconId, WmRButtonUp);
    for (unsigned id : {IDM_OPACITY_100, IDM_OPACITY_75, IDM_OPACITY_50, IDM_OPACITY_25}) {
        EXPECT_FALSE(Resident.Menu.Checks[id]);
    }
}

// The configuration dialog as the user leaves it: cancelled after emptying the table.
class CancelledDialog : public ConfigDialogRunner {
public:
    CancelledDialog(Panel& panel, ToolSettings& settings) : ThePanel(panel), Settings(settings) {}
    int RunConfigDialog() override
    {
        ++Runs;
        PanelShownMeanwhile = ThePanel.IsVisible();
        Settings.ClearEntries();
        return -1;
    }
    Panel& ThePanel;
    ToolSettings& Settings;
    int Runs = 0;
    bool PanelShownMeanwhile = true;
};

TEST_F(MainWindowTest, PanelSettingsItemRunsTheConfigurationDialogOverAHiddenPanel)
{
    Send(WmCommand, IDM_PANEL_SETTINGS);  // no dialog given: nothing happens
    EXPECT_TRUE(ThePanel.IsVisible());
    CancelledDialog dialog(ThePanel, Settings);
    ConfigSession.UseDialog(dialog);
    Send(WmCommand, IDM_PANEL_SETTINGS);
    EXPECT_EQ(dialog.Runs, 1);
    EXPECT_FALSE(dialog.PanelShownMeanwhile);
    EXPECT_EQ(Settings.Entries.size(), 1u);
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_EQ(Selection.LoadedPanelFile, "p.pnl");
}

TEST_F(MainWindowTest, OpacityCommandsApplyAtOnce)
{
    const std::pair<unsigned, int32_t> items[] = {
        {IDM_OPACITY_50, 127}, {IDM_OPACITY_25, 63}, {IDM_OPACITY_75, 191}, {IDM_OPACITY_100, 255}};
    for (const auto& item : items) {
        Send(WmCommand, item.first);
        EXPECT_EQ(Settings.Alpha, item.second);
        EXPECT_EQ(ThePanel.Opacity, item.second);
        EXPECT_EQ(Os.LayeredAlphas.back().Value, static_cast<uint32_t>(item.second));
        EXPECT_EQ((Os.ExStyle & WsExLayered) != 0, item.second != 255);
    }
}

TEST_F(MainWindowTest, FlagCommandsToggleTheirSettingsBitAndApplyIt)
{
    const struct {
        unsigned Id;
        int Setting;
        uint32_t Bit;
    } items[] = {
        {IDM_SETTING1_SHOW, 0, CfgShowPanel}, {IDM_SETTING1_KEYTRANS, 0, CfgKeyTrans},
        {IDM_SETTING1_FIXPOS, 0, CfgFixPos},  {IDM_SETTING1_SHAREPOS, 0, CfgSharePos},
        {IDM_SETTING2_SHOW, 1, CfgShowPanel}, {IDM_SETTING2_KEYTRANS, 1, CfgKeyTrans},
        {IDM_SETTING2_FIXPOS, 1, CfgFixPos},  {IDM_SETTING2_SHAREPOS, 1, CfgSharePos},
    };
    for (const auto& item : items) {
        uint32_t before[2] = {Settings.Config[0], Settings.Config[1]};
        Send(WmCommand, item.Id);
        EXPECT_EQ(Settings.Config[item.Setting], before[item.Setting] ^ item.Bit) << item.Id;
        EXPECT_EQ(Settings.Config[1 - item.Setting], before[1 - item.Setting]) << item.Id;
        Send(WmCommand, item.Id);
    }
    // Applied at once to the active setting.
    Send(WmCommand, IDM_SETTING1_SHOW);
    EXPECT_FALSE(ThePanel.IsVisible());
    Send(WmCommand, IDM_SETTING1_SHOW);
    EXPECT_TRUE(ThePanel.IsVisible());
    Send(WmCommand, IDM_SETTING1_KEYTRANS);
    EXPECT_EQ(Hooks.KeyOn, 0);
    // The item's id is the low word; anything else changes nothing.
    uint32_t config[2] = {Settings.Config[0], Settings.Config[1]};
    for (uintptr_t id : {uintptr_t{IDM_PANEL_SETTINGS}, uintptr_t{40002}, uintptr_t{0}}) Send(WmCommand, id);
    Send(WmCommand, 0x10000 | IDM_SETTING2_SHOW);
    EXPECT_EQ(Settings.Config[0], config[0]);
    EXPECT_EQ(Settings.Config[1], config[1] ^ CfgShowPanel);
    EXPECT_TRUE(Os.Destroyed.empty());
    Send(WmCommand, IDM_EXIT);
    EXPECT_EQ(Os.Destroyed, (std::vector<WindowHandle>{MainWnd}));
}

TEST_F(MainWindowTest, DisplayChangeRefreshesClearTypeThenSelectsAgain)
{
    Settings.ClearTypeMode = CtStandard;
    Resident.Smoothing.Rotation = RotationUpsideDown;
    Settings.AddEntry("notepad.exe", "q.pnl", OrientPortrait, PosUnset, PosUnset);
    std::swap(Settings.Entries[0], Settings.Entries[1]);
    Resident.Applications.ScreenWidth = 600;
    Resident.Applications.ScreenHeight = 800;
    size_t setsAtReload = 0;
    Hooks.Translate = [&](const KeyTransEntry*, int32_t) { setsAtReload = Resident.Smoothing.SmoothingSets.size(); };
    Send(WmDisplayChange);
    EXPECT_EQ(setsAtReload, 1u);
    EXPECT_EQ(Resident.Smoothing.SmoothingSets.back(), (FakeFontSmoothing::SmoothingSet{SmoothingBgr, true}));
    EXPECT_EQ(Selection.CurrentRow, 0);
    EXPECT_EQ(Selection.LoadedPanelFile, "q.pnl");
    // While the dialog is open the profile is left alone, and the selection with it.
    ConfigDialog.Opened(Window(99));
    Resident.Smoothing.Rotation = RotationNormal;
    Send(WmDisplayChange);
    EXPECT_EQ(Resident.Smoothing.SmoothingSets.back(), (FakeFontSmoothing::SmoothingSet{SmoothingRgb, false}));
}

TEST_F(MainWindowTest, RightButtonUpOnThePanelStepsToTheNextRow)
{
    Settings.AddEntry("NOTEPAD.EXE", "q.pnl", OrientBoth, PosUnset, PosUnset);
    Send(WmRButtonUp);
    EXPECT_EQ(Selection.CurrentRow, 1);
    Send(WmRButtonUp);
    EXPECT_EQ(Selection.CurrentRow, 0);
}

TEST_F(MainWindowTest, SessionEndReleasesTogglesAndSavesBothFiles)
{
    PressAt(65, 25);  // the toggle
    Release(MSG_DRAG_RELEASED);
    ASSERT_TRUE(Os.KeyDown[66]);
    Settings.Alpha = 63;
    Send(WmEndSession, 0);
    EXPECT_TRUE(Os.KeyDown[66]);
    EXPECT_EQ(ReadTestFile("qbd.ini"), "");
    Send(WmEndSession, 1);
    EXPECT_FALSE(Os.KeyDown[66]);
    EXPECT_NE(ReadTestFile("qbd.ini").find("alpha=63\r\n"), std::string::npos);
    EXPECT_NE(ReadTestFile("qbdconf.ini").find("panel=\"notepad.exe\",\"p.pnl\",0,"), std::string::npos);
}

// Only while its input is attached to the application's does the tool's
// thread see the keys the panel latched there.
struct WayOut {
    const char* Name;
    unsigned Message;
    uintptr_t WParam;
};
const WayOut WaysOut[] = {{"closed window", WmClose, 0}, {"destroyed window", WmDestroy, 0},
                          {"end of the session", WmEndSession, 1}};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.Name; }

class MainWindowWayOutTest : public MainWindowTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(MainWindowWayOutTest, LeavesNoKeyDownThatThePanelOrTheHookPressed)
{
    Os.SeesForegroundKeys = [this] { return Selection.AttachedThread != 0; };
    ASSERT_NE(Selection.AttachedThread, 0u);
    PressAt(65, 25);  // the toggle
    Release(MSG_DRAG_RELEASED);
    PressAt(25, 25);  // the push button, held
    ASSERT_TRUE(Os.KeyDown[66] && Os.KeyDown[65]);
    Hooks.Calls.clear();
    Send(GetParam().Message, GetParam().WParam);
    // The engine destroys the panel window on WM_CLOSE; the loop then ends.
    if (GetParam().Message == WmClose) Send(WmDestroy);
    Main.ReleaseAndSaveUnattended();
    EXPECT_TRUE(Os.KeysLeftDown().empty());
    EXPECT_GE(CountOf(Hooks.Calls, "ReleaseHeldKeys"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, MainWindowWayOutTest, ::testing::ValuesIn(WaysOut),
                         [](const ::testing::TestParamInfo<WayOut>& info) {
                             std::string name = info.param.Name;
                             for (char& c : name) c = c == ' ' ? '_' : c;
                             return name;
                         });

TEST_F(MainWindowTest, ALockedSessionOrASuspendLetsEveryKeyUpAndTheToolGoesOn)
{
    struct Edge {
        unsigned Message;
        uintptr_t WParam;
        bool Releases;
    };
    const Edge edges[] = {
        {WmWtsSessionChange, WtsSessionLock, true},     {WmWtsSessionChange, WtsConsoleDisconnect, true},
        {WmWtsSessionChange, WtsRemoteDisconnect, true}, {WmWtsSessionChange, 8 /* unlock */, false},
        {WmWtsSessionChange, 1 /* connect */, false},    {WmPowerBroadcast, PbtApmSuspend, true},
        {WmPowerBroadcast, 18 /* resumed */, false},
    };
    for (const Edge& edge : edges) {
        PressAt(65, 25);
        Release(MSG_DRAG_RELEASED);
        PressAt(25, 25);
        Hooks.Calls.clear();
        Send(edge.Message, edge.WParam);
        EXPECT_EQ(Os.KeysLeftDown().empty(), edge.Releases) << edge.Message << " " << edge.WParam;
        EXPECT_EQ(CountOf(Hooks.Calls, "ReleaseHeldKeys"), edge.Releases ? 1 : 0) << edge.WParam;
        // Afterwards the panel works as before.
        Release(MSG_DRAG_RELEASED);
        if (Os.KeyDown[66]) {
            PressAt(65, 25);
            Release(MSG_DRAG_RELEASED);
        }
        ASSERT_TRUE(Os.KeysLeftDown().empty());
        PressAt(25, 25);
        EXPECT_TRUE(Os.KeyDown[65]);
        Release(MSG_DRAG_RELEASED);
    }
}

TEST_F(MainWindowTest, TheTipCountsTheHooksPutBackAndKeepsItAcrossAShellRestart)
{
    Main.ListenForShellRestart(Resident.Run.TaskbarCreated);
    EXPECT_EQ(Send(MSG_HOOKS_REINSTALLED, 2), 0);
    EXPECT_EQ(Resident.Tray.Icons[TrayIconId].Tip, "QBD 0.15 キーフック再設定 2 回");
    Resident.Tray.RestartShell();
    Send(Resident.Run.TaskbarCreated);
    EXPECT_EQ(Resident.Tray.Icons[TrayIconId].Tip, "QBD 0.15 キーフック再設定 2 回");
}

TEST_F(MainWindowTest, ShellRestartAddsTheTrayIconAgainAsItWas)
{
    Main.ListenForShellRestart(Resident.Run.TaskbarCreated);
    Settings.ActiveSetting = 1;
    Timer();
    Resident.Calls.clear();
    EXPECT_EQ(Send(Resident.Run.TaskbarCreated), 0);
    EXPECT_EQ(Resident.Calls, (std::vector<std::string>{"AddTrayIcon 0 1035 0 QBD 0.15", "ChangeTrayIcon 0 8"}));
    // Before the message is registered no message stands for it.
    Main.ListenForShellRestart(0);
    Resident.Calls.clear();
    Send(0);
    EXPECT_TRUE(Resident.Calls.empty());
}

// A folder in qbdconf.ini's place: every save of it fails until it is gone.
class MainWindowSaveTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        PressAt(65, 25);  // the toggle
        Release(MSG_DRAG_RELEASED);
        ASSERT_TRUE(Os.KeyDown[66]);
        Settings.Alpha = 63;
        MakeTestFolder(ConfFileName);
        Resident.Calls.clear();
    }
    void TearDown() override { RemoveTestFolder(ConfFileName); }
    bool SavedAlpha() const { return ReadTestFile(ToolFileName).find("alpha=63\r\n") != std::string::npos; }
};

TEST_F(MainWindowSaveTest, ExitAnsweredNoKeepsEverythingRunningAndTheNextExitSaves)
{
    Resident.Warnings.Answer = false;
    Send(WmCommand, IDM_EXIT);
    ASSERT_EQ(Resident.Warnings.Shown.size(), 1u);
    EXPECT_EQ(Resident.Warnings.Shown[0].rfind(SaveFailedText(ConfFileName, "error "), 0), 0u);
    EXPECT_TRUE(Os.Destroyed.empty());
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_TRUE(Os.KeyDown[66]);
    EXPECT_EQ(Resident.Tray.ShownIndex(TrayIconId), 0);
    EXPECT_EQ(CountOf(Hooks.Calls, "FreeHook"), 0);
    EXPECT_EQ(Settings.Alpha, 63);
    Timer();
    EXPECT_EQ(Selection.CurrentRow, 0);

    // The user frees the file and chooses 終了 again.
    RemoveTestFolder(ConfFileName);
    Resident.Warnings.Calls.clear();
    Send(WmCommand, IDM_EXIT);
    EXPECT_TRUE(Resident.Warnings.Calls.empty());
    EXPECT_NE(ReadTestFile(ConfFileName).find("panel=\"notepad.exe\",\"p.pnl\""), std::string::npos);
    EXPECT_EQ(Os.Destroyed, (std::vector<WindowHandle>{MainWnd}));
}

// A command chosen from the menu runs while the tool is still in front: the
// question 終了 asks comes up there and takes the keys, and the application
// gets the foreground back only once it is answered.
TEST_F(MainWindowSaveTest, MenuCommandRunsBeforeTheForegroundGoesBack)
{
    Resident.Warnings.Answer = false;
    Cursor(900, 750);
    struct {
        unsigned Chosen;
        std::vector<std::string> CommandCalls;
    } cases[] = {
        {IDM_EXIT, {"AskWarning no", "SetForegroundWindow 10"}},
        {IDM_OPACITY_50, {"SetForegroundWindow 10"}},
    };
    for (const auto& c : cases) {
        Resident.Menu.Chosen = c.Chosen;
        Resident.Calls.clear();
        Os.PostedMessages.clear();
        Os.Foreground = MainWnd;  // as the open menu leaves it
        Send(MSG_TRAY, TrayIconId, WmRButtonUp);
        EXPECT_EQ(Resident.Calls, (std::vector<std::string>{"SetForegroundWindow 20480", "TrackPopupMenu 900 750"}));
        EXPECT_EQ(Os.PostedMessages,
                  (std::vector<FakePlatform::Posted>{{MainWnd, WmNull, 0, 0}, {MainWnd, WmCommand, c.Chosen, 0}}));
        Resident.Calls.clear();
        Send(WmCommand, c.Chosen);
        EXPECT_EQ(Resident.Calls, c.CommandCalls) << c.Chosen;
    }
    EXPECT_EQ(Settings.Alpha, 127);
    EXPECT_TRUE(Os.Destroyed.empty());
}

TEST_F(MainWindowSaveTest, ExitAnsweredYesEndsAndTheEndOfTheLoopWritesNothingMore)
{
    Send(WmCommand, IDM_EXIT);
    EXPECT_EQ(Resident.Warnings.Calls, (std::vector<std::string>{"AskWarning yes"}));
    EXPECT_TRUE(SavedAlpha());  // the file that could be saved is
    EXPECT_EQ(Os.Destroyed, (std::vector<WindowHandle>{MainWnd}));
    Send(WmDestroy);
    std::remove(ToolFileName);
    Main.ReleaseAndSaveUnattended();
    EXPECT_FALSE(Os.KeyDown[66]);
    EXPECT_EQ(ReadTestFile(ToolFileName), "");
    EXPECT_EQ(Resident.Warnings.Calls, (std::vector<std::string>{"AskWarning yes"}));
}

// Nothing may wait for the user while the session ends.
TEST_F(MainWindowSaveTest, SessionEndLogsTheFailureAndAsksNothing)
{
    Send(WmEndSession, 1);
    ASSERT_EQ(Resident.Warnings.Calls, (std::vector<std::string>{"AppendLog"}));
    EXPECT_EQ(Resident.Warnings.Logged[0].rfind(SaveFailedLogLine(ConfFileName, "error "), 0), 0u);
    EXPECT_TRUE(SavedAlpha());
    EXPECT_FALSE(Os.KeyDown[66]);
}

// The selection records what it could not load; the window tells it once a
// file, after the message, and the beep stays the selection's at every try.
TEST_F(MainWindowTest, PanelFileTroublesGetOneBalloonAFileHoweverOftenTheApplicationComesBack)
{
    const WindowHandle paint = Window(20);
    Resident.Applications.Owners[paint] = {200, 2000};
    Resident.Applications.ExeNames[2000] = "mspaint.exe";
    WriteTestFile("panel\\bad.pnl", "pos=30,40\r\nsize=80,30\r\nbtn=0,0,\"x\r\n");
    Settings.Entries[0].PanelFile = "missing.pnl";
    Settings.AddEntry("mspaint.exe", "bad.pnl", OrientBoth, PosUnset, PosUnset);
    for (int round = 0; round < 3; ++round) {
        Os.Foreground = paint;
        Timer();
        EXPECT_TRUE(ThePanel.IsVisible());
        Selection.ForgetLoadedPanel();
        Os.Foreground = Notepad;
        Timer();
        EXPECT_FALSE(ThePanel.IsVisible());
    }
    Send(WmDisplayChange);
    EXPECT_EQ(Resident.Applications.Beeps, 4);
    EXPECT_EQ(Resident.Tray.Balloons,
              (std::vector<FakeNotificationArea::Balloon>{
                  {"bad.pnl の一部を読めませんでした", "3行目: 引用符が閉じていません"},
                  {"パネルファイルを読めません", "missing.pnl"}}));
    EXPECT_TRUE(Selection.LoadTroubles.empty());
}

} // namespace
