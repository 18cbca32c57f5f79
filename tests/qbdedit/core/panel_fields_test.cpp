/*
 * Checks the link between the main dialog's controls and the panel's properties in both
 * directions, along with the live preview and the colour, font and texture pickers.
 * FillPanelFields writes the model into the boxes. A change of a box comes back through OnChange
 * to PropertyEdited, which updates the model and then the preview. FillGuard keeps the first path
 * from setting off the second. The fakes record window calls and dialog requests, so the tests can
 * count repaints and see what each picker was offered.
 */
#include "qbdedit/core/panel_fields.h"

#include "qbdedit/core/editor.h"
#include "qbdedit/core/resource_ids.h"
#include "tests/fake_editor_platform.h"
#include "tests/fake_platform.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Shown = FakePlatform::Shown;

// A panel whose every property differs from every other, so that a control
// mapped to the wrong field shows.
void MakeDistinct(Panel& panel)
{
    panel.X = -10;
    panel.Y = 20;
    panel.FixPos = 1;
    panel.Width = 300;
    panel.Height = 40;
    // Colours hold alpha in the top byte, then red, green and blue. The byte values run on from
    // one colour to the next, so a swapped component or colour gives a wrong number.
    panel.BkColor = 0xFF010203;
    panel.FontColor = 0x04050607;
    panel.FontAA = 1;
    panel.FrameColor = 0x08090A0B;
    panel.BtnColNormal = 0x0C0D0E0F;
    panel.BtnColOver = 0x10111213;
    panel.BtnColPush = 0x14151617;
    panel.BtnColToggle = 0x18191A1B;
    panel.TexturePath = "C:\\tex\\cells.png";
}

class PanelFieldsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeDistinct(ThePanel);
        // Typing notifies like a real box does.
        Dialog.OnChange = [this](int id) {
            // Changes of controls that FindPanelField does not know are not passed on as edits.
            if (FindPanelField(id) != nullptr) TheEditor.PropertyEdited(Dialog);
        };
    }

    void Type(int id, const char* text) { Dialog.SetText(id, text); }

    // The preview as the main dialog has it: created hidden, box checked.
    void ShowPreview()
    {
        // Setting the panel hidden before its window is created lets ApplyPreview do the showing,
        // as the checked box demands.
        ThePanel.SetVisible(false, false);
        ThePanel.CreatePanelWindow();
        Dialog.Checks[IDC_PREVIEW] = true;
        TheEditor.ApplyPreview(Dialog);
        // Forgets the calls made by the setup, so that a test counts only what its own actions
        // cause.
        Os.Shows.clear();
        Os.Moves.clear();
        Os.Invalidated.clear();
    }

    // The order of these members matters: they are built from top to bottom, and the panel needs
    // Os while the editor needs both the panel and EditorOs.
    FakePlatform Os;
    Panel ThePanel{Os};
    FakeEditorPlatform EditorOs;
    Editor TheEditor{ThePanel, EditorOs};
    FakeDialog Dialog;
};

TEST_F(PanelFieldsTest, EveryControlShowsItsOwnFieldWithColoursInRedGreenBlueAlphaOrder)
{
    TheEditor.FillPanelFields(Dialog);
    // Position is shown unsigned, so X = -10 appears as 4294967286, which is 2^32 - 10. FontColor
    // 0x04050607 splits into red 5, green 6, blue 7 and alpha 4. The table has no box for the
    // background's alpha.
    const struct {
        int Id;
        const char* Text;
    } texts[] = {
        {IDC_POS_X, "4294967286"}, {IDC_POS_Y, "20"},        {IDC_WIDTH, "300"},         {IDC_HEIGHT, "40"},
        {IDC_BK_RED, "1"},         {IDC_BK_GREEN, "2"},      {IDC_BK_BLUE, "3"},         {IDC_FONT_RED, "5"},
        {IDC_FONT_GREEN, "6"},     {IDC_FONT_BLUE, "7"},     {IDC_FONT_ALPHA, "4"},      {IDC_FRAME_RED, "9"},
        {IDC_FRAME_GREEN, "10"},   {IDC_FRAME_BLUE, "11"},   {IDC_FRAME_ALPHA, "8"},     {IDC_NORMAL_RED, "13"},
        {IDC_NORMAL_GREEN, "14"},  {IDC_NORMAL_BLUE, "15"},  {IDC_NORMAL_ALPHA, "12"},   {IDC_OVER_RED, "17"},
        {IDC_OVER_GREEN, "18"},    {IDC_OVER_BLUE, "19"},    {IDC_OVER_ALPHA, "16"},     {IDC_PUSH_RED, "21"},
        {IDC_PUSH_GREEN, "22"},    {IDC_PUSH_BLUE, "23"},    {IDC_PUSH_ALPHA, "20"},     {IDC_TOGGLE_RED, "25"},
        {IDC_TOGGLE_GREEN, "26"},  {IDC_TOGGLE_BLUE, "27"},  {IDC_TOGGLE_ALPHA, "24"},   {IDC_TEXTURE, "C:\\tex\\cells.png"},
        {IDC_FONT, "ＭＳ ゴシック,12,"},
    };
    for (const auto& t : texts) EXPECT_EQ(Dialog.Texts[t.Id], t.Text) << t.Id;
    EXPECT_TRUE(Dialog.Checks[IDC_FIX_POS]);
    EXPECT_TRUE(Dialog.Checks[IDC_FONT_AA]);
    // Filling is not read back: the guard holds while the boxes change.
    EXPECT_EQ(TheEditor.FillGuard, 0);
    EXPECT_EQ(ThePanel.X, -10);
}

TEST_F(PanelFieldsTest, FieldsReadBackIntoTheSameModelAndAnEditStoresMinusTenAgain)
{
    TheEditor.FillPanelFields(Dialog);
    FakePlatform otherOs;
    Panel copy{otherOs};
    MakeDistinct(copy);
    // PropertyEdited is not told which box changed, so one edit has to leave each other field as
    // it was. In particular, the text 4294967286 must turn back into -10.
    Type(IDC_POS_Y, "21");
    copy.Y = 21;
    EXPECT_EQ(ThePanel.X, -10);
    // Pointers to members let one loop compare the same field in both panels.
    const int32_t Panel::*numbers[] = {&Panel::X, &Panel::Y, &Panel::FixPos, &Panel::Width, &Panel::Height, &Panel::FontAA};
    for (auto field : numbers) EXPECT_EQ(ThePanel.*field, copy.*field);
    const uint32_t Panel::*colours[] = {&Panel::BkColor,      &Panel::FontColor,  &Panel::FrameColor, &Panel::BtnColNormal,
                                        &Panel::BtnColOver,   &Panel::BtnColPush, &Panel::BtnColToggle};
    for (auto field : colours) EXPECT_EQ(ThePanel.*field, copy.*field);
}

TEST_F(PanelFieldsTest, ComponentAbove255IsTakenAs255OnItsOwnAndTheBoxKeepsWhatWasTyped)
{
    // The boxes must be filled first, because an edit reads them back and empty ones would not
    // hold the panel's values.
    TheEditor.FillPanelFields(Dialog);
    const struct {
        int Id;
        const char* Typed;
        uint32_t Panel::*Colour;
        uint32_t Expected;
    } cases[] = {
        {IDC_BK_GREEN, "300", &Panel::BkColor, 0xFF01FF03},
        {IDC_FONT_ALPHA, "256", &Panel::FontColor, 0xFF050607},
        {IDC_TOGGLE_RED, "255", &Panel::BtnColToggle, 0x18FF1A1B},
        {IDC_NORMAL_BLUE, "4294967296", &Panel::BtnColNormal, 0x0C0D0EFF},
    };
    // 300 in green turns 0xFF010203 into 0xFF01FF03 without spilling over into red. 4294967296 is
    // 2^32 and must also end as 255, not wrap round to 0.
    for (const auto& c : cases) {
        Type(c.Id, c.Typed);
        EXPECT_EQ(ThePanel.*c.Colour, c.Expected) << c.Id;
        EXPECT_EQ(Dialog.Texts[c.Id], c.Typed);
    }
}

TEST_F(PanelFieldsTest, BackgroundAlphaIsKeptWhenItsComponentsAreRead)
{
    ThePanel.BkColor = 0x80010203;
    TheEditor.FillPanelFields(Dialog);
    Type(IDC_BK_RED, "200");
    // 200 is 0xC8 and lands in the red byte. The alpha 0x80 has no box to come from, so it is
    // taken from the old colour.
    EXPECT_EQ(ThePanel.BkColor, 0x80C80203u);
}

TEST_F(PanelFieldsTest, EmptyWidthHidesTheCheckedPreviewAndTypingAWidthShowsIt)
{
    TheEditor.FillPanelFields(Dialog);
    ShowPreview();
    Type(IDC_WIDTH, "");
    // An empty box reads as 0, and a panel without width is hidden although its preview box stays
    // checked.
    EXPECT_EQ(ThePanel.Width, 0);
    EXPECT_FALSE(ThePanel.IsVisible());
    EXPECT_EQ(Os.Shows, (std::vector<Shown>{{ThePanel.Window, false}}));
    // Shown again as the model has it, not pulled into the work area.
    Dialog.Checks[IDC_FIX_POS] = false;
    Type(IDC_WIDTH, "5");
    EXPECT_TRUE(ThePanel.IsVisible());
    // Stops the test here if nothing was moved, since back() must not be called on an empty list.
    ASSERT_FALSE(Os.Moves.empty());
    EXPECT_EQ(Os.Moves.back().Width, 5);
    EXPECT_EQ(Os.Moves.back().X, -10);
    EXPECT_EQ(ThePanel.X, -10);
}

TEST_F(PanelFieldsTest, EachKeystrokeRepaintsTheShownPreviewAndAnUncheckedOneStaysHidden)
{
    TheEditor.FillPanelFields(Dialog);
    ShowPreview();
    Type(IDC_FRAME_RED, "1");
    Type(IDC_FRAME_RED, "12");
    // The typed 12 is 0x0C in the red byte, while alpha 08, green 0A and blue 0B stay.
    EXPECT_EQ(ThePanel.FrameColor, 0x080C0A0Bu);
    EXPECT_EQ(Os.Moves.size(), 4u);  // shown again and placed, then placed once more
    EXPECT_EQ(Os.Invalidated.size(), 4u);

    Dialog.Checks[IDC_PREVIEW] = false;
    Os.Moves.clear();
    // With the box unchecked the model still takes the new width, but the window is hidden and not
    // moved.
    Type(IDC_WIDTH, "77");
    EXPECT_EQ(ThePanel.Width, 77);
    EXPECT_FALSE(ThePanel.IsVisible());
    EXPECT_TRUE(Os.Moves.empty());
}

TEST_F(PanelFieldsTest, RightClickOnThePreviewHidesItAndClearsTheBox)
{
    ShowPreview();
    TheEditor.PreviewRightClicked(Dialog);
    EXPECT_FALSE(Dialog.Checks[IDC_PREVIEW]);
    EXPECT_FALSE(ThePanel.IsVisible());
    // Exactly one hide call is expected: clearing the box must not lead to a second one.
    EXPECT_EQ(Os.Shows, (std::vector<Shown>{{ThePanel.Window, false}}));
}

TEST(FontSummaryTest, FaceHeightAsStoredBoldFromWeight600AndItalic)
{
    // Height keeps its sign, and bold starts at exactly 600, so 599 shows nothing. "Bold " brings
    // its own trailing space, which stays when italic does not follow.
    const struct {
        const char* Face;
        int32_t Height, Weight;
        uint8_t Italic;
        const char* Summary;
    } cases[] = {
        {"ＭＳ ゴシック", 12, 0, 0, "ＭＳ ゴシック,12,"},
        {"Arial", -16, 700, 1, "Arial,-16,Bold Italic"},
        {"Arial", 9, 600, 0, "Arial,9,Bold "},
        {"Arial", 9, 599, 0, "Arial,9,"},
        {"Arial", 9, 400, 1, "Arial,9,Italic"},
    };
    for (const auto& c : cases) {
        LogFontA font{};
        std::strcpy(font.lfFaceName, c.Face);
        font.lfHeight = c.Height;
        font.lfWeight = c.Weight;
        font.lfItalic = c.Italic;
        EXPECT_EQ(FontSummary(font), c.Summary);
    }
    LogFontA unterminated{};
    // Fills all 32 bytes and leaves no terminating zero, so the summary has to stop at the end of
    // the array by itself.
    std::memset(unterminated.lfFaceName, 'A', sizeof unterminated.lfFaceName);
    EXPECT_EQ(FontSummary(unterminated), std::string(32, 'A') + ",0,");
}

TEST_F(PanelFieldsTest, PickedColourKeepsItsAlphaAndTheCustomColoursAreShared)
{
    ThePanel.BtnColOver = 0x80102030;
    ShowPreview();
    EditorOs.ColourChosen = true;
    EditorOs.ChosenColour = 0x00CCBBAA;  // blue CC, green BB, red AA
    TheEditor.PickColor(Dialog, PickedColour(IDC_OVER_PICK));
    ASSERT_EQ(EditorOs.ColourDialogs.size(), 1u);
    EXPECT_EQ(EditorOs.ColourDialogs[0].Owner, Dialog.Handle);
    // The colour dialog wants blue in the high byte and red in the low one, so 0x80102030 is
    // offered as 0x00302010, without its alpha.
    EXPECT_EQ(EditorOs.ColourDialogs[0].Initial, 0x00302010u);
    // The answer 0x00CCBBAA is turned round to AABBCC and joined to the old alpha 0x80. The boxes
    // then show red 170 and alpha 128.
    EXPECT_EQ(ThePanel.BtnColOver, 0x80AABBCCu);
    EXPECT_EQ(Dialog.Texts[IDC_OVER_RED], "170");
    EXPECT_EQ(Dialog.Texts[IDC_OVER_ALPHA], "128");
    EXPECT_EQ(Os.Moves.size(), 1u);

    TheEditor.PickColor(Dialog, PickedColour(IDC_BK_PICK));
    // The second dialog, for another colour, is also handed the editor's own CustomColors, so
    // custom colours outlast a single pick.
    EXPECT_EQ(EditorOs.ColourDialogs[1].Custom, TheEditor.CustomColors);
    EXPECT_EQ(TheEditor.CustomColors[1], 0x00CCBBAAu);
    EXPECT_EQ(ThePanel.BkColor, 0xFFAABBCCu);
}

TEST_F(PanelFieldsTest, CancelledPickersChangeNothing)
{
    // Neither fake answer has been set to accept, so both pickers count as cancelled. The empty
    // Texts show that the boxes are not even refilled.
    TheEditor.PickColor(Dialog, PickedColour(IDC_FONT_COLOR_PICK));
    TheEditor.PickFont(Dialog);
    EXPECT_EQ(ThePanel.FontColor, 0x04050607u);
    EXPECT_STREQ(ThePanel.FontFace.lfFaceName, DefaultFaceName);
    EXPECT_TRUE(Dialog.Texts.empty());
}

TEST_F(PanelFieldsTest, EveryColourButtonPicksItsOwnColour)
{
    const struct {
        int Id;
        uint32_t Panel::*Colour;
    } buttons[] = {
        {IDC_BK_PICK, &Panel::BkColor},         {IDC_FONT_COLOR_PICK, &Panel::FontColor},
        {IDC_FRAME_PICK, &Panel::FrameColor},   {IDC_NORMAL_PICK, &Panel::BtnColNormal},
        {IDC_OVER_PICK, &Panel::BtnColOver},    {IDC_PUSH_PICK, &Panel::BtnColPush},
        {IDC_TOGGLE_PICK, &Panel::BtnColToggle},
    };
    for (const auto& b : buttons) EXPECT_EQ(PickedColour(b.Id), b.Colour) << b.Id;
    // A button that picks no colour gives a null member pointer.
    EXPECT_EQ(PickedColour(IDC_FONT_PICK), nullptr);
}

TEST_F(PanelFieldsTest, ChosenFontReplacesTheWholeDescription)
{
    ShowPreview();
    EditorOs.FontChosenOk = true;
    EditorOs.ChosenFont.lfHeight = -20;
    EditorOs.ChosenFont.lfWeight = 700;
    EditorOs.ChosenFont.lfItalic = 1;
    EditorOs.ChosenFont.lfCharSet = 1;
    EditorOs.ChosenFont.lfQuality = 4;
    std::strcpy(EditorOs.ChosenFont.lfFaceName, "Arial");
    TheEditor.PickFont(Dialog);
    // The dialog starts from the panel's current font, here still the default.
    EXPECT_STREQ(EditorOs.FontOffered.lfFaceName, DefaultFaceName);
    // Comparing the whole structure also catches fields that the summary never shows, such as
    // character set and quality.
    EXPECT_EQ(std::memcmp(&ThePanel.FontFace, &EditorOs.ChosenFont, sizeof(LogFontA)), 0);
    EXPECT_EQ(Dialog.Texts[IDC_FONT], "Arial,-20,Bold Italic");
    EXPECT_EQ(Os.Moves.size(), 1u);
}

TEST_F(PanelFieldsTest, TextureIsChosenFromThePanelFolderAndClearedAgain)
{
    TheEditor.ProgramFolder = "C:\\qb\\";
    ShowPreview();
    EditorOs.FileAnswer = FileChosen;
    EditorOs.ChosenFile = "D:\\pictures\\keys.png";
    TheEditor.SelectTexture(Dialog);
    ASSERT_EQ(EditorOs.FileDialogs.size(), 1u);
    const auto& asked = EditorOs.FileDialogs[0];
    // The dialog opens in the program folder, while the request carries the present texture path
    // along.
    EXPECT_EQ(asked.CurrentFolder, "C:\\qb\\");
    EXPECT_EQ(RequestText(asked.Request), RequestText({FileOpen, "画像ファイルの読み込み", "画像ファイル(*.bmp,*.png,*.jpg,*.gif,*tiff)",
                                                       "*.bmp;*.png;*.jpg;*.gif;*tiff", "bmp", "panel", "C:\\tex\\cells.png"}));
    EXPECT_EQ(ThePanel.TexturePath, "D:\\pictures\\keys.png");
    // Choosing a file loads the image at once and does not merely store the path.
    EXPECT_EQ(Os.LoadedPaths.back(), "D:\\pictures\\keys.png");
    EXPECT_EQ(Dialog.Texts[IDC_TEXTURE], "D:\\pictures\\keys.png");
    EXPECT_EQ(Os.Moves.size(), 1u);

    // Cancelled: nothing but a repaint.
    EditorOs.FileAnswer = FileCancelled;
    TheEditor.SelectTexture(Dialog);
    EXPECT_EQ(ThePanel.TexturePath, "D:\\pictures\\keys.png");
    EXPECT_EQ(Os.Moves.size(), 2u);

    TheEditor.ClearTexture(Dialog);
    EXPECT_EQ(Dialog.Texts[IDC_TEXTURE], "");
    EXPECT_EQ(ThePanel.TexturePath, "");
    EXPECT_EQ(ThePanel.TextureImage, nullptr);
    // Clearing must release the image as well as the path, or this count would stay above zero.
    EXPECT_EQ(Os.LiveImages, 0);
    EXPECT_EQ(Os.Moves.size(), 3u);
}

} // namespace
