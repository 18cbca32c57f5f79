/*
 * Edits one row of the settings' panel table through a dialog: Fill puts the row into the
 * controls, PickPanelFile replaces the text of the file name box, and Store reads the controls
 * back and hands them to StoreDialogEntry. Between these calls the typed values live in the
 * controls alone, so a picked file reaches the table through Store. The settings, folder and host
 * are held by reference and must outlive the object.
 */
#include "resident/core/entry_dialog.h"

#include "resident/core/application_choices.h"
#include "resident/core/panel_file_choice.h"
#include "resident/core/panel_table_rows.h"
#include "resident/core/resource_ids.h"

namespace {

// Pairs a text box with the PanelEntry member it edits, so that Fill and Store walk one table and
// agree on which box holds which text.
struct EntryField {
    int ControlId;
    std::string PanelEntry::*Text;
};

const EntryField EntryFields[] = {
    {IDC_ENTRY_APPLICATION, &PanelEntry::Application},
    {IDC_ENTRY_PANEL_FILE, &PanelEntry::PanelFile},
};

// As much of a box as OK takes.
constexpr size_t FieldBytes = 255;
constexpr size_t PathBytes = 259;

struct OrientationButton {
    int ControlId;
    int32_t Orientation;
};

// The first is also shown for an orientation none of them has.
const OrientationButton OrientationButtons[] = {
    {IDC_ENTRY_BOTH, OrientBoth},
    {IDC_ENTRY_LANDSCAPE, OrientLandscape},
    {IDC_ENTRY_PORTRAIT, OrientPortrait},
};

int OrientationButtonOf(int32_t orientation)
{
    for (const OrientationButton& button : OrientationButtons) {
        if (button.Orientation == orientation) return button.ControlId;
    }
    return OrientationButtons[0].ControlId;
}

}  // namespace

EntryDialog::EntryDialog(ToolSettings& settings, const std::string& programFolder, int index, EntryDialogHost& host)
    : Settings(settings), ProgramFolder(programFolder), Index(index), Host(host)
{
}

void EntryDialog::Fill(DialogControls& dialog, const std::vector<std::string>& windowApplications)
{
    int32_t orientation = OrientBoth;
    // An index of -1 fails the first test before the cast could turn it into a huge size_t; the
    // boxes are then not set and OrientBoth is checked.
    if (Index >= 0 && static_cast<size_t>(Index) < Settings.Entries.size()) {
        const PanelEntry& row = Settings.Entries[static_cast<size_t>(Index)];
        for (const EntryField& field : EntryFields) dialog.SetText(field.ControlId, (row.*field.Text).c_str());
        orientation = row.Orientation;
    }
    dialog.CheckRadioButton(IDC_ENTRY_BOTH, IDC_ENTRY_PORTRAIT, OrientationButtonOf(orientation));
    ApplicationChoices choices;
    for (const std::string& name : windowApplications) choices.Add(name);
    for (const PanelEntry& row : Settings.Entries) choices.Add(row.Application);
    for (const std::string& name : choices.Names()) dialog.AddListItem(IDC_ENTRY_APPLICATION, name.c_str());
}

void EntryDialog::PickPanelFile(DialogControls& dialog)
{
    const FileDialogRequest request{FileOpenOrNew, "パネルファイルの指定", "パネル(*.pnl)", "*.pnl", "pnl", "panel",
                                    InitialPanelFileName(ProgramFolder, dialog.LimitedText(IDC_ENTRY_PANEL_FILE, PathBytes))};
    std::string path;
    if (Host.ChooseFile(request, &path) != FileChosen) return;
    std::string name;
    // A file outside the folder is refused before the box is touched, so the earlier name stays.
    if (!PanelFileInFolder(ProgramFolder, path, &name)) {
        Host.ShowMessage("パネルファイルはpanelフォルダに入れる必要があります");
        return;
    }
    dialog.SetText(IDC_ENTRY_PANEL_FILE, WithPanelExtension(name).c_str());
}

bool EntryDialog::Store(DialogControls& dialog)
{
    PanelEntry typed;
    for (const EntryField& field : EntryFields) typed.*field.Text = dialog.LimitedText(field.ControlId, FieldBytes);
    int32_t orientation = OrientationOfChoice(dialog.Checked(IDC_ENTRY_LANDSCAPE), dialog.Checked(IDC_ENTRY_PORTRAIT));
    // A negative result keeps the dialog open, with the typed text still in its boxes.
    if (StoreDialogEntry(Settings, Index, typed.Application.c_str(), typed.PanelFile.c_str(), orientation) < 0) {
        Host.ShowMessage("パネルファイル名を指定してください");
        return false;
    }
    return true;
}
