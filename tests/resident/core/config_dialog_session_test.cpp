/*
 * Runs a whole configuration dialog session against real settings, panel and selection objects,
 * with fakes for the system, the hook library and the warnings. The session writes the settings
 * file, unloads and hides the panel, and then runs the dialog. An answer of 1 keeps the edited
 * settings and saves them, while -1 brings back the state from before. Afterwards the hook library
 * gets the key device filter and the tablet keys, and the panel is selected again from the
 * resulting table. The scripted dialog edits the shared settings directly, as the user would
 * through the controls.
 */
#include "resident/core/config_dialog_session.h"

#include "tests/fake_file_warnings.h"
#include "tests/fake_font_smoothing.h"
#include "tests/fake_foreground_applications.h"
#include "tests/fake_platform.h"
#include "tests/fake_tool_hooks.h"
#include "tests/test_files.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Stands in for the modal dialog: the test says what the user does in it.
class ScriptedDialog : public ConfigDialogRunner {
public:
    // Without a script it answers -1, the same as a cancel.
    int RunConfigDialog() override
    {
        ++Runs;
        return User ? User() : -1;
    }
    std::function<int()> User;
    int Runs = 0;
};

const WindowHandle MainWindow = reinterpret_cast<WindowHandle>(1);
const WindowHandle Notepad = reinterpret_cast<WindowHandle>(10);
const WindowHandle DialogHandle = reinterpret_cast<WindowHandle>(99);

class ConfigDialogSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeTestFolder("panel");
        WriteTestFile("panel\\a.pnl", "pos=10,20\r\nsize=100,50\r\nkey=66,67,0\r\n");
        WriteTestFile("panel\\b.pnl", "pos=30,40\r\nsize=80,30\r\n");
        // A file left by an earlier test would otherwise be mistaken for one this session wrote.
        std::remove(ConfFileName);
        // The foreground window leads to notepad.exe in two steps: handle 10 is owned by process
        // 1000, and 1000 has that name.
        Applications.Owners = {{Notepad, {100, 1000}}};
        Applications.ExeNames = {{1000, "notepad.exe"}};
        Os.WorkArea = Rect{0, 0, 1024, 768};
        ThePanel.Window = MainWindow;
        ThePanel.Width = 0;
        Settings.AddEntry("notepad.exe", "a.pnl", OrientBoth, 11, 22);
        Settings.AddEntry("", "b.pnl", OrientBoth, PosUnset, PosUnset);
        // The only nonzero tablet key at the start; later tests look for 13 at index 2 to see that
        // it was kept or restored.
        Settings.TabletKeys[2] = 13;
        Selection.ApplySetting();
        Os.Foreground = Notepad;
        Selection.TrackForeground();
        // A fatal failure here keeps the test body from running, so each test can rely on a.pnl
        // being loaded and shown.
        ASSERT_TRUE(ThePanel.IsVisible());
        // Drops the calls made by the first selection, so that Calls[0] in a test is the session's
        // own first call.
        Hooks.Calls.clear();
        Session.UseDialog(Dialog);
    }

    // Members are built in this order, and the later ones hold on to the earlier ones, so the
    // fakes and settings must stay above the objects that use them.
    FakePlatform Os;
    FakeForegroundApplications Applications;
    FakeFontSmoothing Smoothing;
    FakeToolHooks Hooks;
    ToolSettings Settings;
    Panel ThePanel{Os};
    ConfigDialogWindow DialogWindow;
    PanelSelection Selection{Settings, ThePanel, Os, Applications, Hooks, DialogWindow};
    ClearTypeRefresh ClearType{Smoothing, Settings};
    ScriptedDialog Dialog;
    FakeFileWarnings Warnings;
    SettingsSaving Saving{Settings, Warnings};
    ConfigDialogSession Session{Settings, Saving, ThePanel, Selection, ClearType, Hooks, DialogWindow};
};

TEST_F(ConfigDialogSessionTest, DialogRunsOverAHiddenPanelAndTheFileOfTheStateBefore)
{
    std::string fileDuringDialog;
    Dialog.User = [&] {
        // The script reports opening and closing itself, since no real dialog window exists to do
        // it.
        DialogWindow.Opened(DialogHandle);
        EXPECT_FALSE(ThePanel.IsVisible());
        EXPECT_TRUE(Selection.LoadedPanelFile.empty());
        fileDuringDialog = ReadTestFile(ConfFileName);
        Settings.RemoveEntry(0);
        DialogWindow.Closed();
        return 1;
    };
    Session.OpenConfigDialog();
    EXPECT_NE(fileDuringDialog.find("notepad.exe"), std::string::npos);
    EXPECT_EQ(ReadTestFile(ConfFileName).find("notepad.exe"), std::string::npos);  // OK commits
    // Only the fallback row is left: the panel comes back with it, reloaded.
    EXPECT_EQ(Selection.LoadedPanelFile, "b.pnl");
    EXPECT_TRUE(ThePanel.IsVisible());
    // The b.pnl row has no position of its own, so X comes from pos=30,40 in the panel file.
    EXPECT_EQ(ThePanel.X, 30);
}

TEST_F(ConfigDialogSessionTest, CancelBringsBackTableTabletKeysAndSmoothing)
{
    Settings.ClearTypeMode = CtStandard;
    Smoothing.Smoothing = SmoothingRgb;
    Dialog.User = [&] {
        Settings.ClearEntries();
        Settings.TabletKeys[2] = 65;
        Settings.KeyDevEnable = 1;
        ClearType.RefreshClearType(false);
        // The refresh above sets SmoothingRgb, the order already in place, so another value is
        // written by hand to make the restoring visible.
        Smoothing.Smoothing = SmoothingBgr;
        return -1;
    };
    // The comma operator writes the file first and then reads it, giving the exact text expected
    // after the cancel.
    std::string before = (Settings.WriteConfFile(ConfFileName), ReadTestFile(ConfFileName));
    Session.OpenConfigDialog();
    ASSERT_EQ(Settings.Entries.size(), 2u);
    EXPECT_EQ(Settings.Entries[0].X, 11);
    EXPECT_EQ(Settings.TabletKeys[2], 13);
    EXPECT_EQ(Settings.KeyDevEnable, 0);
    EXPECT_EQ(Smoothing.Smoothing, SmoothingRgb);
    EXPECT_EQ(ReadTestFile(ConfFileName), before);
    EXPECT_EQ(Selection.LoadedPanelFile, "a.pnl");
    EXPECT_TRUE(ThePanel.IsVisible());
}

TEST_F(ConfigDialogSessionTest, CancelRestoresTheTableEvenWhenTheFileCouldNotBeWritten)
{
    // With no file to read back, the old rows can only come from a copy in memory.
    MakeTestFolder(ConfFileName);  // a folder in the file's place: every write fails
    Dialog.User = [&] {
        Settings.ClearEntries();
        return -1;
    };
    Session.OpenConfigDialog();
    EXPECT_EQ(Settings.Entries.size(), 2u);
    EXPECT_EQ(Selection.LoadedPanelFile, "a.pnl");
    EXPECT_TRUE(Warnings.Shown.empty());
    RemoveTestFolder(ConfFileName);
}

// OK keeps the new table in memory and says that it is not on disk, then
// brings the panel back as after any OK.
TEST_F(ConfigDialogSessionTest, OkWhoseSaveFailsNamesTheFileAndTheSystemsReason)
{
    Dialog.User = [&] {
        Settings.RemoveEntry(0);
        // The save before the dialog has already succeeded by now, so only the one after OK meets
        // the folder.
        std::remove(ConfFileName);
        MakeTestFolder(ConfFileName);
        return 1;
    };
    Session.OpenConfigDialog();
    // Removed before the assertion, which leaves the test on failure and would let the folder
    // break later tests.
    RemoveTestFolder(ConfFileName);
    ASSERT_EQ(Warnings.Calls, (std::vector<std::string>{"ShowWarning"}));
    // The reason taken at the failed save: the system's, not "none".
    EXPECT_EQ(Warnings.Shown[0].rfind(SaveFailedText(ConfFileName, "error "), 0), 0u);
    EXPECT_NE(Warnings.Shown[0], SaveFailedText(ConfFileName, "error 0"));
    EXPECT_EQ(Settings.Entries.size(), 1u);
    EXPECT_EQ(Selection.LoadedPanelFile, "b.pnl");
    EXPECT_TRUE(ThePanel.IsVisible());
}

TEST_F(ConfigDialogSessionTest, HookLibraryGetsTheNewFilterThenTheTabletKeysBeforeTheReselection)
{
    Dialog.User = [&] {
        Settings.KeyDevEnable = 1;
        Settings.KeyDevBit = 0;
        Settings.KeyDevOnOff = 1;
        Settings.TabletKeys[0] = 112;
        return 1;
    };
    Session.OpenConfigDialog();
    ASSERT_GE(Hooks.Calls.size(), 3u);
    EXPECT_EQ(Hooks.Calls[0], "SetKeyDevMask 16 16");
    EXPECT_EQ(Hooks.Calls[1], "SetTabKey");
    // 112 is the new key at index 0, and 13 at index 2 is still the one from SetUp.
    EXPECT_EQ(Hooks.TabKeys, (std::vector<int32_t>{112, 0, 13, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Hooks.Calls[2], "SetKeyTrans 1");  // the reselection reloads the panel's translations
}

// With panel display off the panel stays hidden, also for a moment after the dialog.
TEST_F(ConfigDialogSessionTest, PanelSwitchedOffIsNotShownWhenTheDialogCloses)
{
    // Replaces the whole flag value, so the panel display flag is off and only key translation
    // stays on.
    Settings.Config[0] = CfgKeyTrans;
    Selection.ApplySetting();
    ASSERT_FALSE(ThePanel.IsVisible());
    // Only show and hide calls made from here on are checked by the loop below.
    Os.Shows.clear();
    Dialog.User = [] { return 1; };
    Session.OpenConfigDialog();
    EXPECT_EQ(Selection.LoadedPanelFile, "a.pnl");
    for (const FakePlatform::Shown& shown : Os.Shows) EXPECT_FALSE(shown.Show);
}

TEST_F(ConfigDialogSessionTest, NothingHappensWhileTheDialogIsOpen)
{
    // Marks the dialog as open already, so the session must return before it touches the panel,
    // the hooks or the runner.
    DialogWindow.Opened(DialogHandle);
    Session.OpenConfigDialog();
    EXPECT_EQ(Dialog.Runs, 0);
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_TRUE(Hooks.Calls.empty());
}

}  // namespace
