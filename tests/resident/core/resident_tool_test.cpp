#include "resident/core/resident_tool.h"

#include "engine/core/window_messages.h"
#include "resident/core/resource_ids.h"
#include "tests/fake_platform.h"
#include "tests/fake_resident_platform.h"
#include "tests/fake_tool_hooks.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void* const Instance = reinterpret_cast<void*>(0x400000);
void* const Procedure = reinterpret_cast<void*>(0x401000);

// The tool run from a program folder holding keycode.ini and both settings
// files, with every platform and hook library call in one log. Its window
// procedure is the engine's HandleMessage, then the main window's.
class ResidentToolTest : public ::testing::Test {
public:
    void SetUp() override
    {
        WriteTestFile("keycode.ini", ReadTestFile(DataPath("keycode.ini")));
        WriteTestFile("qbd.ini", "alpha=127\r\nconfig=0,1\r\nsharepos1=7,8\r\n");
        WriteTestFile("qbdconf.ini", "tabkey=2,33\r\npanel=\"notepad.exe\",\"p.pnl\",0,40,50\r\n");
        MakeTestFolder("panel");
        WriteTestFile("panel\\p.pnl", "pos=10,20\r\nsize=100,50\r\nbtn=0,0,40,20,\"B\",3,66,0,0,0,16,16\r\n");
        Resident.Log = Hooks.Log = &Log;
        Os.WhileCreating = [this](WindowHandle window) { Dispatch(window, WmCreate); };
    }
    void TearDown() override
    {
        std::remove("qbd.ini");
        std::remove("qbdconf.ini");
    }

    void Dispatch(WindowHandle window, unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0)
    {
        if (ThePanel.HandleMessage(window, message, wParam, lParam) == -1) {
            Tool.OnWindowMessage(window, message, wParam, lParam);
        }
    }
    // What the tool left for its message loop's first idle moment, delivered.
    void DeliverPosted()
    {
        std::vector<FakeProgramRun::IdlePost> posted;
        posted.swap(Resident.Run.IdlePosts);
        for (const FakeProgramRun::IdlePost& p : posted) Dispatch(p.Window, p.Message);
    }
    bool Logged(const std::string& call) const
    {
        return std::find(Log.Calls.begin(), Log.Calls.end(), call) != Log.Calls.end();
    }
    size_t PlaceOf(const std::string& call) const
    {
        return std::find(Log.Calls.begin(), Log.Calls.end(), call) - Log.Calls.begin();
    }

    CallLog Log;
    FakePlatform Os;
    FakeResidentPlatform Resident;
    FakeToolHooks Hooks;
    Panel ThePanel{Os};
    KeyCodeTable KeyCodes;
    ResidentTool Tool{Os, Resident.Seams(), Hooks, ThePanel, KeyCodes};
};

TEST_F(ResidentToolTest, EarlyEndsGiveTheirExitCodeAndLeaveNoTimerPeriod)
{
    struct Case {
        const char* Name;
        void (*Break)(ResidentToolTest& test);
        int ExitCode;
        bool MenuLoaded;
    };
    const Case cases[] = {
        {"another instance runs", [](ResidentToolTest& t) { t.Resident.Run.MutexFree = false; }, -1, false},
        {"no keycode.ini", [](ResidentToolTest&) { std::remove("keycode.ini"); }, -1, false},
        {"class not registered", [](ResidentToolTest& t) { t.Os.RegisterSucceeds = false; }, -1, false},
        {"menu not loaded", [](ResidentToolTest& t) { t.Resident.Menu.MenuLoads = false; }, -1, false},
        {"window not created", [](ResidentToolTest& t) { t.Os.NextWindow = nullptr; }, -2, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Log.Calls.clear();
        Os.RegisterSucceeds = true;
        Os.NextWindow = reinterpret_cast<WindowHandle>(0x5000);
        Resident.Run.MutexFree = Resident.Menu.MenuLoads = true;
        c.Break(*this);
        std::remove("qbd.ini");
        EXPECT_EQ(Tool.Run(Instance, Procedure), c.ExitCode) << c.Name;
        // The timer period begins only once the first panel is painted.
        EXPECT_FALSE(Logged("TimeBeginPeriod 1")) << c.Name;
        EXPECT_EQ(Resident.Run.PeriodsInForce, 0) << c.Name;
        EXPECT_EQ(Logged("DestroyMenu"), c.MenuLoaded) << c.Name;
        EXPECT_FALSE(Resident.Menu.Loaded) << c.Name;
        EXPECT_FALSE(Logged("RunMessageLoop")) << c.Name;
        EXPECT_EQ(ReadTestFile("qbd.ini"), "") << c.Name;
    }
}

TEST_F(ResidentToolTest, RunStartsInOrderAndSavesBothFilesAtExitBeforeTheWindowGoes)
{
    WindowHandle window = Os.NextWindow;
    Resident.Run.MessageLoop = [&] {
        DeliverPosted();
        // Everything the window needs is in place before messages flow.
        EXPECT_EQ(Resident.Calls.front(), "CreateOwnedMutex QBTool");
        EXPECT_EQ(Resident.Run.PeriodsInForce, 1);
        EXPECT_EQ(Hooks.TabKeys[2], 33);
        EXPECT_EQ(ThePanel.Opacity, 127);
        EXPECT_NE(Os.ExStyle & WsExLayered, 0u);
        EXPECT_EQ(Tool.ForConfigDialog().ProgramFolder, Resident.Run.CurrentDirectory);
        EXPECT_LT(PlaceOf("SetTabKey"), PlaceOf("LoadToolMenu"));
        EXPECT_LT(PlaceOf("LoadToolMenu"), PlaceOf("LoadTrayIcons"));
        EXPECT_LT(PlaceOf("LoadTrayIcons"), PlaceOf("AddTrayIcon 0 1035 0 QBD 0.15"));
        EXPECT_LT(PlaceOf("SetHook"), PlaceOf("RunMessageLoop"));
        EXPECT_EQ(ThePanel.InputEnabled, 1);
        EXPECT_FALSE(ThePanel.IsVisible());
        EXPECT_EQ(Os.Shows.back(), (FakePlatform::Shown{window, false}));
        EXPECT_EQ(Hooks.KeyOn, 0);
        EXPECT_EQ(Tool.ForConfigDialog().Settings.SharedPos[0].X, 7);
        EXPECT_EQ(Tool.ForConfigDialog().Settings.Entries.size(), 1u);
        // The shell's restart message, registered before the window, brings the icon back.
        Resident.Tray.RestartShell();
        Dispatch(window, Resident.Run.TaskbarCreated);
        EXPECT_EQ(Resident.Tray.ShownIndex(TrayIconId), 0);

        // A panel comes with the first timer step; a toggle is latched, and "終了".
        Resident.Applications.Owners = {{reinterpret_cast<WindowHandle>(10), {100, 1000}}};
        Resident.Applications.ExeNames = {{1000, "notepad.exe"}};
        Os.Foreground = reinterpret_cast<WindowHandle>(10);
        Dispatch(window, WmTimer, ForegroundTimer);
        EXPECT_TRUE(ThePanel.IsVisible());
        EXPECT_EQ(ThePanel.X, 40);
        ThePanel.PressButton(0);
        ThePanel.PenUp();
        ASSERT_TRUE(Os.KeyDown[66]);
        Dispatch(window, MSG_TRAY, 0, WmLButtonUp);
        EXPECT_EQ(ReadTestFile("qbd.ini"), "alpha=127\r\nconfig=0,1\r\nsharepos1=7,8\r\n");
        Dispatch(window, WmCommand, IDM_EXIT);
        EXPECT_EQ(ReadTestFile("qbd.ini"), "sharepos1=40,50\r\nsharepos2=0,0\r\nalpha=127\r\nconfig=0,1\r\nconfig=1,0\r\n");
        EXPECT_EQ(Os.Destroyed, (std::vector<WindowHandle>{window}));
        // The toggle is let go once the tool ends, not before.
        EXPECT_TRUE(Os.KeyDown[66]);
        Dispatch(window, WmDestroy);
        EXPECT_EQ(Log.Calls.back(), "PostQuitMessage 0");
        // Written once: the end of the loop does not write again.
        std::remove("qbd.ini");
    };
    EXPECT_EQ(Tool.Run(Instance, Procedure), 0);
    EXPECT_FALSE(Os.KeyDown[66]);
    EXPECT_EQ(ReadTestFile("qbd.ini"), "");
    EXPECT_EQ(ReadTestFile("qbdconf.ini").substr(0, 22), "cleartype=0,1\r\nkeydev=");
    EXPECT_NE(ReadTestFile("qbdconf.ini").find("tabkey=2,33\r\n"), std::string::npos);
    EXPECT_NE(ReadTestFile("qbdconf.ini").find("panel=\"notepad.exe\",\"p.pnl\",0,40,50\r\n"), std::string::npos);
    std::vector<std::string> ending(Log.Calls.end() - 3, Log.Calls.end());
    EXPECT_EQ(ending, (std::vector<std::string>{"PostQuitMessage 0", "DestroyMenu", "TimeEndPeriod 1"}));
}

// The application in front at start has its panel before the first tick.
TEST_F(ResidentToolTest, TheFirstPanelIsThereBeforeAnyMessage)
{
    WindowHandle window = Os.NextWindow;
    Resident.Applications.Owners = {{reinterpret_cast<WindowHandle>(10), {100, 1000}}};
    Resident.Applications.ExeNames = {{1000, "notepad.exe"}};
    Os.Foreground = reinterpret_cast<WindowHandle>(10);
    Resident.Run.MessageLoop = [&] {
        EXPECT_TRUE(ThePanel.IsVisible());
        EXPECT_EQ(ThePanel.X, 40);
        EXPECT_EQ(Os.Moves.back(), (FakePlatform::Moved{window, 40, 50, 100, 50, true}));
        // The tray icon and the session notices wait for the loop's first idle moment.
        EXPECT_EQ(Resident.Tray.ShownIndex(TrayIconId), -1);
        EXPECT_FALSE(Logged("ListenForSessionChanges"));
        EXPECT_TRUE(Os.Timers.empty());
        DeliverPosted();
        EXPECT_EQ(Resident.Tray.ShownIndex(TrayIconId), 0);
        EXPECT_TRUE(Logged("ListenForSessionChanges"));
        // The foreground timer alone, with the icon: it moves the hover along as well.
        EXPECT_EQ(Os.Timers, (std::vector<FakePlatform::Timer>{{window, ForegroundTimer, 200}}));
        EXPECT_EQ(Resident.Applications.AttachedTo(Resident.Applications.OwnThread), (std::set<uint32_t>{100}));
        Dispatch(window, WmDestroy);
    };
    EXPECT_EQ(Tool.Run(Instance, Procedure), 0);
}

// The configuration dialog records its window where the tool gives it; while
// it is there the tray and a new application in front change nothing.
TEST_F(ResidentToolTest, DialogWindowRecordedForTheDialogMakesTrayAndSelectionInert)
{
    WindowHandle window = Os.NextWindow;
    const WindowHandle dialog = reinterpret_cast<WindowHandle>(99);
    Resident.Run.MessageLoop = [&] {
        Resident.Applications.Owners = {{reinterpret_cast<WindowHandle>(10), {100, 1000}}};
        Resident.Applications.ExeNames = {{1000, "notepad.exe"}};
        Os.Foreground = reinterpret_cast<WindowHandle>(10);
        Tool.ForConfigDialog().Window.Opened(dialog);
        Dispatch(window, WmTimer, ForegroundTimer);
        Dispatch(window, MSG_TRAY, 0, WmLButtonUp);
        EXPECT_FALSE(ThePanel.IsVisible());
        EXPECT_EQ(Tool.ForConfigDialog().Settings.ActiveSetting, 0);
        // Closed, the next selection brings the application's panel.
        Tool.ForConfigDialog().Window.Closed();
        Dispatch(window, WmDisplayChange);
        EXPECT_TRUE(ThePanel.IsVisible());
        Dispatch(window, MSG_TRAY, 0, WmLButtonUp);
        EXPECT_EQ(Tool.ForConfigDialog().Settings.ActiveSetting, 1);
        Dispatch(window, WmDestroy);
    };
    EXPECT_EQ(Tool.Run(Instance, Procedure), 0);
}

// A new user's broken quote: the row is passed over, the rest kept, the user
// told at the first timer step with the icon there, and the file as it was
// kept before the first save.
TEST_F(ResidentToolTest, SettingsReadInPartAreToldAtStartAndKeptAsTheyWereBeforeTheFirstSave)
{
    const std::string conf = "panel=\"notepad.exe,\"p.pnl\",0,400\r\ntabkey=2,33\r\n"
                             "panel=\"notepad.exe\",\"p.pnl\",0,40,50\r\nclick=c.wav\r\n";
    WriteTestFile("qbdconf.ini", conf);
    std::remove("qbdconf.ini.bak");
    WindowHandle window = Os.NextWindow;
    Resident.Run.MessageLoop = [&] {
        DeliverPosted();
        // Asked for while the icon is being docked, Wine drops a balloon.
        EXPECT_TRUE(Resident.Tray.Balloons.empty());
        Dispatch(window, WmTimer, ForegroundTimer);
        EXPECT_EQ(Resident.Tray.Balloons,
                  (std::vector<FakeNotificationArea::Balloon>{
                      {"qbdconf.ini の一部を読めませんでした",
                       "1行目: 引用符が閉じていません\n元のファイルは qbdconf.ini.bak に残します"}}));
        EXPECT_LT(PlaceOf("AddTrayIcon 0 1035 0 QBD 0.15"), PlaceOf("ShowTrayBalloon 0 qbdconf.ini の一部を読めませんでした / "
                                                                  "1行目: 引用符が閉じていません\n元のファイルは qbdconf.ini.bak に残します"));
        EXPECT_EQ(ReadTestFile("qbdconf.ini.bak"), "");
        Dispatch(window, WmCommand, IDM_EXIT);
        Dispatch(window, WmDestroy);
    };
    EXPECT_EQ(Tool.Run(Instance, Procedure), 0);
    EXPECT_EQ(Resident.Tray.Balloons.size(), 1u);
    EXPECT_EQ(ReadTestFile("qbdconf.ini.bak"), conf);
    std::string saved = ReadTestFile("qbdconf.ini");
    EXPECT_EQ(saved.find("400"), std::string::npos);
    for (const char* kept : {"tabkey=2,33\r\n", "panel=\"notepad.exe\",\"p.pnl\",0,40,50\r\n", "click=c.wav\r\n"}) {
        EXPECT_NE(saved.find(kept), std::string::npos) << kept;
    }
    std::remove("qbdconf.ini.bak");
}

} // namespace
