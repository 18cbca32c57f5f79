/*
 * Drives the logic of the configuration dialog through fake controls, a fake list and a fake host
 * that stands for the dialogs it can open. Fill copies the settings into the controls, and from
 * then on each notification changes the shared settings and refreshes the controls that depend on
 * them. The sound path and the device bit are different: they stay in their boxes until
 * StoreTypedFields reads them. Key boxes report edits even while the logic itself fills them, so
 * many checks make sure that filling is not taken for typing. Row commands change the settings
 * table first and then rebuild the list from it.
 */
#include "resident/core/config_dialog.h"

#include "engine/core/window_messages.h"
#include "resident/core/resource_ids.h"
#include "tests/fake_dialog_controls.h"
#include "tests/fake_file_choice.h"
#include "tests/fake_font_smoothing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each dialog it opens runs the test's own steps and answers what the test says.
class FakeConfigHost : public ConfigDialogHost {
public:
    void RunEntryDialog(int index) override
    {
        EntryDialogs.push_back(index);
        // Runs while the entry dialog counts as open, so a test can inspect the controls or edit
        // the table at that moment.
        if (EntryUser) EntryUser();
    }
    int RunKeyInput(KeyInputVariant variant) override
    {
        KeyInputs.push_back(variant);
        return KeyAnswer;
    }
    FileChoice ChooseFile(const FileDialogRequest& request, std::string* path) override
    {
        return Files.Choose(request, path);
    }
    void StartEditor(const std::string& panelPath) override { Editors.push_back(panelPath); }

    std::vector<int> EntryDialogs;
    std::function<void()> EntryUser;
    std::vector<KeyInputVariant> KeyInputs;
    // -1 is the answer of a cancelled key input, so a test that sets nothing gets a cancel.
    int KeyAnswer = -1;
    FakeFileChoice Files;
    std::vector<std::string> Editors;
};

// This table and the two below share one index: entry k of each belongs to TabletKeys[k], so their
// order must match.
const int NameBoxes[TabletKeyCount] = {IDC_TABLET1_NAME, IDC_TABLET2_NAME, IDC_TABLET3_NAME, IDC_TABLET4_NAME,
                                       IDC_TABLET5_NAME, IDC_TABLET6_NAME, IDC_TABLET7_NAME, IDC_TABLET8_NAME,
                                       IDC_TABLET9_NAME, IDC_TABLET10_NAME};
const int CodeBoxes[TabletKeyCount] = {IDC_TABLET1_CODE, IDC_TABLET2_CODE, IDC_TABLET3_CODE, IDC_TABLET4_CODE,
                                       IDC_TABLET5_CODE, IDC_TABLET6_CODE, IDC_TABLET7_CODE, IDC_TABLET8_CODE,
                                       IDC_TABLET9_CODE, IDC_TABLET10_CODE};
const int CaptureButtons[TabletKeyCount] = {IDC_TABLET1_CAPTURE, IDC_TABLET2_CAPTURE, IDC_TABLET3_CAPTURE,
                                            IDC_TABLET4_CAPTURE, IDC_TABLET5_CAPTURE, IDC_TABLET6_CAPTURE,
                                            IDC_TABLET7_CAPTURE, IDC_TABLET8_CAPTURE, IDC_TABLET9_CAPTURE,
                                            IDC_TABLET10_CAPTURE};
// The order here is the order of the digits that EnabledRowButtons returns.
const int RowButtons[] = {IDC_ENTRY_REMOVE, IDC_ENTRY_EDITOR, IDC_ENTRY_INITIAL_POS, IDC_ENTRY_UP, IDC_ENTRY_DOWN};

// Keys 0x30 to 0x39 named "K0" to "K9": tablet button k has key 0x30 + k.
const char KeyCodes[] = "13=1,Enter\r\n48=1,K0\r\n49=1,K1\r\n50=1,K2\r\n51=1,K3\r\n52=1,K4\r\n53=1,K5\r\n"
                        "54=1,K6\r\n55=1,K7\r\n56=1,K8\r\n57=1,K9\r\n65=1,A,エー\r\n20=2,InOnly\r\n";

class ConfigDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The size leaves out the terminating zero of the literal, which is not part of the text.
        ASSERT_EQ(Keys.LoadKeyCodesText(KeyCodes, sizeof KeyCodes - 1), 0);
        Settings.AddEntry("a.exe", "a.pnl", OrientBoth, 1, 2);
        Settings.AddEntry("b.exe", "b.pnl", OrientLandscape, 3, 4);
        Settings.AddEntry("", "c.pnl", OrientPortrait, PosUnset, PosUnset);
        // Each button gets a different key, so a box wired to the wrong index shows the wrong
        // name.
        for (int k = 0; k < TabletKeyCount; ++k) Settings.TabletKeys[k] = 0x30 + k;
        Settings.ClickSound = "C:\\snd\\tap.wav";
        Settings.KeyDevBit = 7;
        Settings.KeyDevEnable = 0;
        Settings.KeyDevOnOff = 1;
        Settings.ClearTypeMode = CtReverse;
        Settings.ClearTypeRegistry = 0;
        // A key name box notifies its edits like the real one, also while filled.
        Dialog.OnChange = [this](int id) { Logic.TabletKeyTyped(Dialog, id); };
    }

    // Gives the table order as the first letters of the panel files: the three rows from SetUp
    // read "abc".
    std::string Order() const
    {
        std::string order;
        for (const PanelEntry& row : Settings.Entries) order += row.PanelFile.substr(0, 1);
        return order;
    }
    // One digit for each row button, 1 for enabled. "11101" means that only the fourth,
    // IDC_ENTRY_UP, is disabled.
    std::string EnabledRowButtons()
    {
        std::string states;
        for (int id : RowButtons) states += Dialog.Enabled[id] ? '1' : '0';
        return states;
    }
    // The list has to hold the new selection before the logic is told of it, because the button
    // states are worked out from the list.
    void Select(int row)
    {
        List.Select(row);
        Logic.SelectionChanged(Dialog, List);
    }

    // Logic is built from the members above it, so they must be declared first.
    KeyCodeTable Keys;
    ToolSettings Settings;
    FakeFontSmoothing Smoothing;
    ClearTypeRefresh ClearType{Smoothing, Settings};
    FakeConfigHost Host;
    ConfigDialog Logic{Settings, Keys, ClearType, Host};
    FakeDialog Dialog;
    FakeList List;
};

TEST_F(ConfigDialogTest, FillShowsEverySettingInItsOwnControlAndIsNotReadBack)
{
    // A key without a name would read back as none.
    Settings.TabletKeys[4] = 300;
    Logic.Fill(Dialog, List);
    for (int k = 0; k < TabletKeyCount; ++k) {
        bool named = k != 4;
        EXPECT_EQ(Dialog.Texts[NameBoxes[k]], named ? "K" + std::to_string(k) : "") << k;
        EXPECT_EQ(Dialog.Texts[CodeBoxes[k]], named ? "0x3" + std::to_string(k) : "???") << k;
        EXPECT_EQ(Settings.TabletKeys[k], named ? 0x30 + k : 300) << "filling read box " << k << " back";
        // InOnly, marked 2 in the key codes, is not offered, and key 65 appears once under its
        // first name A, not its second one.
        EXPECT_EQ(Dialog.ListItems[NameBoxes[k]], (std::vector<std::string>{"Enter", "K0", "K1", "K2", "K3", "K4", "K5",
                                                                            "K6", "K7", "K8", "K9", "A"}));
    }
    EXPECT_EQ(Dialog.Texts[IDC_CLICK_SOUND], "C:\\snd\\tap.wav");
    EXPECT_EQ(Dialog.Texts[IDC_KEYDEV_BIT], "7");
    const struct {
        int Id;
        bool Checked, Enabled;
    } buttons[] = {
        {IDC_CLEARTYPE_NONE, false, true},     {IDC_CLEARTYPE_STANDARD, false, true},
        {IDC_CLEARTYPE_REVERSE, true, true},   {IDC_CLEARTYPE_REGISTRY, false, true},
        {IDC_KEYDEV_ENABLE, false, true},      {IDC_KEYDEV_ONOFF, true, false},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(Dialog.Checks[b.Id], b.Checked) << b.Id;
        // A control whose enabled state was never set counts as enabled; the count is tested first
        // because reading a missing entry would give false.
        EXPECT_EQ(Dialog.Enabled.count(b.Id) == 0 || Dialog.Enabled[b.Id], b.Enabled) << b.Id;
    }
    EXPECT_FALSE(Dialog.Enabled[IDC_KEYDEV_BIT]);
    // The third column joins orientation and position: 1,2 gives "両/1,2", and an unset position
    // reads 未定.
    EXPECT_EQ(List.Rows, (std::vector<RowTexts>{{"a.exe", "a.pnl", "両/1,2"}, {"b.exe", "b.pnl", "横/3,4"},
                                                {"", "c.pnl", "縦/未定"}}));
    EXPECT_EQ(List.Selected, -1);
    EXPECT_EQ(EnabledRowButtons(), "00000");
    // Filling must not queue a reread, which would turn the nameless key 300 into none.
    EXPECT_TRUE(Dialog.Posted.empty());
}

TEST_F(ConfigDialogTest, ModeAndFlagsChooseWhatIsCheckedAndWhatApplies)
{
    // The registry box applies unless the mode is CtNone, and stays checked even when it does not
    // apply. Any nonzero registry value, such as 5, shows as checked.
    const struct {
        int32_t Mode, Registry, Enable, OnOff;
        int Radio;
        bool RegistryApplies;
    } cases[] = {
        {CtNone, 1, 1, 0, IDC_CLEARTYPE_NONE, false},
        {CtStandard, 0, 0, 1, IDC_CLEARTYPE_STANDARD, true},
        {CtReverse, 5, 1, 1, IDC_CLEARTYPE_REVERSE, true},
    };
    for (const auto& c : cases) {
        // A new dialog for each row, so no check mark or enabled state left from the row before
        // can satisfy the checks.
        FakeDialog dialog;
        Settings.ClearTypeMode = c.Mode;
        Settings.ClearTypeRegistry = c.Registry;
        Settings.KeyDevEnable = c.Enable;
        Settings.KeyDevOnOff = c.OnOff;
        Logic.Fill(dialog, List);
        SCOPED_TRACE(c.Mode);
        for (int id : {IDC_CLEARTYPE_NONE, IDC_CLEARTYPE_STANDARD, IDC_CLEARTYPE_REVERSE})
            EXPECT_EQ(dialog.Checks[id], id == c.Radio) << id;
        EXPECT_EQ(dialog.Checks[IDC_CLEARTYPE_REGISTRY], c.Registry != 0);
        EXPECT_EQ(dialog.Enabled[IDC_CLEARTYPE_REGISTRY], c.RegistryApplies);
        EXPECT_EQ(dialog.Checks[IDC_KEYDEV_ENABLE], c.Enable != 0);
        EXPECT_EQ(dialog.Checks[IDC_KEYDEV_ONOFF], c.OnOff != 0);
        EXPECT_EQ(dialog.Enabled[IDC_KEYDEV_BIT], c.Enable != 0);
        EXPECT_EQ(dialog.Enabled[IDC_KEYDEV_ONOFF], c.Enable != 0);
    }
}

TEST_F(ConfigDialogTest, ChosenKeyIsReadOnTheRereadItPostsAndATypedOneAtOnce)
{
    Logic.Fill(Dialog, List);
    // The chosen item is not yet in the box when the choice is notified.
    EXPECT_TRUE(Logic.TabletKeyChosen(Dialog, IDC_TABLET3_NAME));
    EXPECT_EQ(Dialog.Posted, (std::vector<unsigned>{MSG_REREAD_FIELDS}));
    // Written straight into the fake, which sends no change notification, unlike SetText further
    // down. The setting therefore keeps 0x32 until ReadTabletKeys runs.
    Dialog.Texts[IDC_TABLET3_NAME] = "Enter";
    EXPECT_EQ(Settings.TabletKeys[2], 0x32);
    Logic.ReadTabletKeys(Dialog);
    EXPECT_EQ(Settings.TabletKeys[2], 13);
    EXPECT_EQ(Dialog.Texts[IDC_TABLET3_CODE], "0x0d");

    const struct {
        const char* Typed;
        int32_t Key;
        const char* Code;
    } typed[] = {{"エー", 65, "0x41"}, {"a", 65, "0x41"}, {"0x0D", 13, "0x0d"}, {"no such key", -1, "???"}, {"", -1, "???"}};
    for (const auto& t : typed) {
        Dialog.SetText(IDC_TABLET10_NAME, t.Typed);
        EXPECT_EQ(Settings.TabletKeys[9], t.Key) << t.Typed;
        EXPECT_EQ(Dialog.Texts[IDC_TABLET10_CODE], t.Code) << t.Typed;
    }
    // Typing in the tenth box must leave the first key alone.
    EXPECT_EQ(Settings.TabletKeys[0], 0x30);

    // Other controls are not key boxes.
    for (int id : {IDC_TABLET1_CODE, IDC_TABLET1_CAPTURE, IDC_CLICK_SOUND, IDC_ENTRY_LIST}) {
        EXPECT_FALSE(Logic.TabletKeyChosen(Dialog, id)) << id;
        EXPECT_FALSE(Logic.TabletKeyTyped(Dialog, id)) << id;
    }
    // Still the single reread from the choice at the top: neither typing nor the other controls
    // posted one.
    EXPECT_EQ(Dialog.Posted.size(), 1u);
}

TEST_F(ConfigDialogTest, CaptureButtonsStoreTheirOwnRowsKeyAndShowItWithoutReadingTheOthers)
{
    Settings.TabletKeys[0] = 300;  // no name: read back it would be none
    Logic.Fill(Dialog, List);
    // Starts at 1 because row 0 holds the nameless key that shows whether other boxes were read.
    for (int k = 1; k < TabletKeyCount; ++k) {
        Host.KeyAnswer = 0x41;
        EXPECT_TRUE(Logic.Clicked(Dialog, List, CaptureButtons[k]));
        EXPECT_EQ(Settings.TabletKeys[k], 0x41) << k;
        EXPECT_EQ(Dialog.Texts[NameBoxes[k]], "A") << k;
        EXPECT_EQ(Dialog.Texts[CodeBoxes[k]], "0x41") << k;
        // Reading all boxes after a capture would find row 0 empty and replace 300 with -1.
        EXPECT_EQ(Settings.TabletKeys[0], 300) << k;
    }
    EXPECT_EQ(Host.KeyInputs, std::vector<KeyInputVariant>(TabletKeyCount - 1, KeyInputVariant::Key));
    // Only answers from 0 to 255 can be stored as a key; a cancel and larger values leave the
    // setting unchanged.
    for (int answer : {-1, 256, 0xFFFF}) {
        Host.KeyAnswer = answer;
        Logic.Clicked(Dialog, List, IDC_TABLET1_CAPTURE);
        EXPECT_EQ(Settings.TabletKeys[0], 300) << answer;
    }
}

TEST_F(ConfigDialogTest, DeviceTestShowsTheAnswerAndACancelLeavesTheBoxEmpty)
{
    Logic.Fill(Dialog, List);
    // The answer is shown as seven hexadecimal digits. 0 is a real answer and not a cancel, and
    // the -1 that follows must clear the text left by it.
    const struct {
        int Answer;
        const char* Shown;
    } cases[] = {{9, "0x0000009"}, {0, "0x0000000"}, {-1, ""}};
    for (const auto& c : cases) {
        Host.KeyAnswer = c.Answer;
        EXPECT_TRUE(Logic.Clicked(Dialog, List, IDC_KEYDEV_CHECK));
        EXPECT_EQ(Dialog.Texts[IDC_KEYDEV_TEST], c.Shown) << c.Answer;
        EXPECT_EQ(Host.KeyInputs.back(), KeyInputVariant::DeviceTest);
    }
}

TEST_F(ConfigDialogTest, RowButtonsFollowTheSelection)
{
    Logic.Fill(Dialog, List);
    // The first row cannot move up and the last cannot move down; with nothing selected all five
    // buttons are off.
    const struct {
        int Row;
        const char* Enabled;  // 削除 エディタ 初期位置 ↑ ↓
    } cases[] = {{0, "11101"}, {1, "11111"}, {2, "11110"}, {-1, "00000"}};
    for (const auto& c : cases) {
        Select(c.Row);
        EXPECT_EQ(EnabledRowButtons(), c.Enabled) << c.Row;
    }
}

TEST_F(ConfigDialogTest, RowCommandsRefillTheListAndSelectWhatTheyLeave)
{
    // The selection follows a moved row: moving row 2 up gives "acb" with row 1 selected. A move
    // past either end changes nothing, and a removal leaves no row selected.
    const struct {
        int Id, Selected;
        const char* Order;
        int SelectedAfter;
        const char* Enabled;
    } cases[] = {
        {IDC_ENTRY_UP, 2, "acb", 1, "11111"},
        {IDC_ENTRY_DOWN, 0, "bac", 1, "11111"},
        {IDC_ENTRY_UP, 0, "abc", 0, "11101"},
        {IDC_ENTRY_DOWN, 2, "abc", 2, "11110"},
        {IDC_ENTRY_REMOVE, 1, "ac", -1, "00000"},
        {IDC_ENTRY_INITIAL_POS, 0, "abc", 0, "11101"},
    };
    for (const auto& c : cases) {
        // Each case starts again from "abc". The copy is assigned back into the same object below,
        // because the logic works on that one.
        ToolSettings saved = Settings;
        Logic.Fill(Dialog, List);
        Select(c.Selected);
        EXPECT_TRUE(Logic.Clicked(Dialog, List, c.Id));
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(Order(), c.Order);
        ASSERT_EQ(List.Rows.size(), Settings.Entries.size());
        // The list has to match the table row by row, since a list index is used directly as a
        // table index.
        for (size_t i = 0; i < List.Rows.size(); ++i) EXPECT_EQ(List.Rows[i][1], Settings.Entries[i].PanelFile);
        EXPECT_EQ(List.Selected, c.SelectedAfter);
        EXPECT_EQ(EnabledRowButtons(), c.Enabled);
        Settings = saved;
    }
    Logic.Fill(Dialog, List);
    Select(1);
    Logic.Clicked(Dialog, List, IDC_ENTRY_INITIAL_POS);
    EXPECT_EQ(List.Rows[1][2], "横/未定");
}

TEST_F(ConfigDialogTest, AddAndDoubleClickOpenTheEntryDialogAndTheListShowsItsChanges)
{
    Logic.Fill(Dialog, List);
    Select(1);
    // The button states are checked inside the entry dialog because they must be right before it
    // opens, not only after the list is refilled.
    Host.EntryUser = [this] {
        // The row buttons are up to date while the entry dialog is open.
        EXPECT_EQ(EnabledRowButtons(), "11111");
        Settings.AddEntry("d.exe", "d.pnl", OrientBoth, PosUnset, PosUnset);
    };
    EXPECT_TRUE(Logic.Clicked(Dialog, List, IDC_ENTRY_ADD));
    Host.EntryUser = [this] { Settings.Entries[2].PanelFile = "z.pnl"; };
    Logic.RowActivated(Dialog, List, 2);
    // The table has four rows by now, so 4 is one past the end; like -1 it opens no dialog.
    Logic.RowActivated(Dialog, List, 4);
    Logic.RowActivated(Dialog, List, -1);
    // -1 asks the entry dialog for a new row, and 2 is the row that was double-clicked.
    EXPECT_EQ(Host.EntryDialogs, (std::vector<int>{-1, 2}));
    ASSERT_EQ(List.Rows.size(), 4u);
    EXPECT_EQ(List.Rows[2][1], "z.pnl");
    EXPECT_EQ(List.Rows[3], (RowTexts{"d.exe", "d.pnl", "両/未定"}));
    // Refilling the list keeps the row selected before the add, and activating row 2 does not move
    // the selection there.
    EXPECT_EQ(List.Selected, 1);
    EXPECT_EQ(EnabledRowButtons(), "11111");
}

TEST_F(ConfigDialogTest, EditorStartsForTheSelectedRowsPanelFile)
{
    Logic.Fill(Dialog, List);
    // Nothing is selected yet: the click is still accepted as handled, but no editor starts.
    EXPECT_TRUE(Logic.Clicked(Dialog, List, IDC_ENTRY_EDITOR));
    Select(2);
    Logic.Clicked(Dialog, List, IDC_ENTRY_EDITOR);
    // An index past the table must start no editor either, so only the click on row 2 is recorded.
    Select(5);
    Logic.Clicked(Dialog, List, IDC_ENTRY_EDITOR);
    EXPECT_EQ(Host.Editors, (std::vector<std::string>{"panel\\c.pnl"}));
}

TEST_F(ConfigDialogTest, CheckBoxesAreReadWhenClickedWithWhatFollowsFromThem)
{
    Settings.ClearTypeMode = CtStandard;
    // The pointer to member names the one setting each box must change, so a single loop can serve
    // all three.
    const struct {
        int Id;
        int32_t ToolSettings::*Setting;
        size_t SmoothingSets;  // the registry box refreshes ClearType at once
        bool KeyDevFieldsApply;
    } cases[] = {
        {IDC_CLEARTYPE_REGISTRY, &ToolSettings::ClearTypeRegistry, 1, false},
        {IDC_KEYDEV_ENABLE, &ToolSettings::KeyDevEnable, 0, true},
        {IDC_KEYDEV_ONOFF, &ToolSettings::KeyDevOnOff, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        ToolSettings saved = Settings;
        FakeDialog dialog;
        Logic.Fill(dialog, List);
        // Cleared after filling, so that only the clicks are counted.
        Smoothing.SmoothingSets.clear();
        for (bool checked : {true, false}) {
            // The box already has its new state when the click is handled, because the logic reads
            // the state instead of toggling the setting.
            dialog.Checks[c.Id] = checked;
            EXPECT_TRUE(Logic.Clicked(dialog, List, c.Id));
            EXPECT_EQ(Settings.*c.Setting, checked ? 1 : 0);
            EXPECT_EQ(dialog.Enabled[IDC_KEYDEV_BIT], c.KeyDevFieldsApply && checked);
            EXPECT_EQ(dialog.Enabled[IDC_KEYDEV_ONOFF], c.KeyDevFieldsApply && checked);
        }
        // Each box is clicked twice, once on and once off, so the registry box causes two sets and
        // the others none.
        EXPECT_EQ(Smoothing.SmoothingSets.size(), 2 * c.SmoothingSets);
        Settings = saved;
    }
}

TEST_F(ConfigDialogTest, ClearTypeButtonsSetTheModeAndNonePutsBackTheSavedOrder)
{
    Settings.ClearTypeMode = CtNone;
    Smoothing.Smoothing = SmoothingBgr;
    // Saved before any button is tried; this is the SmoothingBgr that CtNone brings back at the
    // end.
    ClearType.SaveSmoothing();
    Logic.Fill(Dialog, List);
    // With the registry option on, a refresh that allowed the profile update would record true and
    // fail the check below.
    Settings.ClearTypeRegistry = 1;
    const struct {
        int Id;
        int32_t Mode;
        uint32_t Smoothing;
        bool RegistryApplies;
    } cases[] = {
        {IDC_CLEARTYPE_STANDARD, CtStandard, SmoothingRgb, true},
        {IDC_CLEARTYPE_REVERSE, CtReverse, SmoothingBgr, true},
        {IDC_CLEARTYPE_STANDARD, CtStandard, SmoothingRgb, true},
        {IDC_CLEARTYPE_NONE, CtNone, SmoothingBgr, false},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Logic.Clicked(Dialog, List, c.Id));
        EXPECT_EQ(Settings.ClearTypeMode, c.Mode) << c.Id;
        ASSERT_FALSE(Smoothing.SmoothingSets.empty());
        // Tried in the dialog, never stored in the profile.
        EXPECT_EQ(Smoothing.SmoothingSets.back(), (FakeFontSmoothing::SmoothingSet{c.Smoothing, false})) << c.Id;
        EXPECT_EQ(Dialog.Enabled[IDC_CLEARTYPE_REGISTRY], c.RegistryApplies) << c.Id;
    }
    // One set for each of the four clicks, so Fill itself set nothing.
    EXPECT_EQ(Smoothing.SmoothingSets.size(), 4u);
}

TEST_F(ConfigDialogTest, OkStoresTheTypedBoxesAsFarAsTheyAreRead)
{
    Logic.Fill(Dialog, List);
    // The number wraps at 32 bits: 4294967295 is stored as -1 and 4294967296 as 0. Thirty-one
    // zeros fill the bit box's limit, so the 7 after them is lost and 0 remains. A sound path of
    // 300 characters is cut to 259, and an empty box stores an empty path or 0.
    const struct {
        std::string Sound;
        std::string Bit;
        std::string StoredSound;
        int32_t StoredBit;
    } cases[] = {
        {"", "12", "", 12},
        {"D:\\a.wav", "", "D:\\a.wav", 0},
        {"x", "4294967295", "x", -1},
        {"x", "4294967296", "x", 0},
        {"x", std::string(31, '0') + "7", "x", 0},  // past the box's 31 characters
        {std::string(300, 's'), "0", std::string(259, 's'), 0},
    };
    for (const auto& c : cases) {
        Dialog.SetText(IDC_CLICK_SOUND, c.Sound.c_str());
        Dialog.SetText(IDC_KEYDEV_BIT, c.Bit.c_str());
        Logic.StoreTypedFields(Dialog);
        EXPECT_EQ(Settings.ClickSound, c.StoredSound) << c.Bit;
        EXPECT_EQ(Settings.KeyDevBit, c.StoredBit) << c.Bit;
    }
}

TEST_F(ConfigDialogTest, SoundFileIsPickedFromTheBoxAndACancelKeepsIt)
{
    Logic.Fill(Dialog, List);
    Host.Files.Answer = FileChosen;
    Host.Files.Chosen = "C:\\Windows\\Media\\ding.wav";
    EXPECT_TRUE(Logic.Clicked(Dialog, List, IDC_CLICK_SOUND_PICK));
    ASSERT_EQ(Host.Files.Requests.size(), 1u);
    // The dialog starts from the path in the box, here the one filled in from the settings.
    ExpectFileRequest(Host.Files.Requests[0], {FileOpen, "サウンドファイルの指定", "WAVEファイル(*.wav)", "*.wav", "wav", nullptr,
                                               "C:\\snd\\tap.wav"});
    EXPECT_EQ(Dialog.Texts[IDC_CLICK_SOUND], "C:\\Windows\\Media\\ding.wav");
    EXPECT_EQ(Settings.ClickSound, "C:\\snd\\tap.wav");  // taken at OK only

    for (FileChoice answer : {FileCancelled, FileTooLong}) {
        Host.Files.Answer = answer;
        // A path is supplied even though the answer is not FileChosen, to show that the answer
        // alone decides whether the box changes.
        Host.Files.Chosen = "C:\\other.wav";
        Logic.Clicked(Dialog, List, IDC_CLICK_SOUND_PICK);
        EXPECT_EQ(Dialog.Texts[IDC_CLICK_SOUND], "C:\\Windows\\Media\\ding.wav");
    }
}

TEST_F(ConfigDialogTest, OkCancelAndOtherControlsAreNotItsButtons)
{
    Logic.Fill(Dialog, List);
    // 1 and 2 are the standard ids of OK and Cancel. They must come back as not handled, so that
    // the caller can close the dialog itself.
    for (int id : {1, 2, IDC_ENTRY_LIST, IDC_TABLET1_NAME, IDC_TABLET1_CODE, IDC_KEYDEV_BIT, IDC_KEYDEV_TEST})
        EXPECT_FALSE(Logic.Clicked(Dialog, List, id)) << id;
    EXPECT_TRUE(Host.EntryDialogs.empty());
    EXPECT_TRUE(Host.KeyInputs.empty());
    EXPECT_TRUE(Host.Files.Requests.empty());
}

}  // namespace
