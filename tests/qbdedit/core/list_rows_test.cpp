/*
 * Checks how buttons and key translations are turned into list row texts, and how filling a list
 * treats its selection. ButtonRow and KeyRow are called directly with the key names in Keys, while
 * FillButtonList runs against the fixture's list. Tables of cases cover the formats, and a
 * separate test covers the length limit.
 */
#include "qbdedit/core/list_rows.h"

#include "tests/list_editor_fixture.h"

#include <string>

namespace {

TEST_F(ListEditorTest, ButtonRowsShowCaptionPlaceAndKind)
{
    PanelButton texture;
    texture.Kind = BtnShot | BtnTexture;
    texture.KeyCode = 13;
    texture.TexX = 16, texture.TexY = 32, texture.TexWidth = 8, texture.TexHeight = 24;
    // Modifiers sit in Kind from bit 12 up and are written as shift, ctrl, alt. A static button
    // shows neither key nor modifiers, a menu button shows its id instead, and an unknown kind
    // falls back to its number.
    const struct {
        uint32_t Kind;
        int32_t KeyCode;
        uint32_t MenuId;
        const char* Type;
    } cases[] = {
        {BtnStatic | (ModShift << 12), 65, 0, "static"},
        {BtnPush | ((ModShift | ModAlt) << 12), 65, 0, "push,key=A+shift+alt"},
        {BtnShot | ((ModCtrl | ModShift | ModAlt) << 12), 112, 0, "shot,key=F1+shift+ctrl+alt"},
        {BtnToggle, 256, 0, "toggle,key=Tablet1"},
        {BtnPush | (ModCtrl << 12), -1, 0, "push,key=+ctrl"},
        {BtnMenu | (ModCtrl << 12), 65, 40001, "menu,id=40001"},
        {7, 65, 0, "kind=7"},
    };
    for (const auto& c : cases) {
        PanelButton button;
        button.Caption = "キャプション";
        button.X = -5, button.Y = 3;
        button.Kind = c.Kind;
        button.KeyCode = c.KeyCode;
        button.MenuId = c.MenuId;
        EXPECT_EQ(ButtonRow(button, Keys), (RowTexts{"キャプション", "-5,3,32,16", c.Type})) << c.Type;
    }
    EXPECT_EQ(ButtonRow(texture, Keys)[2], "shot,key=Enter tex(16,32,8,24)");
}

TEST_F(ListEditorTest, KeyRowsShowNamesCodesAndModifiersOrTheToggle)
{
    // The toggle flag hides any modifiers set beside it. A code without a name is written in hex
    // in both places, so 200 gives 0xc8(0xc8).
    const struct {
        KeyTransEntry Entry;
        const char* Input;
        const char* Output;
    } cases[] = {
        {{256, 65, int32_t(ModCtrl | ModShift | ModAlt)}, "Tablet1(0x100)", "A(0x41)+shift+ctrl+alt"},
        {{27, 13, int32_t(ModAlt)}, "Esc(0x1b)", "Enter(0x0d)+alt"},
        {{65, 16, int32_t(ToggleFlag | ModShift | ModCtrl)}, "A(0x41)", "Shift(0x10)トグル"},
        {{0, 200, 0}, "0x00(0x00)", "0xc8(0xc8)"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyRow(c.Entry, Keys), (RowTexts{c.Input, c.Output})) << c.Output;
}

TEST_F(ListEditorTest, RowTextsStopAt255BytesWithoutSplittingACharacter)
{
    std::string longName(1, 'x');
    // The expected lengths hold for a two-byte 名: x and 127 of them make exactly 255 bytes. After
    // "push,key=x", ten bytes, 122 fit and end at 254, as byte 255 would be half a character.
    for (int i = 0; i < 200; ++i) longName += "名";
    WriteTestFile("long-keys.ini", "65=3," + longName + "\r\n");
    ASSERT_EQ(Keys.LoadKeyCodes("long-keys.ini"), 0);
    PanelButton button;
    button.Caption = longName;
    button.KeyCode = 65;
    RowTexts row = ButtonRow(button, Keys);
    EXPECT_EQ(row[0], longName.substr(0, 255));
    EXPECT_EQ(row[2], ("push,key=" + longName).substr(0, 254));
    EXPECT_EQ(KeyRow(KeyTransEntry{65, 65, 0}, Keys)[0], longName.substr(0, 255));
}

TEST_F(ListEditorTest, FillsKeepSelectNothingOrSelectTheRowAsked)
{
    for (int i = 0; i < 3; ++i) AddButton("b", i);
    const struct {
        int SelectedBefore;
        int Selection;
        int SelectedAfter;
    } cases[] = {
        {2, KeepSelection, 2}, {-1, KeepSelection, -1}, {2, NoSelection, -1}, {0, 1, 1}, {0, 3, -1},
    };
    // Selection 3 is one past the last of three rows and so selects nothing, even though row 0 was
    // selected before.
    for (const auto& c : cases) {
        Buttons.Selected = c.SelectedBefore;
        ButtonLists.FillButtonList(Buttons, c.Selection);
        EXPECT_EQ(Buttons.Rows.size(), 3u);
        EXPECT_EQ(Buttons.Selected, c.SelectedAfter) << c.SelectedBefore << " " << c.Selection;
    }
}

}  // namespace
