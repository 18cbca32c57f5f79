/*
 * Turns the panel table into the texts, button states and selections that the configuration
 * dialog's list shows, and carries out its row commands on ToolSettings. A command has the row
 * index checked before anything changes, then returns a selection request. EntryListSelection
 * resolves that request against the row selected before the refill.
 */
#include "resident/core/panel_table_rows.h"

#include <cstdio>

namespace {

const char* OrientationLetter(int32_t orientation)
{
    switch (orientation) {
    case OrientBoth: return "両";
    case OrientLandscape: return "横";
    case OrientPortrait: return "縦";
    default: return "?";  // a hand-edited row that no orientation selects
    }
}

bool IsRow(const ToolSettings& settings, int index)
{
    return index >= 0 && static_cast<size_t>(index) < settings.Entries.size();
}

}  // namespace

std::string EntryPlaceText(const PanelEntry& row)
{
    // At its widest the text takes 3 bytes for the letter, 1 for the slash, 11 for each number, 1
    // for the comma and 1 for the end, 28 in all.
    char text[64];
    if (row.X == PosUnset || row.Y == PosUnset) {
        std::snprintf(text, sizeof text, "%s/未定", OrientationLetter(row.Orientation));
    } else {
        std::snprintf(text, sizeof text, "%s/%d,%d", OrientationLetter(row.Orientation), row.X, row.Y);
    }
    return text;
}

int EntryListSelection(int requested, int previousSelection)
{
    // This test has to come first: EntryListKeep is itself negative and would otherwise end as no
    // selection, as EntryListNone (-2) does.
    if (requested == EntryListKeep) return previousSelection;
    return requested >= 0 ? requested : -1;
}

EntryButtonStates EntryButtonStatesFor(int selected, int count)
{
    EntryButtonStates states;
    if (selected < 0 || selected >= count) return states;
    states.Remove = states.Editor = states.InitialPosition = true;
    // With three rows, row 0 can only go down and row 2 only up; a single row can do neither.
    states.Up = selected > 0;
    states.Down = selected < count - 1;
    return states;
}

int MoveSelectedEntryUp(ToolSettings& settings, int selected)
{
    if (settings.MoveEntryUp(selected) != 0) return EntryListKeep;
    return selected - 1;
}

int MoveSelectedEntryDown(ToolSettings& settings, int selected)
{
    if (settings.MoveEntryDown(selected) != 0) return EntryListKeep;
    return selected + 1;
}

int RemoveSelectedEntry(ToolSettings& settings, int selected)
{
    if (settings.RemoveEntry(selected) != 0) return EntryListKeep;
    return EntryListNone;
}

int ForgetSelectedEntryPosition(ToolSettings& settings, int selected)
{
    // The row is indexed directly below, so a selection of -1 has to stop here.
    if (!IsRow(settings, selected)) return EntryListKeep;
    PanelEntry& row = settings.Entries[static_cast<size_t>(selected)];
    row.X = row.Y = PosUnset;
    return EntryListKeep;
}

int StoreDialogEntry(ToolSettings& settings, int index, const char* application, const char* panelFile,
                     int32_t orientation)
{
    if (panelFile == nullptr || *panelFile == '\0') return -1;
    // The unset position reaches new rows only; StoreEntry leaves the position of an existing row
    // alone.
    return settings.StoreEntry(index, application, panelFile, orientation, PosUnset, PosUnset);
}

int32_t OrientationOfChoice(bool landscapeChecked, bool portraitChecked)
{
    // Landscape wins if both are checked; neither checked means the row fits both orientations.
    if (landscapeChecked) return OrientLandscape;
    return portraitChecked ? OrientPortrait : OrientBoth;
}
