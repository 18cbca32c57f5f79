/*
 * Checks that the button dialog and the panel button behind it stay in step in both directions.
 * Filling writes the button's values into the boxes; a change in a text box or a click on a kind
 * then reads the dialog back into the button and moves the preview. The fixture ties the fake
 * dialog's change callback to that read, so a fill that let its own writes trigger it would show
 * up as extra moves. Other cases cover which controls a kind enables and what key capture, the
 * menu picker and the preview box write.
 */
#include "qbdedit/core/button_fields.h"
#include "qbdedit/core/resource_ids.h"
#include "tests/list_editor_fixture.h"

namespace {

// The button dialog open on one button, typing notifying like real boxes.
class ButtonDialogTest : public ListEditorTest {
protected:
    void SetUp() override
    {
        ListEditorTest::SetUp();
        ThePanel.AddButton("前");
        PanelButton& button = Button();
        button.X = -10, button.Y = 2, button.Width = 30, button.Height = 4;
        // The kind word packs the kind itself, the texture flag and, moved up by 12 bits, the
        // modifier keys.
        button.Kind = BtnShot | BtnTexture | ((ModShift | ModAlt) << 12);
        button.KeyCode = 13, button.MenuId = 40001;
        button.TexX = 5, button.TexY = 6, button.TexWidth = 7, button.TexHeight = 8;
        // Set by hand because most tests call the fill and read methods directly, without going
        // through the list that would choose a button.
        ButtonLists.EditButtonIndex = 0;
        Dialog.OnChange = [this](int id) {
            if (IsButtonTextBox(id) || id == IDC_BTN_KEY) ButtonLists.ButtonFieldChanged(Dialog);
        };
    }

    PanelButton& Button() { return ThePanel.Buttons[0]; }
    void Type(int id, const char* text) { Dialog.SetText(id, text); }
    // Writing to Checks does not notify, so the handler is called here. The other radio buttons of
    // the group keep their marks; a test that changes the kind must clear the old one first.
    void Click(int id, bool checked)
    {
        Dialog.Checks[id] = checked;
        ButtonLists.ButtonKindClicked(Dialog);
    }

    FakeDialog Dialog;
};

TEST_F(ButtonDialogTest, OpeningFillsEveryFieldWithoutReadingItBack)
{
    ButtonLists.OpenButtonDialog(Dialog, true);
    // X is shown as an unsigned number: -10 becomes 4294967296 - 10 = 4294967286. Key code 13
    // appears twice, as a name and as two hex digits.
    const struct {
        int Id;
        const char* Text;
    } texts[] = {
        {IDC_BTN_X, "4294967286"}, {IDC_BTN_Y, "2"},          {IDC_BTN_WIDTH, "30"},    {IDC_BTN_HEIGHT, "4"},
        {IDC_BTN_CAPTION, "前"},   {IDC_BTN_KEY, "Enter"},    {IDC_BTN_KEY_CODE, "0x0d"}, {IDC_BTN_MENU_ID, "40001"},
        {IDC_BTN_TEX_X, "5"},      {IDC_BTN_TEX_Y, "6"},      {IDC_BTN_TEX_WIDTH, "7"}, {IDC_BTN_TEX_HEIGHT, "8"},
    };
    for (const auto& t : texts) EXPECT_EQ(Dialog.Texts[t.Id], t.Text) << t.Id;
    std::vector<bool> checks;
    for (int id : {IDC_BTN_STATIC, IDC_BTN_PUSH, IDC_BTN_SHOT, IDC_BTN_TOGGLE, IDC_BTN_MENU, IDC_BTN_SHIFT,
                   IDC_BTN_CTRL, IDC_BTN_ALT, IDC_BTN_TEXTURE, IDC_BTN_PREVIEW}) {
        checks.push_back(Dialog.Checks[id]);
    }
    // In the order of the ids above: shot, then shift and alt, then texture and preview are
    // marked.
    EXPECT_EQ(checks, (std::vector<bool>{false, false, true, false, false, true, false, true, true, true}));
    EXPECT_EQ(Button().X, -10);
    // One move for the whole opening. A read after each filled box would have added a move for
    // each, as typing does.
    EXPECT_EQ(Os.Moves.size(), 1u);
    // A shot button with its texture: key and texture fields on, menu fields off.
    EXPECT_TRUE(Dialog.Enabled[IDC_BTN_KEY_INPUT]);
    EXPECT_TRUE(Dialog.Enabled[IDC_BTN_TEX_HEIGHT]);
    // Asking for the count first matters: indexing a missing id would insert false, and the check
    // below would pass for a control that was never set.
    ASSERT_EQ(Dialog.Enabled.count(IDC_BTN_MENU_PICK), 1u);
    EXPECT_FALSE(Dialog.Enabled[IDC_BTN_MENU_PICK]);
}

// The caption is typed unchanged, yet the read takes in the other boxes too. X has to come back
// from 4294967286 to -10, and the kind word has to be rebuilt to the same bits.
TEST_F(ButtonDialogTest, FieldsReadBackToTheSameButton)
{
    ButtonLists.FillButtonFields(Dialog);
    // A copy, since the read writes into the button itself.
    PanelButton before = Button();
    Type(IDC_BTN_CAPTION, "前");
    const PanelButton& after = Button();
    EXPECT_EQ(after.X, before.X);
    EXPECT_EQ(after.Y, before.Y);
    EXPECT_EQ(after.Width, before.Width);
    EXPECT_EQ(after.Height, before.Height);
    EXPECT_EQ(after.Kind, before.Kind);
    EXPECT_EQ(after.KeyCode, before.KeyCode);
    EXPECT_EQ(after.MenuId, before.MenuId);
    EXPECT_EQ(after.TexX, before.TexX);
    EXPECT_EQ(after.TexY, before.TexY);
    EXPECT_EQ(after.TexWidth, before.TexWidth);
    EXPECT_EQ(after.TexHeight, before.TexHeight);
}

TEST_F(ButtonDialogTest, EveryBoxGoesToItsOwnFieldAndMovesThePreview)
{
    ButtonLists.FillButtonFields(Dialog);
    const struct {
        int Id;
        int32_t PanelButton::*Field;
    } boxes[] = {
        {IDC_BTN_X, &PanelButton::X},         {IDC_BTN_Y, &PanelButton::Y},
        {IDC_BTN_WIDTH, &PanelButton::Width}, {IDC_BTN_HEIGHT, &PanelButton::Height},
        {IDC_BTN_TEX_X, &PanelButton::TexX},  {IDC_BTN_TEX_Y, &PanelButton::TexY},
        {IDC_BTN_TEX_WIDTH, &PanelButton::TexWidth}, {IDC_BTN_TEX_HEIGHT, &PanelButton::TexHeight},
    };
    // Counting up gives the boxes 101 to 108, all different, so two boxes swapped in the read
    // cannot go unnoticed.
    int32_t value = 100;
    for (const auto& box : boxes) {
        Type(box.Id, std::to_string(++value).c_str());
        EXPECT_EQ(Button().*box.Field, value) << box.Id;
    }
    // An empty box reads as 0; it does not keep the last number.
    Type(IDC_BTN_WIDTH, "");
    EXPECT_EQ(Button().Width, 0);
    // The largest 32-bit value must survive, so the id cannot be read through a signed limit.
    Type(IDC_BTN_MENU_ID, "4294967295");
    EXPECT_EQ(Button().MenuId, 4294967295u);
    // Eight boxes in the loop and two more typed after it; the fill itself moves nothing.
    EXPECT_EQ(Os.Moves.size(), 10u);
}

TEST_F(ButtonDialogTest, KeyNamesMatchInAnyCaseAndUnknownNamesGiveMinusOne)
{
    ButtonLists.FillButtonFields(Dialog);
    // Names and the 0x prefix match in either case. Tablet1 is stored as 256, but after an edit
    // the code box shows codes above 255 as question marks.
    const struct {
        const char* Typed;
        int32_t Code;
        const char* CodeBox;
    } cases[] = {
        {"esc", 27, "0x1b"}, {"RETURN", 13, "0x0d"}, {"0X41", 65, "0x41"}, {"0xff", 255, "0xff"},
        {"nosuchkey", -1, "???"}, {"", -1, "???"}, {"Tablet1", 256, "???"},
    };
    for (const auto& c : cases) {
        Type(IDC_BTN_KEY, c.Typed);
        EXPECT_EQ(Button().KeyCode, c.Code) << c.Typed;
        EXPECT_EQ(Dialog.Texts[IDC_BTN_KEY_CODE], c.CodeBox) << c.Typed;
    }
}

TEST_F(ButtonDialogTest, TabletCodesShowTheirNumberUntilEditedAndCodesWithoutANameLeaveTheBox)
{
    // 265 is 0x109, above the 255 that the code box shows after an edit. The fill still writes it
    // as hex in both boxes, and the name box text reads back to 265.
    Button().KeyCode = 265;
    ButtonLists.OpenButtonDialog(Dialog, false);
    EXPECT_EQ(Dialog.Texts[IDC_BTN_KEY], "0x109");
    EXPECT_EQ(Dialog.Texts[IDC_BTN_KEY_CODE], "0x109");
    // Editing the caption reads the key box again as well: the code stays, while the code box is
    // rewritten.
    Type(IDC_BTN_CAPTION, "x");
    EXPECT_EQ(Button().KeyCode, 265);
    EXPECT_EQ(Dialog.Texts[IDC_BTN_KEY_CODE], "???");

    Type(IDC_BTN_KEY, "typed");
    // 266 has no name to show, so the fill leaves the text typed before it.
    Button().KeyCode = 266;
    ButtonLists.FillButtonFields(Dialog);
    EXPECT_EQ(Dialog.Texts[IDC_BTN_KEY], "typed");
    EXPECT_EQ(Dialog.Texts[IDC_BTN_KEY_CODE], "???");
}

TEST_F(ButtonDialogTest, TheKindWordIsBuiltAfreshFromRadioAndCheckBoxes)
{
    ButtonLists.FillButtonFields(Dialog);
    // These three marks change silently; the click below reads them all in one go. Shift is still
    // marked from the fill.
    Dialog.Checks[IDC_BTN_ALT] = false;
    Dialog.Checks[IDC_BTN_CTRL] = true;
    Dialog.Checks[IDC_BTN_SHOT] = false;
    Click(IDC_BTN_TOGGLE, true);
    EXPECT_EQ(Button().Kind, BtnToggle | BtnTexture | ((ModShift | ModCtrl) << 12));
    Click(IDC_BTN_TEXTURE, false);
    EXPECT_EQ(Button().Kind, BtnToggle | ((ModShift | ModCtrl) << 12));
    // Clearing the texture flag leaves the numbers of the texture cell in the button.
    EXPECT_EQ(Button().TexHeight, 8);
    EXPECT_EQ(Os.Moves.size(), 2u);
}

TEST_F(ButtonDialogTest, AKindNoRadioButtonStandsForIsKept)
{
    // With 9 no radio button is marked, so there is no new kind to read. The caption edit rebuilds
    // the word and must carry the 9 over.
    Button().Kind = 9 | (ModCtrl << 12);
    ButtonLists.OpenButtonDialog(Dialog, false);
    Type(IDC_BTN_CAPTION, "x");
    EXPECT_EQ(Button().Kind, 9 | (ModCtrl << 12));
}

TEST_F(ButtonDialogTest, FieldsAreEnabledByKindAndTextureFlag)
{
    const int ids[] = {IDC_BTN_KEY, IDC_BTN_KEY_INPUT, IDC_BTN_SHIFT, IDC_BTN_CTRL, IDC_BTN_ALT, IDC_BTN_MENU_ID,
                       IDC_BTN_MENU_PICK, IDC_BTN_TEX_X, IDC_BTN_TEX_Y, IDC_BTN_TEX_WIDTH, IDC_BTN_TEX_HEIGHT};
    auto enabled = [&] {
        std::string states;
        // A dash stands for a control that was never set; the count is asked first because
        // indexing would add the id.
        for (int id : ids) states += Dialog.Enabled.count(id) == 0 ? '-' : Dialog.Enabled[id] ? '1' : '0';
        return states;
    };
    // Adjacent literals join into one string of eleven marks, in the order of ids. Kind 5 belongs
    // to no radio button: the key and menu groups are left alone and only the texture cell follows
    // its flag.
    const struct {
        uint32_t Kind;
        const char* States;  // key group, menu group, texture cell
    } cases[] = {
        {BtnStatic, "00000" "00" "0000"},
        {BtnPush | BtnTexture, "11111" "00" "1111"},
        {BtnShot, "11111" "00" "0000"},
        {BtnToggle, "11111" "00" "0000"},
        {BtnMenu | BtnTexture, "00000" "11" "1111"},
        {5, "-----" "--" "0000"},
        {5 | BtnTexture, "-----" "--" "1111"},
    };
    for (const auto& c : cases) {
        // Without this, states left by the row before would hide the dashes.
        Dialog.Enabled.clear();
        Button().Kind = c.Kind;
        EnableButtonFields(Button(), Dialog);
        EXPECT_EQ(enabled(), c.States) << c.Kind;
    }
    // A click on a kind reads it and enables by it.
    Button().Kind = BtnShot | BtnTexture;
    ButtonLists.FillButtonFields(Dialog);
    Dialog.Checks[IDC_BTN_SHOT] = false;
    Click(IDC_BTN_MENU, true);
    EXPECT_EQ(enabled(), "00000" "11" "1111");
}

TEST_F(ButtonDialogTest, CaptionsAreCutAt255BytesWithoutSplittingACharacter)
{
    // Each 字 takes two bytes, so the text has 401. The leading x makes the limit fall between
    // characters: 1 + 127 * 2 = 255.
    std::string typed = "x";
    for (int i = 0; i < 200; ++i) typed += "字";
    Type(IDC_BTN_CAPTION, typed.c_str());
    EXPECT_EQ(Button().Caption, typed.substr(0, 255));
}

TEST_F(ButtonDialogTest, CapturedKeysAndPickedIdsAreTakenInTheirRangesOnly)
{
    // Codes 0 to 255 are taken. The refused -1 and 256 must leave the 0x41 of the first row, so
    // the order of the rows matters.
    const struct {
        int Captured;
        int32_t KeyCode;
        const char* KeyBox;
        const char* CodeBox;
    } keys[] = {
        {0x41, 0x41, "A", "0x41"}, {-1, 0x41, "A", "0x41"},   {256, 0x41, "A", "0x41"},
        {0, 0, "0x00", "0x00"},    {255, 255, "0xff", "0xff"},
    };
    for (const auto& k : keys) {
        Dialogs.KeyInput = [&k] { return k.Captured; };
        ButtonLists.CaptureButtonKey(Dialog);
        EXPECT_EQ(Button().KeyCode, k.KeyCode) << k.Captured;
        EXPECT_EQ(Dialog.Texts[IDC_BTN_KEY], k.KeyBox) << k.Captured;
        EXPECT_EQ(Dialog.Texts[IDC_BTN_KEY_CODE], k.CodeBox) << k.Captured;
    }

    Dialogs.MenuPicker = [] { return -1; };
    ButtonLists.PickMenuId(Dialog);
    // Still the id from SetUp: neither the captures nor the cancelled pick changed it.
    EXPECT_EQ(Button().MenuId, 40001u);
    Dialogs.MenuPicker = [] { return 278; };
    ButtonLists.PickMenuId(Dialog);
    EXPECT_EQ(Button().MenuId, 278u);
    EXPECT_EQ(Dialog.Texts[IDC_BTN_MENU_ID], "278");
    // Only -1 is cancel: an id in the top half of 32 bits comes back negative.
    Dialogs.MenuPicker = [] { return INT32_MIN; };
    ButtonLists.PickMenuId(Dialog);
    EXPECT_EQ(Button().MenuId, 0x80000000u);
    // Five captures and three picks, each owned by the button dialog.
    EXPECT_EQ(Dialogs.Owners, std::vector<WindowHandle>(8, Dialog.Handle));
}

TEST_F(ButtonDialogTest, ThePreviewBoxSetsTheMainDialogsAndThePreview)
{
    // Drops what was recorded before, so that the count at the end covers the two clicks only.
    Os.Shows.clear();
    Dialog.Checks[IDC_BTN_PREVIEW] = false;
    ButtonLists.ButtonPreviewClicked(Dialog, Main);
    EXPECT_FALSE(Main.Checks[IDC_PREVIEW]);
    EXPECT_FALSE(ThePanel.IsVisible());
    Dialog.Checks[IDC_BTN_PREVIEW] = true;
    ButtonLists.ButtonPreviewClicked(Dialog, Main);
    EXPECT_TRUE(Main.Checks[IDC_PREVIEW]);
    EXPECT_TRUE(ThePanel.IsVisible());
    EXPECT_EQ(Os.Shows.size(), 2u);
}

}  // namespace
