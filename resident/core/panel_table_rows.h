#pragma once
#include "resident/core/tool_settings.h"

#include <string>

// The panel table as the configuration dialog lists it, and the row commands
// of its buttons. The dialog procedure only moves these into the controls.

// FillEntryList's selection argument: keep the row selected before, or select none.
constexpr int EntryListKeep = -1;
constexpr int EntryListNone = -2;

// Third column: orientation letter, then the stored position or "未定".
std::string EntryPlaceText(const PanelEntry& row);

// The row to select after refilling: the requested one, the previous one for
// EntryListKeep, -1 (none) below that.
int EntryListSelection(int requested, int previousSelection);

// Which of the row buttons apply to the selected row ("追加" always does).
struct EntryButtonStates {
    bool Remove = false;
    bool Editor = false;
    bool InitialPosition = false;
    bool Up = false;
    bool Down = false;
};
EntryButtonStates EntryButtonStatesFor(int selected, int count);

// Each command acts on the selected row and gives the selection to refill the
// list with; a command that does not apply changes nothing and gives EntryListKeep.
int MoveSelectedEntryUp(ToolSettings& settings, int selected);
int MoveSelectedEntryDown(ToolSettings& settings, int selected);
int RemoveSelectedEntry(ToolSettings& settings, int selected);
int ForgetSelectedEntryPosition(ToolSettings& settings, int selected);

// EntryDialog's OK: -1 (the dialog stays open) for an empty panel file name;
// otherwise the row is stored, a new one (index -1) with its position unset.
int StoreDialogEntry(ToolSettings& settings, int index, const char* application, const char* panelFile,
                     int32_t orientation);
// The orientation of EntryDialog's radio buttons.
int32_t OrientationOfChoice(bool landscapeChecked, bool portraitChecked);
