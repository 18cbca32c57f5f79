/*
 * Drives the button and key list commands of the main dialog through fakes and checks the model,
 * the list rows, the selection, the enabled controls and the number of window moves after each
 * one. ListCommandTest starts from three buttons listed with nothing selected. A test sets
 * Selected directly, calls a command, and compares Order() and Enabled() with the expected state.
 * Because setting Selected notifies nobody, UpdateListButtons has to be called before Enabled()
 * means anything, unless the command itself refreshes the controls. The edit tests replace the
 * dialogs with callbacks whose result decides whether the edit is kept: 1 keeps it, -1 undoes it.
 */
#include "qbdedit/core/list_column.h"

#include "qbdedit/core/list_rows.h"
#include "qbdedit/core/resource_ids.h"
#include "tests/list_editor_fixture.h"

#include <string>

namespace {

class ListCommandTest : public ListEditorTest {
protected:
    void SetUp() override
    {
        ListEditorTest::SetUp();
        // The size is read before the button is added, so X becomes 0, 1, 2. Caption and X
        // together then show in Order() whether a button moved as a whole.
        for (const char* caption : {"一", "二", "三"}) AddButton(caption, static_cast<int32_t>(ThePanel.Buttons.size()));
        // One button of another kind lets the move test see that Kind travels with the caption.
        ThePanel.Buttons[1].Kind = BtnMenu;
        ButtonLists.FillButtonList(Buttons, NoSelection);
    }

    std::string Order()
    {
        std::string order;
        for (const PanelButton& button : ThePanel.Buttons) order += button.Caption + std::to_string(button.X);
        return order;
    }

    // Delete, up, down and key delete, in this order.
    std::vector<bool> Enabled()
    {
        return {Main.Enabled[IDC_BUTTON_DELETE], Main.Enabled[IDC_BUTTON_UP], Main.Enabled[IDC_BUTTON_DOWN],
                Main.Enabled[IDC_KEY_DELETE]};
    }
};

TEST_F(ListCommandTest, UpAndDownSwapWholeButtonsAndFollowThemWithTheSelection)
{
    Buttons.Selected = 0;
    UpdateListButtons(ThePanel, Column);
    // The first row can go down but not up. Key delete stays off because no key row is selected.
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, true, false}));
    // Moving the first button up is a no-op. The count of one move further down shows that it does
    // not reposition the preview either.
    ButtonLists.MoveButtonUp(Column);
    EXPECT_EQ(Order(), "一0二1三2");
    ButtonLists.MoveButtonDown(Column);
    EXPECT_EQ(Order(), "二1一0三2");
    EXPECT_EQ(ThePanel.Buttons[0].Kind, BtnMenu);
    EXPECT_EQ(Buttons.Rows[0][0], "二");
    EXPECT_EQ(Buttons.Selected, 1);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(Os.Moves.size(), 1u);

    ButtonLists.MoveButtonDown(Column);
    EXPECT_EQ(Buttons.Selected, 2);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false}));
    // Already last, so nothing happens. The three moves counted at the end are down, down and up.
    ButtonLists.MoveButtonDown(Column);
    EXPECT_EQ(Order(), "二1三2一0");
    ButtonLists.MoveButtonUp(Column);
    EXPECT_EQ(Order(), "二1一0三2");
    EXPECT_EQ(Buttons.Selected, 1);
    EXPECT_EQ(Os.Moves.size(), 3u);
}

TEST_F(ListCommandTest, DeleteRemovesTheSelectedButtonAndLeavesNothingSelected)
{
    // With nothing selected, deletion leaves all three buttons and causes no window move, hence
    // the single move at the end.
    ButtonLists.DeleteButton(Column);
    EXPECT_EQ(ThePanel.Buttons.size(), 3u);
    Buttons.Selected = 1;
    ButtonLists.DeleteButton(Column);
    EXPECT_EQ(Order(), "一0三2");
    EXPECT_EQ(Buttons.Rows.size(), 2u);
    EXPECT_EQ(Buttons.Selected, -1);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Os.Moves.size(), 1u);
}

TEST_F(ListCommandTest, KeyDeleteRemovesTheSelectedEntryOnly)
{
    ThePanel.AddKey(65, 66, 0);
    ThePanel.AddKey(27, 13, 0);
    KeyLists.FillKeyList(KeyRows, NoSelection);
    // No key row is selected yet, so both entries must survive this call.
    KeyLists.DeleteKey(Column);
    EXPECT_EQ(ThePanel.KeyList.size(), 2u);
    KeyRows.Selected = 0;
    UpdateListButtons(ThePanel, Column);
    EXPECT_TRUE(Main.Enabled[IDC_KEY_DELETE]);
    KeyLists.DeleteKey(Column);
    ASSERT_EQ(ThePanel.KeyList.size(), 1u);
    EXPECT_EQ(ThePanel.KeyList[0].Input, 27);
    // The row shows name and code: 27 is 0x1b and 13 is 0x0d.
    EXPECT_EQ(KeyRows.Rows, (std::vector<RowTexts>{{"Esc(0x1b)", "Enter(0x0d)"}}));
    EXPECT_FALSE(Main.Enabled[IDC_KEY_DELETE]);
    EXPECT_TRUE(Os.Moves.empty());
}

TEST_F(ListCommandTest, ADoubleClickOutsideTheRowsOnlyUpdatesTheButtons)
{
    Buttons.Selected = 2;
    // Row -1 stands for a click that hit no row. Selected was set without a refresh, so the state
    // of the controls checked below comes from these calls.
    ButtonLists.ButtonRowActivated(Column, -1);
    KeyLists.KeyRowActivated(Column, -1);
    EXPECT_TRUE(Dialogs.Owners.empty());
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false}));
    ButtonLists.ButtonRowActivated(Column, 2);
    EXPECT_EQ(ButtonLists.EditButtonIndex, 2);
    EXPECT_EQ(Dialogs.Owners, (std::vector<WindowHandle>{Main.Handle}));
}

TEST_F(ListCommandTest, TheButtonDialogIsHandedTheMainDialogsPreviewBox)
{
    for (bool checked : {true, false}) {
        Main.Checks[IDC_PREVIEW] = checked;
        // The box is read anew at each opening, so the second dialog gets the changed state.
        ButtonLists.EditButton(Column, 0);
    }
    EXPECT_EQ(Dialogs.PreviewChecks, (std::vector<bool>{true, false}));
}

TEST_F(ListCommandTest, IndexesPastTheListsOpenNothingAndTouchNothing)
{
    ThePanel.AddKey(65, 66, 0);
    // Three buttons make 3 the first index past the end, and one key entry does the same for 1.
    ButtonLists.EditButton(Column, 3);
    KeyLists.EditKey(Column, 1);
    EXPECT_TRUE(Dialogs.Owners.empty());
    FakeDialog dialog;
    // The fill methods take their index from the stored field, not from an argument, so they need
    // a range check of their own.
    ButtonLists.EditButtonIndex = 3;
    ButtonLists.FillButtonFields(dialog);
    KeyLists.EditKeyIndex = 1;
    KeyLists.FillKeyFields(dialog);
    EXPECT_TRUE(dialog.Texts.empty());
}

TEST_F(ListCommandTest, ANewButtonIsListedWhileItsDialogIsOpenAndGoneAfterCancel)
{
    Buttons.Selected = 1;
    Dialogs.ButtonDialog = [this] {
        // An index of -1 asks for a new button. It is appended before the dialog opens, so the
        // callback finds it at index 3 with its row already listed.
        EXPECT_EQ(ButtonLists.EditButtonIndex, 3);
        EXPECT_EQ(Buttons.Rows.at(3), (RowTexts{"test", "0,0,32,16", "push,key=0x61"}));
        EXPECT_EQ(Buttons.Selected, 1);
        return -1;
    };
    ButtonLists.EditButton(Column, -1);
    EXPECT_EQ(Order(), "一0二1三2");
    EXPECT_EQ(Buttons.Rows.size(), 3u);
    EXPECT_EQ(Buttons.Selected, 1);
    EXPECT_EQ(Os.Moves.size(), 1u);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, false}));

    // The last row is the last no more once a button is added after it.
    Buttons.Selected = 2;
    UpdateListButtons(ThePanel, Column);
    Dialogs.ButtonDialog = [] { return 1; };
    ButtonLists.EditButton(Column, -1);
    EXPECT_EQ(Order(), "一0二1三2test0");
    EXPECT_EQ(Buttons.Rows.size(), 4u);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(ListCommandTest, CancelPutsTheWholeButtonBackAndOkKeepsTheEdit)
{
    PanelButton& second = ThePanel.Buttons[1];
    second.KeyCode = 13, second.MenuId = 7, second.TexHeight = 40, second.Kind = BtnPush | BtnTexture;
    // Builds a dialog callback that first overwrites the button in the model and then returns the
    // given result, so cancel has real changes to undo.
    auto edit = [this](int result) {
        return [this, result] {
            PanelButton& edited = ThePanel.Buttons[1];
            edited.Caption = "変更後のキャプション";
            edited.Kind = BtnToggle | (ModAlt << 12);
            edited.X = 99, edited.KeyCode = 27, edited.MenuId = 0, edited.TexHeight = 1;
            return result;
        };
    };
    Dialogs.ButtonDialog = edit(-1);
    ButtonLists.EditButton(Column, 1);
    const PanelButton& after = ThePanel.Buttons[1];
    // Each field changed by the callback must be back, including those that the list row does not
    // show for this kind.
    EXPECT_EQ(after.Caption, "二");
    EXPECT_EQ(after.Kind, BtnPush | BtnTexture);
    EXPECT_EQ(after.X, 1);
    EXPECT_EQ(after.KeyCode, 13);
    EXPECT_EQ(after.MenuId, 7u);
    EXPECT_EQ(after.TexHeight, 40);

    Dialogs.ButtonDialog = edit(1);
    ButtonLists.EditButton(Column, 1);
    EXPECT_EQ(Buttons.Rows[1], (RowTexts{"変更後のキャプション", "99,0,32,16", "toggle,key=Esc+alt"}));
}

TEST_F(ListCommandTest, KeyEntriesAreAddedRemovedOnCancelAndRestored)
{
    Dialogs.KeyTransDialog = [this] {
        // A new entry is all zeros and is listed while its dialog is open. The callback then fills
        // it in, and cancelling must still remove it.
        EXPECT_EQ(KeyRows.Rows, (std::vector<RowTexts>{{"0x00(0x00)", "0x00(0x00)"}}));
        ThePanel.KeyList[KeyLists.EditKeyIndex] = KeyTransEntry{65, 66, int32_t(ModShift)};
        return -1;
    };
    KeyLists.EditKey(Column, -1);
    EXPECT_TRUE(ThePanel.KeyList.empty());
    EXPECT_TRUE(KeyRows.Rows.empty());

    ThePanel.AddKey(27, 13, ToggleFlag);
    KeyLists.FillKeyList(KeyRows, NoSelection);
    KeyRows.Selected = 0;
    Dialogs.KeyTransDialog = [this] {
        ThePanel.KeyList[0] = KeyTransEntry{65, 66, int32_t(ModShift)};
        return -1;
    };
    KeyLists.EditKey(Column, 0);
    EXPECT_EQ(KeyRows.Selected, 0);
    EXPECT_TRUE(Main.Enabled[IDC_KEY_DELETE]);
    // Cancelling an existing entry restores input, output and flags, and the row is rebuilt from
    // them. Key edits never move the preview in this test.
    EXPECT_EQ(ThePanel.KeyList[0].Input, 27);
    EXPECT_EQ(ThePanel.KeyList[0].Output, 13);
    EXPECT_EQ(ThePanel.KeyList[0].Flags, int32_t(ToggleFlag));
    EXPECT_EQ(KeyRows.Rows, (std::vector<RowTexts>{{"Esc(0x1b)", "Enter(0x0d)トグル"}}));
    EXPECT_TRUE(Os.Moves.empty());
}

}  // namespace
