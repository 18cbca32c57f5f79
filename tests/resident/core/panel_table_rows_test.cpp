/*
 * Checks the rules behind the panel table of the settings: how a row reads, which list row stays
 * selected, which buttons are enabled and what the editing commands do to Settings.Entries. The
 * move, remove and forget commands change the table and return either a row index or one of the
 * codes EntryListKeep and EntryListNone. EntryListSelection turns such a result, with the current
 * selection, into the row to select, where -1 means none. The fixture gives each command test the
 * same three fresh rows.
 */
#include "resident/core/panel_table_rows.h"

#include <gtest/gtest.h>

namespace {

PanelEntry Row(const char* application, const char* panel, int32_t orientation, int32_t x, int32_t y)
{
    PanelEntry row;
    row.Application = application;
    row.PanelFile = panel;
    row.Orientation = orientation;
    row.X = x;
    row.Y = y;
    return row;
}

TEST(PanelTableRowsTest, PlaceColumnShowsOrientationLetterAndPosition)
{
    // Only the exact PosUnset value counts as unset, so other negative numbers are printed as they
    // are. An orientation outside the three known ones, such as 3, shows "?" but still gives its
    // position.
    struct Case {
        int32_t Orientation, X, Y;
        const char* Text;
    } cases[] = {
        {OrientBoth, PosUnset, PosUnset, "両/未定"},
        {OrientLandscape, 10, 20, "横/10,20"},
        {OrientPortrait, -5, 0, "縦/-5,0"},
        {OrientBoth, PosUnset, 7, "両/未定"},   // unset as soon as one coordinate is
        {OrientBoth, 7, PosUnset, "両/未定"},
        {OrientBoth, -9999, -10001, "両/-9999,-10001"},
        {OrientBoth, INT32_MIN, INT32_MAX, "両/-2147483648,2147483647"},
        {3, 1, 2, "?/1,2"},
    };
    for (const Case& c : cases) EXPECT_EQ(EntryPlaceText(Row("a.exe", "a.pnl", c.Orientation, c.X, c.Y)), c.Text);
}

TEST(PanelTableRowsTest, ListSelectionKeepsSelectsOrClears)
{
    // Keep hands back the current selection, even when that is -1. Other negative results clear
    // it, and results from 0 up replace it.
    EXPECT_EQ(EntryListSelection(EntryListKeep, 2), 2);
    EXPECT_EQ(EntryListSelection(EntryListKeep, -1), -1);
    EXPECT_EQ(EntryListSelection(0, 2), 0);
    EXPECT_EQ(EntryListSelection(3, -1), 3);
    EXPECT_EQ(EntryListSelection(EntryListNone, 2), -1);
    EXPECT_EQ(EntryListSelection(-100, 2), -1);
}

TEST(PanelTableRowsTest, RowButtonsFollowTheSelection)
{
    // Row is the expected state of the three buttons that need just a valid selection. Up also
    // needs a row above and Down a row below, so a table of one row allows neither. An index equal
    // to Count is past the end and disables everything.
    struct Case {
        int Selected, Count;
        bool Row, Up, Down;
    } cases[] = {
        {-1, 3, false, false, false},
        {0, 3, true, false, true},
        {1, 3, true, true, true},
        {2, 3, true, true, false},
        {0, 1, true, false, false},
        {3, 3, false, false, false},
    };
    for (const Case& c : cases) {
        EntryButtonStates states = EntryButtonStatesFor(c.Selected, c.Count);
        SCOPED_TRACE(c.Selected);
        EXPECT_EQ(states.Remove, c.Row);
        EXPECT_EQ(states.Editor, c.Row);
        EXPECT_EQ(states.InitialPosition, c.Row);
        EXPECT_EQ(states.Up, c.Up);
        EXPECT_EQ(states.Down, c.Down);
    }
}

class PanelTableCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings.Entries = {Row("a.exe", "a.pnl", OrientBoth, 1, 2), Row("b.exe", "b.pnl", OrientLandscape, 3, 4),
                            Row("", "c.pnl", OrientPortrait, PosUnset, PosUnset)};
    }
    // Spells the table as the first letters of its panel files, "abc" after SetUp. A row with an
    // empty panel file would add no letter.
    std::string Order() const
    {
        std::string order;
        for (const PanelEntry& row : Settings.Entries) order += row.PanelFile.substr(0, 1);
        return order;
    }
    ToolSettings Settings;
};

TEST_F(PanelTableCommandsTest, MovesKeepTheMovedRowSelectedAndStopAtTheEnds)
{
    // Row c moves from 2 to 1, giving "acb"; then a moves from 0 to 1, giving "cab". Each call
    // returns the moved row's new index.
    EXPECT_EQ(MoveSelectedEntryUp(Settings, 2), 1);
    EXPECT_EQ(Order(), "acb");
    EXPECT_EQ(MoveSelectedEntryDown(Settings, 0), 1);
    EXPECT_EQ(Order(), "cab");
    EXPECT_EQ(MoveSelectedEntryUp(Settings, 0), EntryListKeep);
    EXPECT_EQ(MoveSelectedEntryDown(Settings, 2), EntryListKeep);
    EXPECT_EQ(MoveSelectedEntryUp(Settings, -1), EntryListKeep);
    EXPECT_EQ(MoveSelectedEntryDown(Settings, -1), EntryListKeep);
    EXPECT_EQ(Order(), "cab");
    EXPECT_EQ(Settings.Entries[1].X, 1);  // whole rows move, positions with them
}

TEST_F(PanelTableCommandsTest, RemoveSelectsNothingAndInitialPositionUnsetsTheRow)
{
    EXPECT_EQ(RemoveSelectedEntry(Settings, 1), EntryListNone);
    EXPECT_EQ(Order(), "ac");
    EXPECT_EQ(RemoveSelectedEntry(Settings, 5), EntryListKeep);
    // The row itself stays in place, so the selection is kept, unlike after a removal.
    EXPECT_EQ(ForgetSelectedEntryPosition(Settings, 0), EntryListKeep);
    EXPECT_EQ(Settings.Entries[0].X, PosUnset);
    EXPECT_EQ(Settings.Entries[0].Y, PosUnset);
    EXPECT_EQ(ForgetSelectedEntryPosition(Settings, -1), EntryListKeep);
    Settings.Entries.shrink_to_fit();  // so that a row past the last lies outside the table's memory
    EXPECT_EQ(ForgetSelectedEntryPosition(Settings, 2), EntryListKeep);
    EXPECT_EQ(Order(), "ac");
}

TEST_F(PanelTableCommandsTest, EntryDialogStoresNewRowsUnsetAndEditedRowsKeepTheirPosition)
{
    // A panel file is required: empty or null is refused with -1, for edits and new rows alike,
    // before any field is changed.
    EXPECT_EQ(StoreDialogEntry(Settings, 1, "B2.EXE", "", OrientBoth), -1);
    EXPECT_EQ(StoreDialogEntry(Settings, -1, "x.exe", nullptr, OrientBoth), -1);
    EXPECT_EQ(Settings.Entries.size(), 3u);
    EXPECT_EQ(Settings.Entries[1].Application, "b.exe");

    EXPECT_GE(StoreDialogEntry(Settings, 1, "B2.EXE", "sub\\b2.pnl", OrientPortrait), 0);
    // Valid only until the append below, which may reallocate Entries.
    const PanelEntry& edited = Settings.Entries[1];
    EXPECT_EQ(edited.Application, "B2.EXE");
    EXPECT_EQ(edited.PanelFile, "sub\\b2.pnl");
    EXPECT_EQ(edited.Orientation, OrientPortrait);
    EXPECT_EQ(edited.X, 3);
    EXPECT_EQ(edited.Y, 4);

    // Index -1 appends, and an empty application is accepted. The order reads "ascd" because the
    // edited row's file now begins with "sub".
    EXPECT_EQ(StoreDialogEntry(Settings, -1, "", "d.pnl", OrientBoth), 3);
    EXPECT_EQ(Order(), "ascd");
    EXPECT_EQ(EntryPlaceText(Settings.Entries[3]), "両/未定");
}

TEST(PanelTableRowsTest, OrientationRadioButtons)
{
    // The arguments are landscape, then portrait. Neither set means both orientations, and
    // landscape wins if both are set.
    EXPECT_EQ(OrientationOfChoice(false, false), OrientBoth);
    EXPECT_EQ(OrientationOfChoice(true, false), OrientLandscape);
    EXPECT_EQ(OrientationOfChoice(false, true), OrientPortrait);
    EXPECT_EQ(OrientationOfChoice(true, true), OrientLandscape);
}

}  // namespace
