#include "resident/core/panel_selection.h"

#include "qbddll/core/key_translation.h"
#include "tests/fake_foreground_applications.h"
#include "tests/fake_platform.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

namespace {

// The hook library as the tool sees it, backed by the real translation core.
class TranslationCoreLibrary : public KeyHookLibrary {
public:
    explicit TranslationCoreLibrary(KeyTranslation& core) : Core(core) {}
    void SetKeyTrans(const KeyTransEntry* entries, int32_t count) override
    {
        ++Loads;
        Core.LoadKeyTrans(entries, count);
    }
    void SetKeyOnOff(int32_t on) override { Core.SetKeyOnOff(on); }
    KeyTranslation& Core;
    int Loads = 0;
};

WindowHandle Window(uintptr_t n) { return reinterpret_cast<WindowHandle>(n); }

const WindowHandle MainWindow = Window(1);
const WindowHandle OwnDialog = Window(2);      // a dialog of the tool, on the main window's thread
const WindowHandle Notepad = Window(10);
const WindowHandle NotepadDialog = Window(11);  // another window of the same thread
const WindowHandle Paint = Window(20);
const WindowHandle Unnamed = Window(30);       // its executable cannot be found
const WindowHandle Locked = Window(40);        // its thread refuses attachment
const WindowHandle Elevated = Window(50);      // runs above the tool

class PanelSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeTestFolder("panel");
        WritePanel("a.pnl", "pos=10,20\r\nsize=100,50\r\nbtn=0,0,40,20,\"T\",3,65,0,0,0,16,16\r\n"
                            "btn=50,0,40,20,\"P\",1,80,0,0,0,16,16\r\nkey=66,67,0\r\n");
        WritePanel("b.pnl", "pos=30,40\r\nsize=80,30\r\n");
        WritePanel("fixed.pnl", "pos=5,6\r\nsize=80,30\r\nfixpos=1\r\n");
        Applications.Owners = {{MainWindow, {1, 10}}, {OwnDialog, {1, 10}},       {Notepad, {100, 1000}},
                           {NotepadDialog, {100, 1000}}, {Paint, {200, 2000}}, {Unnamed, {300, 3000}},
                           {Locked, {400, 4000}}, {Elevated, {500, 5000}}};
        Applications.ExeNames = {{10, "quillboard.exe"}, {1000, "NOTEPAD.EXE"}, {2000, "mspaint.exe"}, {4000, "locked.exe"},
                                 {5000, "admin.exe"}};
        Applications.Elevated = {5000};
        Applications.Unattachable = {{400, true}};
        Os.WorkArea = Rect{0, 0, 1024, 768};
        ThePanel.Window = MainWindow;
        ThePanel.InputEnabled = 1;
        ThePanel.Width = 0;
        Selection.ApplySetting();
    }

    static void WritePanel(const std::string& name, const std::string& text) { WriteTestFile("panel\\" + name, text); }

    void Foreground(WindowHandle window)
    {
        Os.Foreground = window;
        Selection.TrackForeground();
    }
    void Portrait() { Applications.ScreenWidth = 600, Applications.ScreenHeight = 800; }
    void LatchToggle()
    {
        ThePanel.PenDown(5, 5);
        ThePanel.PenUp();
        ASSERT_TRUE(Os.KeyDown[65]);
    }

    FakePlatform Os;
    FakeForegroundApplications Applications;
    KeyTranslation Core{Os};
    TranslationCoreLibrary Hooks{Core};
    ToolSettings Settings;
    Panel ThePanel{Os};
    ConfigDialogWindow ConfigDialog;
    PanelSelection Selection{Settings, ThePanel, Os, Applications, Hooks, ConfigDialog};
};

TEST_F(PanelSelectionTest, RowChoiceByApplicationAndOrientation)
{
    struct {
        const char* Name;
        std::vector<PanelEntry> Rows;
        bool Portrait;
        int Expected;
        int32_t Width = 0;  // when not 0, a screen of this width and height
    } cases[] = {
        {"portrait-only row skipped in landscape",
         {{PosUnset, PosUnset, OrientPortrait, "notepad.exe", "a.pnl"}, {PosUnset, PosUnset, OrientBoth, "notepad.exe", "b.pnl"}},
         false, 1},
        {"portrait-only row first in portrait",
         {{PosUnset, PosUnset, OrientPortrait, "notepad.exe", "a.pnl"}, {PosUnset, PosUnset, OrientBoth, "notepad.exe", "b.pnl"}},
         true, 0},
        {"named row beats an earlier fallback row",
         {{PosUnset, PosUnset, OrientBoth, "", "b.pnl"}, {PosUnset, PosUnset, OrientLandscape, "Notepad.exe", "a.pnl"}},
         false, 1},
        {"fallback row when no row names the application",
         {{PosUnset, PosUnset, OrientBoth, "mspaint.exe", "a.pnl"}, {PosUnset, PosUnset, OrientBoth, "", "b.pnl"}},
         false, 1},
        {"a square screen is landscape",
         {{PosUnset, PosUnset, OrientPortrait, "notepad.exe", "a.pnl"}, {PosUnset, PosUnset, OrientLandscape, "notepad.exe", "b.pnl"}},
         false, 1, 800},
        {"orientation outside the codes never fits",
         {{PosUnset, PosUnset, 7, "notepad.exe", "a.pnl"}, {PosUnset, PosUnset, OrientBoth, "", "b.pnl"}}, false, 1},
    };
    for (const auto& c : cases) {
        Settings.Entries = c.Rows;
        Applications.ScreenWidth = c.Portrait ? 600 : 1024;
        Applications.ScreenHeight = c.Portrait ? 800 : 768;
        if (c.Width != 0) Applications.ScreenWidth = Applications.ScreenHeight = c.Width;
        Selection.ForgetLoadedPanel();
        Selection.CurrentExe = "notepad.exe";
        EXPECT_EQ(Selection.SelectPanel(false), 1) << c.Name;
        EXPECT_EQ(Selection.CurrentRow, c.Expected) << c.Name;
        EXPECT_EQ(Selection.LoadedPanelFile, c.Rows[c.Expected].PanelFile) << c.Name;
    }
}

TEST_F(PanelSelectionTest, ForegroundApplicationBringsItsPanelAndTranslation)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Foreground(Notepad);
    EXPECT_EQ(Selection.CurrentExe, "NOTEPAD.EXE");
    EXPECT_EQ(Applications.Attachments, (std::vector<FakeForegroundApplications::Attachment>{{1, 100, true}}));
    EXPECT_EQ(Selection.CurrentRow, 0);
    EXPECT_TRUE(Selection.PanelInForce);
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_EQ(ThePanel.X, 10);
    EXPECT_EQ(Core.KeyOn, 1);
    EXPECT_EQ(Core.Table.OutKey[66], 67);
    // The same window, or another one of the same thread, looks nothing up again.
    int lookups = Applications.ExeNameLookups;
    Foreground(Notepad);
    Foreground(NotepadDialog);
    EXPECT_EQ(Applications.ExeNameLookups, lookups);
    EXPECT_EQ(Applications.Attachments.size(), 1u);
    // Another thread of the same application, its name in other letters: the
    // row the user stepped to stays in force.
    Settings.AddEntry("notepad.exe", "b.pnl", OrientBoth, PosUnset, PosUnset);
    Selection.SelectPanel(true);
    ASSERT_EQ(Selection.CurrentRow, 1);
    Applications.Owners[Window(12)] = {101, 1001};
    Applications.ExeNames[1001] = "notepad.exe";
    Foreground(Window(12));
    EXPECT_EQ(Selection.AttachedThread, 101u);
    EXPECT_EQ(Selection.CurrentRow, 1);
    Foreground(Notepad);
    // Another application's thread: detached from the old one before attaching.
    Foreground(Paint);
    EXPECT_EQ(Applications.Attachments, (std::vector<FakeForegroundApplications::Attachment>{{1, 100, true},
                                                                                  {1, 100, false},
                                                                                  {1, 101, true},
                                                                                  {1, 101, false},
                                                                                  {1, 100, true},
                                                                                  {1, 100, false},
                                                                                  {1, 200, true}}));
    EXPECT_EQ(Selection.AttachedThread, 200u);
    EXPECT_EQ(Applications.AttachedTo(1), (std::set<uint32_t>{200}));
}

TEST_F(PanelSelectionTest, WindowsThatCannotBeTrackedChangeNothing)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Foreground(Notepad);
    // The tool's own panel window is passed over before anything is asked of it.
    Foreground(MainWindow);
    EXPECT_EQ(Applications.Attachments.size(), 1u);
    EXPECT_EQ(Selection.AttachedThread, 100u);
    const WindowHandle gone = Window(99);  // no thread owns it any more
    for (WindowHandle window : {OwnDialog, Locked, Unnamed, gone, static_cast<WindowHandle>(nullptr)}) {
        Foreground(window);
        EXPECT_EQ(Selection.CurrentExe, "NOTEPAD.EXE");
        EXPECT_EQ(Selection.CurrentRow, 0);
        EXPECT_TRUE(ThePanel.IsVisible());
        EXPECT_EQ(Core.KeyOn, 1);
    }
    for (const auto& attachment : Applications.Attachments) EXPECT_NE(attachment.To, 0u);
    // A refused window is remembered and not tried again until another comes.
    Foreground(Locked);
    size_t attempts = Applications.Attachments.size();
    Foreground(Locked);
    EXPECT_EQ(Applications.Attachments.size(), attempts);
    // Back from a window that could not be attached, the application's thread
    // is attached again: it was let go on the way.
    Foreground(Notepad);
    EXPECT_EQ(Applications.Attachments.back(), (FakeForegroundApplications::Attachment{1, 100, true}));
    EXPECT_EQ(Applications.AttachedTo(1), (std::set<uint32_t>{100}));
    EXPECT_EQ(Selection.AttachedThread, 100u);
    // The tool's own dialog in front keeps the input attached, and is not
    // where the user works: the tray gives the foreground back to Notepad.
    attempts = Applications.Attachments.size();
    Foreground(OwnDialog);
    EXPECT_EQ(Applications.Attachments.size(), attempts);
    EXPECT_EQ(Selection.WorkingWindow(), Notepad);
    Foreground(Notepad);
    EXPECT_EQ(Applications.Attachments.size(), attempts);
    EXPECT_EQ(Applications.AttachedTo(1), (std::set<uint32_t>{100}));
}

// The input attached is that of the thread the selection was made on; the
// working window is the application's, whatever came in front after it.
TEST_F(PanelSelectionTest, AttachesTheInputOfItsOwnThreadAndLetsItGo)
{
    Applications.OwnThread = 7;
    PanelSelection selection{Settings, ThePanel, Os, Applications, Hooks, ConfigDialog};
    for (WindowHandle window : {Notepad, Notepad, MainWindow, static_cast<WindowHandle>(nullptr)}) {
        Os.Foreground = window;
        selection.TrackForeground();
        EXPECT_EQ(selection.WorkingWindow(), Notepad);
    }
    EXPECT_EQ(Applications.AttachedTo(7), (std::set<uint32_t>{100}));
    selection.DetachInput();
    EXPECT_TRUE(Applications.Attached.empty());
    EXPECT_EQ(selection.AttachedThread, 0u);
}

// A click on a tray icon puts the taskbar in front until the tool gives the
// foreground back: the panel, its translation and the input stay with the
// application, also where the shell has a panel of its own for its folder
// windows, which run on other threads of the same process.
TEST_F(PanelSelectionTest, TaskbarInFrontLeavesThePanelWithTheApplication)
{
    const WindowHandle taskbar = Window(60), tray = Window(61), folder = Window(62);
    Applications.Owners[taskbar] = {600, 6000};
    Applications.Owners[tray] = {600, 6000};
    Applications.Owners[folder] = {601, 6000};
    Applications.ExeNames[6000] = "explorer.exe";
    Applications.TrayThread = 600;
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Settings.AddEntry("explorer.exe", "b.pnl", OrientBoth, PosUnset, PosUnset);
    Foreground(Notepad);
    int lookups = Applications.ExeNameLookups;
    for (WindowHandle window : {taskbar, tray, Notepad, tray}) {
        Foreground(window);
        EXPECT_EQ(Selection.LoadedPanelFile, "a.pnl");
        EXPECT_TRUE(ThePanel.IsVisible());
        EXPECT_EQ(Core.KeyOn, 1);
        EXPECT_EQ(Applications.AttachedTo(1), (std::set<uint32_t>{100}));
        EXPECT_EQ(Selection.WorkingWindow(), Notepad);
    }
    EXPECT_EQ(Applications.ExeNameLookups, lookups);
    EXPECT_EQ(Applications.Attachments.size(), 1u);
    Foreground(folder);
    EXPECT_EQ(Selection.LoadedPanelFile, "b.pnl");
    EXPECT_EQ(Applications.AttachedTo(1), (std::set<uint32_t>{601}));
    EXPECT_EQ(Selection.WorkingWindow(), folder);
}

TEST_F(PanelSelectionTest, RightClickCyclesThroughRowsNamingTheApplication)
{
    for (const char* app : {"notepad.exe", "", "mspaint.exe", "notepad.exe", "", "NOTEPAD.EXE"}) {
        Settings.AddEntry(app, "b.pnl", OrientBoth, PosUnset, PosUnset);
    }
    struct {
        const char* Exe;
        std::vector<int> Rows;
    } cases[] = {
        {"notepad.exe", {0, 3, 5, 0}},
        {"mspaint.exe", {2, 2}},
        {"other.exe", {1, 4, 1}},  // no row names it: the fallback rows take turns
    };
    for (const auto& c : cases) {
        Selection.CurrentExe = c.Exe;
        ASSERT_EQ(Selection.SelectPanel(false), 1) << c.Exe;
        std::vector<int> rows{Selection.CurrentRow};
        while (rows.size() < c.Rows.size()) {
            Selection.SelectPanel(true);
            rows.push_back(Selection.CurrentRow);
        }
        EXPECT_EQ(rows, c.Rows) << c.Exe;
    }
}

TEST_F(PanelSelectionTest, NoRowHidesThePanelAndSettingsDoNotBringTranslationBack)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Foreground(Notepad);
    ASSERT_EQ(Core.KeyOn, 1);
    LatchToggle();
    Foreground(Paint);
    EXPECT_FALSE(Os.KeyDown[65]);
    EXPECT_EQ(Selection.CurrentRow, -1);
    EXPECT_FALSE(Selection.PanelInForce);
    EXPECT_FALSE(ThePanel.IsVisible());
    EXPECT_EQ(Core.KeyOn, 0);
    Settings.ActiveSetting = 1;
    Settings.Config[1] = CfgShowPanel | CfgKeyTrans;
    Selection.ApplySetting();
    EXPECT_EQ(Core.KeyOn, 0);
    EXPECT_FALSE(ThePanel.IsVisible());
}

// A row whose panel file is missing, or that names none at all.
class UnloadableRowTest : public PanelSelectionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnloadableRowTest, BeepsHidesAndStopsTranslationEachTime)
{
    Settings.AddEntry("notepad.exe", GetParam(), OrientBoth, PosUnset, PosUnset);
    Settings.AddEntry("mspaint.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Foreground(Notepad);
    EXPECT_EQ(Applications.Beeps, 1);
    EXPECT_EQ(Selection.CurrentRow, -1);
    EXPECT_FALSE(Selection.PanelInForce);
    EXPECT_EQ(Core.KeyOn, 0);
    Foreground(Paint);
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_EQ(Applications.Beeps, 1);
    LatchToggle();
    // As after the configuration dialog: nothing counts as loaded, yet the
    // previous panel and its translations must not stay in force.
    Selection.ForgetLoadedPanel();
    Foreground(Notepad);
    EXPECT_EQ(Applications.Beeps, 2);
    EXPECT_FALSE(ThePanel.IsVisible());
    EXPECT_FALSE(Selection.PanelInForce);
    EXPECT_EQ(Core.KeyOn, 0);
    EXPECT_FALSE(Os.KeyDown[65]);
    EXPECT_EQ(Selection.SelectPanel(false), -1);
    EXPECT_EQ(Applications.Beeps, 3);
    // Each try recorded for the owner to tell; the loaded a.pnl is whole.
    ASSERT_EQ(Selection.LoadTroubles.size(), 3u);
    for (const PanelLoadTrouble& trouble : Selection.LoadTroubles) {
        EXPECT_EQ(trouble.File, GetParam());
        EXPECT_FALSE(trouble.Loaded);
    }
}

INSTANTIATE_TEST_SUITE_P(MissingOrEmptyName, UnloadableRowTest, ::testing::Values("missing.pnl", ""));

TEST_F(PanelSelectionTest, RowsSharingAPanelFileKeepLatchedToggles)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Settings.AddEntry("mspaint.exe", "A.PNL", OrientBoth, PosUnset, PosUnset);
    Foreground(Notepad);
    ThePanel.PenDown(5, 5);  // the toggle button
    ThePanel.PenUp();
    ASSERT_EQ(ThePanel.Buttons[0].Held, 1);
    Foreground(Paint);
    EXPECT_EQ(Hooks.Loads, 1);
    EXPECT_EQ(ThePanel.Buttons[0].Held, 1);
    EXPECT_TRUE(Os.KeyDown[65]);
    // A different panel file releases the latched key first.
    Settings.Entries[1].PanelFile = "b.pnl";
    Selection.SelectPanel(false);
    EXPECT_FALSE(Os.KeyDown[65]);
    EXPECT_EQ(Hooks.Loads, 2);
}

TEST_F(PanelSelectionTest, PositionRulesAndStoringTheDraggedPosition)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, 300, 400);
    Settings.SharedPos[0] = {50, 60};
    Settings.SharedPos[1] = {70, 80};
    Selection.CurrentExe = "notepad.exe";
    Selection.SelectPanel(false);
    EXPECT_EQ(ThePanel.X, 300);  // the row's own position
    Settings.Config[0] |= CfgSharePos;
    Selection.SelectPanel(false);
    EXPECT_EQ(ThePanel.X, 50);
    // The panel was shown already: the window itself goes there too.
    EXPECT_EQ(Os.Moves.back().X, 50);
    EXPECT_EQ(Os.Moves.back().Y, 60);
    Portrait();
    Selection.SelectPanel(false);
    EXPECT_EQ(ThePanel.Y, 80);
    // A drag ends: both the shared position of this orientation and the row take it.
    ThePanel.MoveBy(5, 5);
    Selection.StorePanelPos();
    EXPECT_EQ(Settings.SharedPos[1].X, 75);
    EXPECT_EQ(Settings.Entries[0].X, 75);
    EXPECT_EQ(Settings.SharedPos[0].X, 50);
    // Without either rule the panel keeps where it is.
    Settings.Config[0] &= ~CfgSharePos;
    Settings.Entries[0].X = PosUnset;
    ThePanel.X = 123;
    Selection.SelectPanel(false);
    EXPECT_EQ(ThePanel.X, 123);
    // A position off the work area, stored on a larger screen, is pulled back in.
    Settings.Entries[0].X = 2000;
    Settings.Entries[0].Y = -50;
    Selection.SelectPanel(false);
    EXPECT_EQ(ThePanel.X, 1024 - 100);
    EXPECT_EQ(ThePanel.Y, 0);
    EXPECT_EQ(Os.Moves.back().X, 1024 - 100);
}

TEST_F(PanelSelectionTest, PanelSwitchFinishesAPressedButton)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Settings.AddEntry("mspaint.exe", "b.pnl", OrientBoth, PosUnset, PosUnset);
    Foreground(Notepad);
    ThePanel.PenDown(55, 5);  // the push button, its lift not yet come
    ASSERT_TRUE(Os.KeyDown[80]);
    Foreground(Paint);
    EXPECT_FALSE(Os.KeyDown[80]);
    EXPECT_EQ(ThePanel.PressedIndex, -1);
}

TEST_F(PanelSelectionTest, HiddenPanelStoresNoPosition)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Settings.Config[0] = CfgKeyTrans;
    Selection.ApplySetting();
    Foreground(Notepad);
    ASSERT_FALSE(ThePanel.IsVisible());
    Selection.StorePanelPos();
    EXPECT_EQ(Settings.Entries[0].X, PosUnset);
    EXPECT_EQ(Settings.SharedPos[0].X, 0);
}

TEST_F(PanelSelectionTest, FixedPanelsAreNeverMovedOrStored)
{
    Settings.AddEntry("notepad.exe", "fixed.pnl", OrientBoth, 300, 400);
    Settings.Config[0] |= CfgSharePos;
    Settings.SharedPos[0] = {50, 60};
    Selection.CurrentExe = "notepad.exe";
    Selection.SelectPanel(false);
    EXPECT_EQ(ThePanel.X, 5);
    Selection.StorePanelPos();
    EXPECT_EQ(Settings.SharedPos[0].X, 50);
    EXPECT_EQ(Settings.Entries[0].X, 300);
}

TEST_F(PanelSelectionTest, TranslationFollowsTheKeyFlagOfTheActiveSetting)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Selection.CurrentExe = "notepad.exe";
    struct {
        uint32_t Config;
        bool Shown;
        int32_t KeyOn;
    } cases[] = {
        {CfgShowPanel, true, 0},
        {CfgShowPanel | CfgKeyTrans, true, 1},
        {CfgKeyTrans, false, 1},  // a hidden panel still translates
    };
    for (const auto& c : cases) {
        Settings.Config[0] = c.Config;
        Selection.ApplySetting();
        Core.SetKeyOnOff(1 - c.KeyOn);
        EXPECT_EQ(Selection.SelectPanel(false), 1) << c.Config;
        EXPECT_EQ(ThePanel.IsVisible(), c.Shown) << c.Config;
        EXPECT_EQ(Core.KeyOn, c.KeyOn) << c.Config;
    }
}

TEST_F(PanelSelectionTest, SettingSwitchShowsOrHidesWithoutSelecting)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Settings.Config[1] = 0;
    Foreground(Notepad);
    ThePanel.MoveBy(7, 0);
    Settings.ActiveSetting = 1;
    Selection.ApplySetting();
    EXPECT_FALSE(ThePanel.IsVisible());
    EXPECT_EQ(Core.KeyOn, 0);
    Settings.ActiveSetting = 0;
    Selection.ApplySetting();
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_EQ(ThePanel.X, 17);
    EXPECT_EQ(Core.KeyOn, 1);
    // A row placed while the panel was hidden, off the work area: it comes
    // into view when shown.
    Settings.ActiveSetting = 1;
    Selection.ApplySetting();
    Settings.Entries[0].X = 2000;
    Settings.Entries[0].Y = 2000;
    Selection.SelectPanel(false);
    Settings.ActiveSetting = 0;
    Selection.ApplySetting();
    EXPECT_EQ(ThePanel.X, 1024 - 100);
    EXPECT_EQ(ThePanel.Y, 768 - 50);
}

// The search for a new application starts at the first row, wherever the
// previous application's row was.
TEST_F(PanelSelectionTest, AnotherApplicationIsSearchedFromTheFirstRow)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Settings.AddEntry("mspaint.exe", "b.pnl", OrientBoth, PosUnset, PosUnset);
    Settings.AddEntry("notepad.exe", "b.pnl", OrientBoth, PosUnset, PosUnset);
    Foreground(Notepad);
    EXPECT_EQ(Selection.CurrentRow, 0);
    Foreground(Paint);
    EXPECT_EQ(Selection.CurrentRow, 1);
    Foreground(Notepad);
    EXPECT_EQ(Selection.CurrentRow, 0);
}

TEST_F(PanelSelectionTest, OpenConfigurationDialogMakesSelectionInert)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Foreground(Notepad);
    // The dialog opens: the panel hides and the loaded file is forgotten.
    ConfigDialog.Opened(Window(99));
    ThePanel.SetVisible(false, true);
    Selection.ForgetLoadedPanel();
    Settings.Config[0] = CfgShowPanel;
    Selection.ApplySetting();
    EXPECT_FALSE(ThePanel.IsVisible());
    EXPECT_EQ(Core.KeyOn, 1);
    EXPECT_EQ(Selection.SelectPanel(false), 0);
    EXPECT_EQ(Selection.CurrentRow, -1);
    // Closed: the same panel file is read again.
    ConfigDialog.Closed();
    EXPECT_EQ(Selection.SelectPanel(false), 1);
    EXPECT_EQ(Hooks.Loads, 2);
    EXPECT_TRUE(ThePanel.IsVisible());
}

} // namespace

namespace {

// Over an application above the tool nothing the tool sends arrives: the
// panel in force stays, greyed, refusing taps, and the translation lets every
// key pass; a normal application in front again restores both.
TEST_F(PanelSelectionTest, ElevatedApplicationGreysThePanelAndPassesKeysThrough)
{
    Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, PosUnset, PosUnset);
    Settings.AddEntry("admin.exe", "b.pnl", OrientBoth, PosUnset, PosUnset);
    Foreground(Notepad);
    LatchToggle();
    ASSERT_EQ(Core.KeyOn, 1);
    size_t sent = Os.Sent.size();
    Os.Invalidated.clear();

    Foreground(Elevated);
    EXPECT_TRUE(Selection.ForegroundElevated);
    EXPECT_TRUE(ThePanel.TargetRefusesInput);
    ASSERT_FALSE(Os.Invalidated.empty());
    EXPECT_FALSE(Os.Invalidated.back().HasRect) << "the whole panel is drawn anew";
    EXPECT_EQ(Core.KeyOn, 0);
    EXPECT_EQ(Selection.LoadedPanelFile, "a.pnl");
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_EQ(Selection.AttachedThread, 0u);
    EXPECT_TRUE(Applications.AttachedTo(1).empty());
    for (const auto& attachment : Applications.Attachments) EXPECT_NE(attachment.To, 500u);
    // A tap on the toggle and on the push button.
    for (int32_t x : {5, 55}) {
        ThePanel.PenDown(x, 5);
        ThePanel.PenUp();
    }
    EXPECT_EQ(Os.Sent.size(), sent);
    EXPECT_EQ(ThePanel.Buttons[0].Held, 1);
    EXPECT_TRUE(Os.KeyDown[65]);
    // A setting switched meanwhile keeps the translation off.
    Selection.ApplySetting();
    EXPECT_EQ(Core.KeyOn, 0);

    Foreground(Notepad);
    EXPECT_FALSE(Selection.ForegroundElevated);
    EXPECT_FALSE(ThePanel.TargetRefusesInput);
    EXPECT_EQ(Core.KeyOn, 1);
    EXPECT_EQ(Selection.AttachedThread, 100u);
    ThePanel.PenDown(5, 5);
    ThePanel.PenUp();
    EXPECT_FALSE(Os.KeyDown[65]);
    EXPECT_EQ(ThePanel.Buttons[0].Held, 0);

    // Any normal window in front restores, also one whose input cannot be attached.
    Foreground(Elevated);
    Foreground(Locked);
    EXPECT_FALSE(ThePanel.TargetRefusesInput);
    EXPECT_EQ(Core.KeyOn, 1);
}

} // namespace
