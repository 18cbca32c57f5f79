#include "resident/win32/entry_dialog.h"

#include "resident/core/application_choices.h"
#include "resident/core/resource_ids.h"
#include "engine/win32/exe_name.h"
#include "resident/win32/dialog_item_text.h"
#include "engine/win32/file_dialog.h"
#include "resident/core/panel_file_choice.h"
#include "resident/core/panel_table_rows.h"

namespace {

struct EntryState {
    const ConfigDialogContext* Context;
    int Index;
    ApplicationChoices Choices;
};

EntryState* StateOf(HWND dialog) { return reinterpret_cast<EntryState*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

int OrientationButton(int32_t orientation)
{
    if (orientation == OrientLandscape) return IDC_ENTRY_LANDSCAPE;
    return orientation == OrientPortrait ? IDC_ENTRY_PORTRAIT : IDC_ENTRY_BOTH;
}

bool IsCaptionedWindow(HWND window)
{
    LONG style = GetWindowLongA(window, GWL_STYLE);
    return IsWindow(window) && IsWindowVisible(window) && (style & WS_CAPTION) == WS_CAPTION;
}

BOOL CALLBACK OfferWindowApplication(HWND window, LPARAM stateAddress)
{
    EntryState* state = reinterpret_cast<EntryState*>(stateAddress);
    std::string name;
    if (IsCaptionedWindow(window) && GetExeName(window, &name)) state->Choices.Add(name);
    return TRUE;
}

void FillApplicationList(HWND dialog, EntryState* state)
{
    EnumWindows(OfferWindowApplication, reinterpret_cast<LPARAM>(state));
    for (const PanelEntry& row : state->Context->Settings.Entries) state->Choices.Add(row.Application);
    for (const std::string& name : state->Choices.Names())
        SendDlgItemMessageA(dialog, IDC_ENTRY_APPLICATION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

INT_PTR OnInitDialog(HWND dialog, EntryState* state)
{
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    int32_t orientation = OrientBoth;
    const std::vector<PanelEntry>& rows = state->Context->Settings.Entries;
    if (state->Index >= 0 && static_cast<size_t>(state->Index) < rows.size()) {
        const PanelEntry& row = rows[static_cast<size_t>(state->Index)];
        SetDlgItemTextA(dialog, IDC_ENTRY_APPLICATION, row.Application.c_str());
        SetDlgItemTextA(dialog, IDC_ENTRY_PANEL_FILE, row.PanelFile.c_str());
        orientation = row.Orientation;
    }
    CheckRadioButton(dialog, IDC_ENTRY_BOTH, IDC_ENTRY_PORTRAIT, OrientationButton(orientation));
    FillApplicationList(dialog, state);
    return TRUE;
}

int PickPanelFile(HWND dialog, const ConfigDialogContext& context)
{
    const FileDialogRequest request{
        false, "パネルファイルの指定", "パネル(*.pnl)", "*.pnl", "pnl", "panel",
        InitialPanelFileName(context.ProgramFolder, DialogItemText(dialog, IDC_ENTRY_PANEL_FILE, MAX_PATH - 1))};
    SetCurrentDirectoryA(context.ProgramFolder.c_str());
    std::string path;
    if (RunFileDialog(dialog, request, &path) != FileChosen) return 0;
    std::string name;
    if (!PanelFileInFolder(context.ProgramFolder, path, &name)) {
        MessageBoxA(dialog, "パネルファイルはpanelフォルダに入れる必要があります", nullptr, MB_OK);
        return 0;
    }
    SetDlgItemTextA(dialog, IDC_ENTRY_PANEL_FILE, name.c_str());
    return 1;
}

void OnOk(HWND dialog)
{
    EntryState* state = StateOf(dialog);
    std::string application = DialogItemText(dialog, IDC_ENTRY_APPLICATION, 255);
    std::string panelFile = DialogItemText(dialog, IDC_ENTRY_PANEL_FILE, 255);
    int32_t orientation = OrientationOfChoice(IsDlgButtonChecked(dialog, IDC_ENTRY_LANDSCAPE) == BST_CHECKED,
                                              IsDlgButtonChecked(dialog, IDC_ENTRY_PORTRAIT) == BST_CHECKED);
    if (StoreDialogEntry(state->Context->Settings, state->Index, application.c_str(), panelFile.c_str(), orientation) <
        0) {
        MessageBoxA(dialog, "パネルファイル名を指定してください", nullptr, MB_OK);
        return;
    }
    EndDialog(dialog, 1);
}

INT_PTR OnCommand(HWND dialog, int id)
{
    switch (id) {
    case IDC_ENTRY_PANEL_PICK: PickPanelFile(dialog, *StateOf(dialog)->Context); break;
    case IDOK: OnOk(dialog); break;
    case IDCANCEL: EndDialog(dialog, -1); break;
    default: return FALSE;
    }
    return TRUE;
}

INT_PTR CALLBACK EntryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog, reinterpret_cast<EntryState*>(lParam));
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam));
    }
    return FALSE;
}

}  // namespace

int RunEntryDialog(const ConfigDialogContext& context, HWND owner, int index)
{
    EntryState state{&context, index, {}};
    return static_cast<int>(DialogBoxParamA(context.Instance, MAKEINTRESOURCEA(IDD_ENTRY), owner, EntryDialogProc,
                                            reinterpret_cast<LPARAM>(&state)));
}
