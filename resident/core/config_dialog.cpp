/*
 * Connects the configuration dialog's controls to ToolSettings, mostly through tables that pair a
 * control id with a setting or an action. Fill writes the settings into the controls, and Clicked
 * offers an id to each table in turn before its own switch. Check boxes, ClearType buttons, tablet
 * keys and row commands change the settings at once, while typed boxes wait for StoreTypedFields.
 * List rows keep the order of Settings.Entries, so a row number is also an index into that table.
 */
#include "resident/core/config_dialog.h"

#include "engine/core/decimal_text.h"
#include "engine/core/offered_keys.h"
#include "engine/core/window_messages.h"
#include "resident/core/editor_launch.h"
#include "resident/core/panel_table_rows.h"
#include "resident/core/resource_ids.h"
#include "resident/core/tablet_key_texts.h"

#include <vector>

namespace {

// A box typed in and read at OK, at most MaxBytes long as the box gives it.
enum TypedFieldKind { FieldText, FieldNumber };

// Kind decides which member pointer is used; the other one is null and must not be followed.
struct TypedField {
    int ControlId;
    TypedFieldKind Kind;
    std::string ToolSettings::*Text;  // FieldText
    int32_t ToolSettings::*Number;    // FieldNumber: an unsigned decimal
    size_t MaxBytes;
};

// Limits the sound box both when it is stored and when its text seeds the file dialog.
constexpr size_t PathBytes = 259;

// Fill writes these rows and StoreTypedFields reads them back, so a new typed box needs only a row
// here.
const TypedField TypedFields[] = {
    {IDC_CLICK_SOUND, FieldText, &ToolSettings::ClickSound, nullptr, PathBytes},
    {IDC_KEYDEV_BIT, FieldNumber, nullptr, &ToolSettings::KeyDevBit, 31},
};

// Pairs a radio button with the mode it stands for, looked up by mode when filling and by id when
// clicked.
struct ClearTypeButton {
    int ControlId;
    int32_t Mode;
};

// The first is also shown for a mode none of them has.
const ClearTypeButton ClearTypeButtons[] = {
    {IDC_CLEARTYPE_NONE, CtNone},
    {IDC_CLEARTYPE_STANDARD, CtStandard},
    {IDC_CLEARTYPE_REVERSE, CtReverse},
};

// The three controls of one tablet key: the name box, the text showing its code, and the button
// that captures a key.
struct TabletKeyRow {
    int Name, Code, Capture;
};

// The position in this table is the index into Settings.TabletKeys, so reordering rows would
// attach keys to other boxes.
const TabletKeyRow TabletKeyRows[TabletKeyCount] = {
    {IDC_TABLET1_NAME, IDC_TABLET1_CODE, IDC_TABLET1_CAPTURE},
    {IDC_TABLET2_NAME, IDC_TABLET2_CODE, IDC_TABLET2_CAPTURE},
    {IDC_TABLET3_NAME, IDC_TABLET3_CODE, IDC_TABLET3_CAPTURE},
    {IDC_TABLET4_NAME, IDC_TABLET4_CODE, IDC_TABLET4_CAPTURE},
    {IDC_TABLET5_NAME, IDC_TABLET5_CODE, IDC_TABLET5_CAPTURE},
    {IDC_TABLET6_NAME, IDC_TABLET6_CODE, IDC_TABLET6_CAPTURE},
    {IDC_TABLET7_NAME, IDC_TABLET7_CODE, IDC_TABLET7_CAPTURE},
    {IDC_TABLET8_NAME, IDC_TABLET8_CODE, IDC_TABLET8_CAPTURE},
    {IDC_TABLET9_NAME, IDC_TABLET9_CODE, IDC_TABLET9_CAPTURE},
    {IDC_TABLET10_NAME, IDC_TABLET10_CODE, IDC_TABLET10_CAPTURE},
};

// The tablet key row a control belongs to, or -1.
int TabletRowOf(int id, int TabletKeyRow::*control)
{
    // The member pointer picks the column to search, so one loop serves both the name boxes and
    // the capture buttons.
    for (int k = 0; k < TabletKeyCount; ++k) {
        if (TabletKeyRows[k].*control == id) return k;
    }
    return -1;
}

// Ties a button to the flag that says whether it applies to the current selection.
struct RowButton {
    int ControlId;
    bool EntryButtonStates::*Applies;
};

const RowButton RowButtons[] = {
    {IDC_ENTRY_REMOVE, &EntryButtonStates::Remove},
    {IDC_ENTRY_EDITOR, &EntryButtonStates::Editor},
    {IDC_ENTRY_INITIAL_POS, &EntryButtonStates::InitialPosition},
    {IDC_ENTRY_UP, &EntryButtonStates::Up},
    {IDC_ENTRY_DOWN, &EntryButtonStates::Down},
};

// Apply changes the table and returns the selection request that RefillEntryList then resolves.
struct RowCommand {
    int ControlId;
    int (*Apply)(ToolSettings& settings, int selected);
};

// IDC_ENTRY_EDITOR is absent because it leaves the table unchanged; Clicked handles it separately.
const RowCommand RowCommands[] = {
    {IDC_ENTRY_UP, MoveSelectedEntryUp},
    {IDC_ENTRY_DOWN, MoveSelectedEntryDown},
    {IDC_ENTRY_REMOVE, RemoveSelectedEntry},
    {IDC_ENTRY_INITIAL_POS, ForgetSelectedEntryPosition},
};

void WriteTypedField(const TypedField& field, const ToolSettings& settings, DialogControls& dialog)
{
    if (field.Kind == FieldText) {
        dialog.SetText(field.ControlId, (settings.*field.Text).c_str());
    } else {
        // Shown unsigned: a stored -1 appears as 4294967295, not with a minus sign.
        dialog.SetText(field.ControlId, UnsignedDecimalText(static_cast<uint32_t>(settings.*field.Number)).c_str());
    }
}

void ReadTypedField(const TypedField& field, DialogControls& dialog, ToolSettings& settings)
{
    std::string text = dialog.LimitedText(field.ControlId, field.MaxBytes);
    if (field.Kind == FieldText) {
        settings.*field.Text = text;
    } else {
        settings.*field.Number = static_cast<int32_t>(UnsignedDecimalOr0(text.c_str()));
    }
}

int ClearTypeButtonOf(int32_t mode)
{
    for (const ClearTypeButton& button : ClearTypeButtons) {
        if (button.Mode == mode) return button.ControlId;
    }
    return ClearTypeButtons[0].ControlId;
}

std::vector<RowTexts> EntryRows(const ToolSettings& settings)
{
    std::vector<RowTexts> rows;
    // One list row per entry in table order; skipping or sorting here would break the use of row
    // numbers as indexes.
    for (const PanelEntry& row : settings.Entries) rows.push_back({row.Application, row.PanelFile, EntryPlaceText(row)});
    return rows;
}

}  // namespace

// Then runs after the setting is stored. The table is a class member so that it can name private
// methods.
const ConfigDialog::CheckField ConfigDialog::CheckFields[] = {
    {IDC_CLEARTYPE_REGISTRY, &ToolSettings::ClearTypeRegistry, &ConfigDialog::RefreshClearType},
    {IDC_KEYDEV_ENABLE, &ToolSettings::KeyDevEnable, &ConfigDialog::EnableKeyDevFields},
    {IDC_KEYDEV_ONOFF, &ToolSettings::KeyDevOnOff, nullptr},
};

// Only references are kept, so all four objects must outlive the dialog.
ConfigDialog::ConfigDialog(ToolSettings& settings, const KeyCodeTable& keys, ClearTypeRefresh& clearType,
                           ConfigDialogHost& host)
    : Settings(settings), Keys(keys), ClearType(clearType), Host(host)
{
}

void ConfigDialog::Fill(DialogControls& dialog, ListControl& entries)
{
    ShowTabletKeys(dialog);
    for (const TypedField& field : TypedFields) WriteTypedField(field, Settings, dialog);
    dialog.CheckRadioButton(IDC_CLEARTYPE_NONE, IDC_CLEARTYPE_REVERSE, ClearTypeButtonOf(Settings.ClearTypeMode));
    for (const CheckField& field : CheckFields) dialog.SetChecked(field.ControlId, Settings.*field.Setting != 0);
    EnableClearTypeRegistry(dialog);
    EnableKeyDevFields(dialog);
    RefillEntryList(dialog, entries, EntryListKeep);
    // Adds items to the lists without clearing them first, so Fill is meant to run once for each
    // dialog window.
    FillTabletKeyLists(dialog);
}

bool ConfigDialog::Clicked(DialogControls& dialog, ListControl& entries, int id)
{
    // Stops at the first helper that claims the id; each returns false without side effects for an
    // id it does not know.
    if (ClickedCheck(dialog, id) || ClickedClearType(dialog, id) || ClickedRowCommand(dialog, entries, id) ||
        ClickedCapture(dialog, id))
        return true;
    switch (id) {
    // -1 asks the host for a new entry rather than an existing row.
    case IDC_ENTRY_ADD: EditEntry(dialog, entries, -1); return true;
    case IDC_ENTRY_EDITOR: StartEditor(entries); return true;
    case IDC_CLICK_SOUND_PICK: PickSoundFile(dialog); return true;
    case IDC_KEYDEV_CHECK: RunDeviceTest(dialog); return true;
    }
    return false;
}

bool ConfigDialog::TabletKeyChosen(DialogControls& dialog, int id)
{
    if (TabletRowOf(id, &TabletKeyRow::Name) < 0) return false;
    dialog.Post(MSG_REREAD_FIELDS);
    return true;
}

bool ConfigDialog::TabletKeyTyped(DialogControls& dialog, int id)
{
    if (TabletRowOf(id, &TabletKeyRow::Name) < 0) return false;
    ReadTabletKeys(dialog);
    return true;
}

void ConfigDialog::ReadTabletKeys(DialogControls& dialog)
{
    // Box changes made by ShowTabletKeys itself must not be read back. With a key just captured
    // for row 3, writing row 0 could otherwise trigger a read of row 3's old name and lose the new
    // key.
    if (Refreshing > 0) return;
    // Rereads every row whichever box changed, so the settings match all the names shown.
    for (int k = 0; k < TabletKeyCount; ++k) {
        std::string name = dialog.LimitedText(TabletKeyRows[k].Name, 255);
        int32_t key = TabletKeyOfName(Keys, name.c_str());
        Settings.TabletKeys[k] = key;
        dialog.SetText(TabletKeyRows[k].Code, TabletKeyCodeText(key).c_str());
    }
}

void ConfigDialog::RowActivated(DialogControls& dialog, ListControl& entries, int row)
{
    // An activation outside the rows, such as row -1, is ignored; the sign is tested before the
    // cast, which would turn -1 into a huge number.
    if (row >= 0 && static_cast<size_t>(row) < Settings.Entries.size()) EditEntry(dialog, entries, row);
}

void ConfigDialog::SelectionChanged(DialogControls& dialog, ListControl& entries) { UpdateEntryButtons(dialog, entries); }

void ConfigDialog::StoreTypedFields(DialogControls& dialog)
{
    for (const TypedField& field : TypedFields) ReadTypedField(field, dialog, Settings);
}

void ConfigDialog::ShowTabletKeys(DialogControls& dialog)
{
    // A counter rather than a flag, so nested refreshes stay guarded until the outermost one ends.
    ++Refreshing;
    for (int k = 0; k < TabletKeyCount; ++k) {
        int32_t key = Settings.TabletKeys[k];
        dialog.SetText(TabletKeyRows[k].Name, TabletKeyNameText(Keys, key).c_str());
        dialog.SetText(TabletKeyRows[k].Code, TabletKeyCodeText(key).c_str());
    }
    --Refreshing;
}

void ConfigDialog::FillTabletKeyLists(DialogControls& dialog)
{
    // Each offered key goes into all the name lists, so they share the same items and order.
    for (int code : OfferedKeyCodes(Keys, KcOutKey, 255)) {
        for (const TabletKeyRow& row : TabletKeyRows) dialog.AddListItem(row.Name, Keys.KeyName(code));
    }
}

void ConfigDialog::RefillEntryList(DialogControls& dialog, ListControl& entries, int selection)
{
    // Resolved before SetRows, while the list still has the selection that the request may refer
    // to.
    int select = EntryListSelection(selection, entries.FirstSelected());
    entries.SetRows(EntryRows(Settings));
    if (select >= 0) entries.Select(select);
    // Comes last because the buttons depend on both the new selection and the new row count.
    UpdateEntryButtons(dialog, entries);
}

void ConfigDialog::UpdateEntryButtons(DialogControls& dialog, ListControl& entries)
{
    EntryButtonStates states = EntryButtonStatesFor(entries.FirstSelected(), static_cast<int>(Settings.Entries.size()));
    for (const RowButton& button : RowButtons) dialog.SetEnabled(button.ControlId, states.*button.Applies);
}

void ConfigDialog::EditEntry(DialogControls& dialog, ListControl& entries, int index)
{
    UpdateEntryButtons(dialog, entries);
    Host.RunEntryDialog(index);
    // The host reports no result, so the list is rebuilt whether or not the entry was changed.
    RefillEntryList(dialog, entries, EntryListKeep);
}

void ConfigDialog::StartEditor(ListControl& entries)
{
    int row = entries.FirstSelected();
    // Without a selected row there is no panel file to open.
    if (row < 0 || static_cast<size_t>(row) >= Settings.Entries.size()) return;
    Host.StartEditor(RowPanelPath(Settings.Entries[static_cast<size_t>(row)].PanelFile));
}

void ConfigDialog::PickSoundFile(DialogControls& dialog)
{
    const FileDialogRequest request{FileOpen, "サウンドファイルの指定", "WAVEファイル(*.wav)", "*.wav", "wav", nullptr,
                                    dialog.LimitedText(IDC_CLICK_SOUND, PathBytes)};
    std::string path;
    // Only the box changes here; the setting follows when StoreTypedFields reads it, so the choice
    // is not yet in Settings.
    if (Host.ChooseFile(request, &path) == FileChosen) dialog.SetText(IDC_CLICK_SOUND, path.c_str());
}

bool ConfigDialog::ClickedCheck(DialogControls& dialog, int id)
{
    for (const CheckField& field : CheckFields) {
        if (field.ControlId != id) continue;
        // Stored first, since the follow-up methods read the setting and not the box.
        Settings.*field.Setting = dialog.Checked(id) ? 1 : 0;
        if (field.Then != nullptr) (this->*field.Then)(dialog);
        return true;
    }
    return false;
}

bool ConfigDialog::ClickedClearType(DialogControls& dialog, int id)
{
    for (const ClearTypeButton& button : ClearTypeButtons) {
        if (button.ControlId != id) continue;
        ChooseClearType(dialog, button.Mode);
        return true;
    }
    return false;
}

bool ConfigDialog::ClickedRowCommand(DialogControls& dialog, ListControl& entries, int id)
{
    for (const RowCommand& command : RowCommands) {
        if (command.ControlId != id) continue;
        // The command runs while the arguments are evaluated, so the list is refilled from the
        // already changed table.
        RefillEntryList(dialog, entries, command.Apply(Settings, entries.FirstSelected()));
        return true;
    }
    return false;
}

bool ConfigDialog::ClickedCapture(DialogControls& dialog, int id)
{
    int k = TabletRowOf(id, &TabletKeyRow::Capture);
    if (k < 0) return false;
    int key = Host.RunKeyInput(KeyInputVariant::Key);
    // Cancel (-1) and codes above 255 change nothing, yet the click counts as handled. 255 itself
    // is accepted.
    if (key < 0 || key > 255) return true;
    Settings.TabletKeys[k] = key;
    ShowTabletKeys(dialog);
    return true;
}

void ConfigDialog::ChooseClearType(DialogControls& dialog, int32_t mode)
{
    // Set before the calls below, which take the mode from the settings.
    Settings.ClearTypeMode = mode;
    EnableClearTypeRegistry(dialog);
    if (mode == CtNone) {
        // CtNone has no order of its own, so the one saved when the dialog opened comes back.
        ClearType.RestoreSmoothing();
    } else {
        // false keeps the order out of the user profile even with the registry box checked, as the
        // dialog can still be cancelled.
        ClearType.RefreshClearType(false);
    }
}

// The unused parameter gives it the signature that CheckField::Then requires.
void ConfigDialog::RefreshClearType(DialogControls&) { ClearType.RefreshClearType(false); }

void ConfigDialog::EnableClearTypeRegistry(DialogControls& dialog)
{
    dialog.SetEnabled(IDC_CLEARTYPE_REGISTRY, Settings.ClearTypeMode != CtNone);
}

void ConfigDialog::EnableKeyDevFields(DialogControls& dialog)
{
    // Disabled fields keep their values, and the bit box is still read by StoreTypedFields.
    dialog.SetEnabled(IDC_KEYDEV_BIT, Settings.KeyDevEnable != 0);
    dialog.SetEnabled(IDC_KEYDEV_ONOFF, Settings.KeyDevEnable != 0);
}

void ConfigDialog::RunDeviceTest(DialogControls& dialog)
{
    // Cleared first, so a cancelled test leaves the box empty instead of showing the previous
    // answer.
    dialog.SetText(IDC_KEYDEV_TEST, "");
    int answer = Host.RunKeyInput(KeyInputVariant::DeviceTest);
    if (answer != -1) dialog.SetText(IDC_KEYDEV_TEST, DeviceTestText(answer).c_str());
}
