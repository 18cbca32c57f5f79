/*
 * Runs EntryDialog against a fake dialog and a fake host, so no window or file dialog opens. Fill
 * puts a row of the settings into the controls, PickPanelFile may replace the panel file box, and
 * Store checks the boxes and writes them back to the same settings. The index given to the
 * constructor decides whether Store changes a row or appends one. Tests set the fake's controls
 * between these calls to stand for the user's input.
 */
#include "resident/core/entry_dialog.h"

#include "resident/core/resource_ids.h"
#include "tests/fake_dialog_controls.h"
#include "tests/fake_file_choice.h"

#include <gtest/gtest.h>

namespace {

// Answers the file dialog from Files and keeps the message texts in order, so a test can also
// prove that nothing was said.
class FakeEntryHost : public EntryDialogHost {
public:
    FileChoice ChooseFile(const FileDialogRequest& request, std::string* path) override
    {
        return Files.Choose(request, path);
    }
    void ShowMessage(const char* text) override { Messages.push_back(text); }

    FakeFileChoice Files;
    std::vector<std::string> Messages;
};

// The order gives the digits of the check strings their meaning, both when read and when set:
// "010" is landscape alone.
const int OrientationButtons[] = {IDC_ENTRY_BOTH, IDC_ENTRY_LANDSCAPE, IDC_ENTRY_PORTRAIT};

class EntryDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings.AddEntry("notepad.exe", "note.pnl", OrientLandscape, 10, 20);
        // An empty application must not turn up in the list of applications offered, and the unset
        // position must survive an edit of the row.
        Settings.AddEntry("", "any.pnl", OrientPortrait, PosUnset, PosUnset);
        Settings.AddEntry("MSPAINT.EXE", "paint.pnl", 7, 1, 2);
    }
    // The radio buttons as one word: 両方向 横方向 縦方向.
    static std::string CheckedButtons(FakeDialog& dialog)
    {
        std::string checked;
        for (int id : OrientationButtons) checked += dialog.Checks[id] ? '1' : '0';
        return checked;
    }

    const std::string ProgramFolder = "C:\\QB";
    ToolSettings Settings;
    FakeEntryHost Host;
    FakeDialog Dialog;
};

TEST_F(EntryDialogTest, FillShowsTheEditedRowAndANewRowOffersBothOrientations)
{
    const struct {
        int Index;
        const char* Application;
        const char* PanelFile;
        const char* Checked;
    } cases[] = {
        {0, "notepad.exe", "note.pnl", "010"},
        {1, "", "any.pnl", "001"},
        {2, "MSPAINT.EXE", "paint.pnl", "100"},  // a hand-edited orientation
        {-1, nullptr, nullptr, "100"},
        {3, nullptr, nullptr, "100"},
    };
    for (const auto& c : cases) {
        // A fresh dialog for each case, as texts left by an earlier row would make the boxes of a
        // new row look filled.
        FakeDialog dialog;
        EntryDialog entry(Settings, ProgramFolder, c.Index, Host);
        entry.Fill(dialog, {});
        SCOPED_TRACE(c.Index);
        if (c.Application != nullptr) {
            EXPECT_EQ(dialog.Texts[IDC_ENTRY_APPLICATION], c.Application);
            EXPECT_EQ(dialog.Texts[IDC_ENTRY_PANEL_FILE], c.PanelFile);
        } else {
            // Counting tells a box that was never written from one that was set to an empty text.
            EXPECT_EQ(dialog.Texts.count(IDC_ENTRY_APPLICATION), 0u);
            EXPECT_EQ(dialog.Texts.count(IDC_ENTRY_PANEL_FILE), 0u);
        }
        EXPECT_EQ(CheckedButtons(dialog), c.Checked);
    }
}

TEST_F(EntryDialogTest, ApplicationsOfTheOpenWindowsComeFirstThenTheTablesEachOnce)
{
    EntryDialog entry(Settings, ProgramFolder, -1, Host);
    // The second explorer.exe and the empty name drop out. Of the table's rows, notepad.exe is
    // already there as Notepad.exe, since case is ignored and the first spelling stays, the empty
    // one is skipped, and only MSPAINT.EXE is added.
    entry.Fill(Dialog, {"explorer.exe", "Notepad.exe", "explorer.exe", ""});
    EXPECT_EQ(Dialog.ListItems[IDC_ENTRY_APPLICATION],
              (std::vector<std::string>{"explorer.exe", "Notepad.exe", "MSPAINT.EXE"}));
}

TEST_F(EntryDialogTest, OkStoresTheBoxesAndTheCheckedOrientation)
{
    // The cases share one table, so their order matters: three edits of row 1 leave 3 rows, then
    // the two new rows make 4 and 5. With two buttons checked landscape wins over portrait, and
    // with none the row gets both orientations.
    const struct {
        int Index;
        const char* Checked;
        int32_t Orientation;
        size_t Rows;
    } cases[] = {
        {1, "100", OrientBoth, 3},
        {1, "010", OrientLandscape, 3},
        {1, "001", OrientPortrait, 3},
        {-1, "011", OrientLandscape, 4},
        {-1, "000", OrientBoth, 5},
    };
    for (const auto& c : cases) {
        EntryDialog entry(Settings, ProgramFolder, c.Index, Host);
        entry.Fill(Dialog, {});
        Dialog.SetText(IDC_ENTRY_APPLICATION, "B.EXE");
        Dialog.SetText(IDC_ENTRY_PANEL_FILE, "sub\\b.pnl");
        // Set directly, so that states a working radio group would not give, such as "011" and
        // "000", reach Store too.
        for (int i = 0; i < 3; ++i) Dialog.Checks[OrientationButtons[i]] = c.Checked[i] == '1';
        SCOPED_TRACE(c.Checked);
        EXPECT_TRUE(entry.Store(Dialog));
        ASSERT_EQ(Settings.Entries.size(), c.Rows);
        const PanelEntry& row = c.Index >= 0 ? Settings.Entries[1] : Settings.Entries.back();
        EXPECT_EQ(row.Application, "B.EXE");
        EXPECT_EQ(row.PanelFile, "sub\\b.pnl");
        EXPECT_EQ(row.Orientation, c.Orientation);
    }
    // An edit keeps the row's position and leaves the other rows alone, and an appended row starts
    // with its position unset.
    EXPECT_EQ(Settings.Entries[1].X, PosUnset);
    EXPECT_EQ(Settings.Entries[0].X, 10);
    EXPECT_EQ(Settings.Entries[4].X, PosUnset);
    EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(EntryDialogTest, OkTakesWhatTheBoxesHoldUpTo255BytesAndAnEmptyPanelFileKeepsTheDialogOpen)
{
    EntryDialog edit(Settings, ProgramFolder, 0, Host);
    edit.Fill(Dialog, {});
    Dialog.SetText(IDC_ENTRY_PANEL_FILE, "");
    EXPECT_FALSE(edit.Store(Dialog));
    EXPECT_EQ(Host.Messages, (std::vector<std::string>{"パネルファイル名を指定してください"}));
    // A refused Store changes neither the row nor the number of rows, and the same dialog object
    // can be stored again once the box is filled.
    EXPECT_EQ(Settings.Entries[0].PanelFile, "note.pnl");
    EXPECT_EQ(Settings.Entries.size(), 3u);

    // 254 bytes and a double-byte character that does not fit whole.
    std::string longName = std::string(254, 'n') + "表";
    Dialog.SetText(IDC_ENTRY_APPLICATION, longName.c_str());
    Dialog.SetText(IDC_ENTRY_PANEL_FILE, (std::string(300, 'p') + ".pnl").c_str());
    EXPECT_TRUE(edit.Store(Dialog));
    // The last character would make 256 bytes. A plain cut at 255 would keep half of it, so it is
    // dropped whole and 254 remain.
    EXPECT_EQ(Settings.Entries[0].Application, std::string(254, 'n'));
    // The 304 bytes are cut to 255, which takes the extension off, and Store does not put it back.
    EXPECT_EQ(Settings.Entries[0].PanelFile, std::string(255, 'p'));
}

TEST_F(EntryDialogTest, PanelFileIsTakenOnlyFromThePanelFolderAndANewNameAsAPanelFile)
{
    // The folder is matched without regard to case and cut off, so c:\qb\PANEL\sub\New leaves
    // sub\New, which then gets .pnl. The panels folder begins with the same letters as panel but
    // is another folder and must be refused. The last two cases carry a path that would be
    // accepted, so only the answer can keep the box as it was.
    const struct {
        FileChoice Answer;
        const char* Chosen;
        const char* Box;
        bool Refused;
    } cases[] = {
        {FileChosen, "C:\\QB\\panel\\sub\\x.pnl", "sub\\x.pnl", false},
        {FileChosen, "C:\\QB\\panel\\新しい", "新しい.pnl", false},  // a name not there yet
        {FileChosen, "c:\\qb\\PANEL\\sub\\New", "sub\\New.pnl", false},
        {FileChosen, "C:\\QB\\panels\\x.pnl", "old.pnl", true},
        {FileChosen, "C:\\QB\\panels\\new", "old.pnl", true},
        {FileCancelled, "C:\\QB\\panel\\y.pnl", "old.pnl", false},
        {FileTooLong, "C:\\QB\\panel\\y.pnl", "old.pnl", false},
    };
    for (const auto& c : cases) {
        // A new host for each case keeps the requests and messages of one case out of the next.
        FakeEntryHost host;
        EntryDialog entry(Settings, ProgramFolder, -1, host);
        Dialog.SetText(IDC_ENTRY_PANEL_FILE, "old.pnl");
        host.Files.Answer = c.Answer;
        host.Files.Chosen = c.Chosen;
        entry.PickPanelFile(Dialog);
        SCOPED_TRACE(c.Chosen);
        EXPECT_EQ(Dialog.Texts[IDC_ENTRY_PANEL_FILE], c.Box);
        EXPECT_EQ(host.Messages, c.Refused ? std::vector<std::string>{"パネルファイルはpanelフォルダに入れる必要があります"}
                                           : std::vector<std::string>{});
        ASSERT_EQ(host.Files.Requests.size(), 1u);
        // The dialog starts at the name in the box made into a full path: old.pnl becomes
        // C:\QB\panel\old.pnl.
        ExpectFileRequest(host.Files.Requests[0], {FileOpenOrNew, "パネルファイルの指定", "パネル(*.pnl)", "*.pnl", "pnl", "panel",
                                                   "C:\\QB\\panel\\old.pnl"});
    }
    Dialog.SetText(IDC_ENTRY_PANEL_FILE, "");
    EntryDialog empty(Settings, ProgramFolder, -1, Host);
    empty.PickPanelFile(Dialog);
    // An empty box gives no initial file at all, not the bare folder path.
    EXPECT_EQ(Host.Files.Requests.back().InitialFile, "");
}

}  // namespace
