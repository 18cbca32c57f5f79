/*
 * Checks the dialog that edits one key translation, an input key, an output key and its flags.
 * Names typed into the two key boxes and clicks on the marks go through the same read, which
 * writes straight into the entry and refreshes the code boxes. Input and output have different
 * upper limits, 265 and 255, and these return in the typed names, the captured keys and the check
 * behind OK. Because edits reach the entry at once, cancelling has to put the old values back.
 */
#include "qbdedit/core/key_fields.h"
#include "qbdedit/core/resource_ids.h"
#include "tests/list_editor_fixture.h"

namespace {

// Holds the dialog on one entry that turns A (65) into B (66) with shift and alt. The index is set
// by hand, since most tests skip EditKey.
class KeyDialogTest : public ListEditorTest {
protected:
    void SetUp() override
    {
        ListEditorTest::SetUp();
        ThePanel.AddKey(65, 66, ModShift | ModAlt);
        KeyLists.EditKeyIndex = 0;
        // Only the two name boxes lead to a read. The code boxes are output, and their changes are
        // ignored.
        Dialog.OnChange = [this](int id) {
            if (id == IDC_KT_INPUT || id == IDC_KT_OUTPUT) KeyLists.KeyFieldChanged(Dialog);
        };
    }

    KeyTransEntry& Entry() { return ThePanel.KeyList[0]; }
    void Type(int id, const char* text) { Dialog.SetText(id, text); }
    // Marks do not notify by themselves, so the read is called here, the same one that typing
    // leads to.
    void Click(int id, bool checked)
    {
        Dialog.Checks[id] = checked;
        KeyLists.KeyFieldChanged(Dialog);
    }
    // One character a box, in the order shift, ctrl, alt, toggle: shift and alt alone give 1010.
    std::string Marks()
    {
        std::string marks;
        for (int id : {IDC_KT_SHIFT, IDC_KT_CTRL, IDC_KT_ALT, IDC_KT_TOGGLE}) marks += Dialog.Checks[id] ? '1' : '0';
        return marks;
    }
    std::string ModifiersEnabled()
    {
        std::string states;
        for (int id : {IDC_KT_SHIFT, IDC_KT_CTRL, IDC_KT_ALT}) states += Dialog.Enabled[id] ? '1' : '0';
        return states;
    }

    FakeDialog Dialog;
};

TEST_F(KeyDialogTest, FillingShowsNamesCodesAndMarksWithoutReadingBack)
{
    Entry().Flags = ModCtrl;
    KeyLists.FillKeyFields(Dialog);
    EXPECT_EQ(Dialog.Texts[IDC_KT_INPUT], "A");
    EXPECT_EQ(Dialog.Texts[IDC_KT_OUTPUT], "B");
    EXPECT_EQ(Dialog.Texts[IDC_KT_INPUT_CODE], "0x41");
    EXPECT_EQ(Dialog.Texts[IDC_KT_OUTPUT_CODE], "0x42");
    EXPECT_EQ(Marks(), "0100");
    // The second fill has to clear the ctrl mark of the first as well as set the new ones.
    Entry().Flags = ModShift | ModAlt;
    KeyLists.FillKeyFields(Dialog);
    EXPECT_EQ(Marks(), "1010");
    EXPECT_EQ(Entry().Flags, int32_t(ModShift | ModAlt));
}

TEST_F(KeyDialogTest, TypedNamesGiveCodesInTheirRangesAndUnknownOnesMinusOne)
{
    KeyLists.FillKeyFields(Dialog);
    // 0x109 is 265, the last code shown for an input key. An output key stores 256 when Tablet1 is
    // typed, but its code box shows question marks, as it does for an unknown name.
    const struct {
        int Box;
        const char* Typed;
        int32_t KeyTransEntry::*Field;
        int32_t Code;
        int CodeBox;
        const char* Shown;
    } cases[] = {
        {IDC_KT_INPUT, "tablet1", &KeyTransEntry::Input, 256, IDC_KT_INPUT_CODE, "0x100"},
        {IDC_KT_INPUT, "0x109", &KeyTransEntry::Input, 265, IDC_KT_INPUT_CODE, "0x109"},
        {IDC_KT_INPUT, "none", &KeyTransEntry::Input, -1, IDC_KT_INPUT_CODE, "???"},
        {IDC_KT_OUTPUT, "TABLET1", &KeyTransEntry::Output, 256, IDC_KT_OUTPUT_CODE, "???"},
        {IDC_KT_OUTPUT, "esc", &KeyTransEntry::Output, 27, IDC_KT_OUTPUT_CODE, "0x1b"},
        {IDC_KT_OUTPUT, "", &KeyTransEntry::Output, -1, IDC_KT_OUTPUT_CODE, "???"},
    };
    for (const auto& c : cases) {
        Type(c.Box, c.Typed);
        EXPECT_EQ(Entry().*c.Field, c.Code) << c.Typed;
        EXPECT_EQ(Dialog.Texts[c.CodeBox], c.Shown) << c.Typed;
    }
}

TEST_F(KeyDialogTest, TheToggleDisablesTheModifiersButKeepsTheirMarksAndBits)
{
    KeyLists.FillKeyFields(Dialog);
    EXPECT_EQ(ModifiersEnabled(), "111");
    Click(IDC_KT_TOGGLE, true);
    EXPECT_EQ(ModifiersEnabled(), "000");
    // Untouched or enabled are both fine. Disabled would leave no way to turn the toggle off
    // again.
    EXPECT_TRUE(Dialog.Enabled.count(IDC_KT_TOGGLE) == 0 || Dialog.Enabled[IDC_KT_TOGGLE]);
    EXPECT_EQ(Marks(), "1011");
    // The modifier bits stay in the flags while their boxes are disabled.
    EXPECT_EQ(Entry().Flags, int32_t(ModShift | ModAlt | ToggleFlag));
    // The read takes the mark whether or not its box is enabled.
    Click(IDC_KT_CTRL, true);
    EXPECT_EQ(Entry().Flags, int32_t(ModShift | ModCtrl | ModAlt | ToggleFlag));
    Click(IDC_KT_TOGGLE, false);
    EXPECT_EQ(ModifiersEnabled(), "111");
    EXPECT_EQ(Entry().Flags, int32_t(ModShift | ModCtrl | ModAlt));
}

TEST_F(KeyDialogTest, OkTakesInputKeysUpTo265AndOutputKeysUpTo255)
{
    // Both ends of each range and the values just outside them. Zero is refused here, although a
    // capture may store it.
    const struct {
        int32_t Input, Output;
        bool Accepted;
    } cases[] = {
        {1, 1, true},    {265, 255, true}, {0, 65, false},  {266, 65, false},
        {65, 0, false},  {65, 256, false}, {-1, 65, false}, {65, -1, false},
    };
    for (const auto& c : cases) {
        // Written into the entry without touching the boxes, so the answer depends on the stored
        // codes and not on the text shown.
        Entry().Input = c.Input;
        Entry().Output = c.Output;
        EditorOs.Messages.clear();
        EXPECT_EQ(KeyLists.KeyDialogAccepts(Dialog), c.Accepted) << c.Input << " " << c.Output;
        std::vector<FakeEditorPlatform::Message> said;
        if (!c.Accepted) said.push_back({Dialog.Handle, "キー設定が不正です"});
        EXPECT_EQ(EditorOs.Messages, said);
        // A refusal reports the error but does not correct the entry.
        EXPECT_EQ(Entry().Input, c.Input);
    }
}

TEST_F(KeyDialogTest, CapturedKeysAreTakenInTheirRangesOnly)
{
    Dialogs.KeyInput = [] { return 27; };
    KeyLists.CaptureInputKey(Dialog);
    KeyLists.CaptureOutputKey(Dialog);
    EXPECT_EQ(Entry().Input, 27);
    EXPECT_EQ(Entry().Output, 27);
    EXPECT_EQ(Dialog.Texts[IDC_KT_INPUT], "Esc");
    EXPECT_EQ(Dialog.Texts[IDC_KT_OUTPUT_CODE], "0x1b");
    // A code without a record shows its hex name, which reads back to it.
    Dialogs.KeyInput = [] { return 0xC8; };
    KeyLists.CaptureOutputKey(Dialog);
    EXPECT_EQ(Dialog.Texts[IDC_KT_OUTPUT], "0xc8");
    // 0xc8 is 200. Typing the shown text again has to give the same code, or a later edit of
    // another box would lose the key.
    Type(IDC_KT_OUTPUT, Dialog.Texts[IDC_KT_OUTPUT].c_str());
    EXPECT_EQ(Entry().Output, 0xC8);
    // One below and one above the input range; the 27 captured first stays.
    for (int refused : {-1, 266}) {
        Dialogs.KeyInput = [refused] { return refused; };
        KeyLists.CaptureInputKey(Dialog);
        EXPECT_EQ(Entry().Input, 27);
    }
    // 256 is the first code that only the input side takes, so the same capture is refused for one
    // box and stored for the other.
    Dialogs.KeyInput = [] { return 256; };
    KeyLists.CaptureOutputKey(Dialog);
    EXPECT_EQ(Entry().Output, 0xC8);
    KeyLists.CaptureInputKey(Dialog);
    EXPECT_EQ(Entry().Input, 256);

    // Both ends of both ranges are taken.
    const struct {
        int32_t KeyTransEntry::*Field;
        int Captured;
    } ends[] = {{&KeyTransEntry::Input, 0}, {&KeyTransEntry::Input, 265}, {&KeyTransEntry::Output, 0},
                {&KeyTransEntry::Output, 255}};
    for (const auto& e : ends) {
        Dialogs.KeyInput = [&e] { return e.Captured; };
        if (e.Field == &KeyTransEntry::Input) KeyLists.CaptureInputKey(Dialog);
        else KeyLists.CaptureOutputKey(Dialog);
        EXPECT_EQ(Entry().*e.Field, e.Captured);
    }
}

TEST_F(KeyDialogTest, KeyNamesAreReadUpTo255Characters)
{
    const std::string name(255, 'n');
    // The record gives key 65 a name of exactly 255 characters, the longest that is read in full.
    WriteTestFile("long-name-keys.ini", "65=3," + name + "\r\n");
    ASSERT_EQ(Keys.LoadKeyCodes("long-name-keys.ini"), 0);
    KeyLists.FillKeyFields(Dialog);
    Type(IDC_KT_OUTPUT, name.c_str());
    EXPECT_EQ(Entry().Output, 65);
    // 259 characters are cut to the first 255 and match again. Uncut, the text would match no name
    // and give -1.
    Type(IDC_KT_INPUT, (name + "more").c_str());
    EXPECT_EQ(Entry().Input, 65);
}

TEST_F(KeyDialogTest, CancelAfterSeveralEditsLeavesTheEntryAsItWas)
{
    // Plays the user inside the dialog: three edits, an OK that is refused for the unknown output
    // key, then -1 to cancel.
    Dialogs.KeyTransDialog = [this] {
        KeyLists.FillKeyFields(Dialog);
        Type(IDC_KT_INPUT, "Esc");
        Click(IDC_KT_TOGGLE, true);
        Type(IDC_KT_OUTPUT, "none");
        EXPECT_FALSE(KeyLists.KeyDialogAccepts(Dialog));
        return -1;
    };
    // The edits above have already changed the entry, so EditKey must restore all three fields,
    // not just the last one edited.
    KeyLists.EditKey(Column, 0);
    EXPECT_EQ(Entry().Input, 65);
    EXPECT_EQ(Entry().Output, 66);
    EXPECT_EQ(Entry().Flags, int32_t(ModShift | ModAlt));
}

}  // namespace
