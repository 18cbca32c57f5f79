#include "resident/win32/config_dialog.h"

#include "resident/core/config_dialog_ids.h"
#include "engine/core/decimal_text.h"
#include "resident/core/editor_launch.h"
#include "resident/win32/entry_dialog.h"
#include "resident/win32/key_input_dialog.h"
#include "engine/core/window_messages.h"
#include "engine/core/offered_keys.h"
#include "resident/win32/dialog_item_text.h"
#include "engine/win32/file_dialog.h"
#include "resident/core/panel_table_rows.h"
#include "resident/core/tablet_key_texts.h"

#include <commctrl.h>

#include <vector>

namespace {

struct TabletKeyRow {
    int Name, Code, Capture;
};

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

struct ConfigState {
    const ConfigDialogContext* Context;
    int Refreshing;  // above 0 while the tablet key boxes are being filled
};

ConfigState* StateOf(HWND dialog) { return reinterpret_cast<ConfigState*>(GetWindowLongPtrA(dialog, DWLP_USER)); }
ToolSettings& SettingsOf(HWND dialog) { return StateOf(dialog)->Context->Settings; }
HWND EntryList(HWND dialog) { return GetDlgItem(dialog, IDC_ENTRY_LIST); }
bool IsChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
void Enable(HWND dialog, int id, bool enable) { EnableWindow(GetDlgItem(dialog, id), enable ? TRUE : FALSE); }

int SelectedRow(HWND dialog)
{
    return static_cast<int>(SendMessageA(EntryList(dialog), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void SetSubItemText(HWND list, int row, int column, const std::string& text)
{
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void FillEntryList(HWND dialog, int selection)
{
    HWND list = EntryList(dialog);
    int select = EntryListSelection(selection, SelectedRow(dialog));
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    const std::vector<PanelEntry>& rows = SettingsOf(dialog).Entries;
    for (size_t i = 0; i < rows.size(); ++i) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<char*>(rows[i].Application.c_str());
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        SetSubItemText(list, static_cast<int>(i), 1, rows[i].PanelFile);
        SetSubItemText(list, static_cast<int>(i), 2, EntryPlaceText(rows[i]));
    }
    if (select < 0) return;
    LVITEMA state = {};
    state.stateMask = state.state = LVIS_SELECTED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(select), reinterpret_cast<LPARAM>(&state));
}

void UpdateEntryButtons(HWND dialog)
{
    EntryButtonStates states = EntryButtonStatesFor(SelectedRow(dialog), static_cast<int>(SettingsOf(dialog).Entries.size()));
    Enable(dialog, IDC_ENTRY_REMOVE, states.Remove);
    Enable(dialog, IDC_ENTRY_EDITOR, states.Editor);
    Enable(dialog, IDC_ENTRY_INITIAL_POS, states.InitialPosition);
    Enable(dialog, IDC_ENTRY_UP, states.Up);
    Enable(dialog, IDC_ENTRY_DOWN, states.Down);
}

void RefillEntryList(HWND dialog, int selection)
{
    FillEntryList(dialog, selection);
    UpdateEntryButtons(dialog);
}

void ShowTabletKeys(HWND dialog)
{
    ConfigState* state = StateOf(dialog);
    ++state->Refreshing;
    for (int k = 0; k < TabletKeyCount; ++k) {
        int32_t key = state->Context->Settings.TabletKeys[k];
        SetDlgItemTextA(dialog, TabletKeyRows[k].Name, TabletKeyNameText(state->Context->Keys, key).c_str());
        SetDlgItemTextA(dialog, TabletKeyRows[k].Code, TabletKeyCodeText(key).c_str());
    }
    --state->Refreshing;
}

void ReadTabletKeys(HWND dialog)
{
    ConfigState* state = StateOf(dialog);
    if (state->Refreshing > 0) return;
    for (int k = 0; k < TabletKeyCount; ++k) {
        std::string name = DialogItemText(dialog, TabletKeyRows[k].Name, 255);
        int32_t key = TabletKeyOfName(state->Context->Keys, name.c_str());
        state->Context->Settings.TabletKeys[k] = key;
        SetDlgItemTextA(dialog, TabletKeyRows[k].Code, TabletKeyCodeText(key).c_str());
    }
}

void InsertColumn(HWND list, int index, const char* title, int width)
{
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = const_cast<char*>(title);
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

void FillTabletKeyLists(HWND dialog, const KeyCodeTable& keys)
{
    for (int code : OfferedKeyCodes(keys, KcOutKey, 255)) {
        for (const TabletKeyRow& row : TabletKeyRows)
            SendDlgItemMessageA(dialog, row.Name, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(keys.KeyName(code)));
    }
}

void EnableKeyDevFields(HWND dialog, bool enable)
{
    Enable(dialog, IDC_KEYDEV_BIT, enable);
    Enable(dialog, IDC_KEYDEV_ONOFF, enable);
}

INT_PTR OnInitDialog(HWND dialog, ConfigState* state)
{
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    const ConfigDialogContext& context = *state->Context;
    const ToolSettings& settings = context.Settings;
    context.ConfigDialogWnd = dialog;
    HWND list = EntryList(dialog);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    InsertColumn(list, 0, "アプリ", 70);
    InsertColumn(list, 1, "パネル", 110);
    InsertColumn(list, 2, "方向/位置", 80);
    ShowTabletKeys(dialog);
    if (!settings.ClickSound.empty()) SetDlgItemTextA(dialog, IDC_CLICK_SOUND, settings.ClickSound.c_str());
    int clearType = settings.ClearTypeMode == CtStandard  ? IDC_CLEARTYPE_STANDARD
                    : settings.ClearTypeMode == CtReverse ? IDC_CLEARTYPE_REVERSE
                                                          : IDC_CLEARTYPE_NONE;
    CheckRadioButton(dialog, IDC_CLEARTYPE_NONE, IDC_CLEARTYPE_REVERSE, clearType);
    CheckDlgButton(dialog, IDC_CLEARTYPE_REGISTRY, settings.ClearTypeRegistry != 0 ? BST_CHECKED : BST_UNCHECKED);
    Enable(dialog, IDC_CLEARTYPE_REGISTRY, settings.ClearTypeMode != CtNone);
    CheckDlgButton(dialog, IDC_KEYDEV_ENABLE, settings.KeyDevEnable != 0 ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextA(dialog, IDC_KEYDEV_BIT, UnsignedDecimalText(static_cast<uint32_t>(settings.KeyDevBit)).c_str());
    CheckDlgButton(dialog, IDC_KEYDEV_ONOFF, settings.KeyDevOnOff != 0 ? BST_CHECKED : BST_UNCHECKED);
    EnableKeyDevFields(dialog, settings.KeyDevEnable != 0);
    RefillEntryList(dialog, EntryListKeep);
    FillTabletKeyLists(dialog, context.Keys);
    return TRUE;
}

void EditEntry(HWND dialog, int index)
{
    UpdateEntryButtons(dialog);
    RunEntryDialog(*StateOf(dialog)->Context, dialog, index);
    RefillEntryList(dialog, EntryListKeep);
}

void StartEditor(HWND dialog)
{
    int row = SelectedRow(dialog);
    const std::vector<PanelEntry>& rows = SettingsOf(dialog).Entries;
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) return;
    std::string relative = RowPanelPath(rows[static_cast<size_t>(row)].PanelFile);
    std::vector<char> full(MAX_PATH);
    DWORD length = GetFullPathNameA(relative.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length + 1);
        length = GetFullPathNameA(relative.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    if (length == 0 || length >= full.size()) return;
    char tool[MAX_PATH];
    DWORD toolLength = GetModuleFileNameA(nullptr, tool, sizeof tool);
    if (toolLength == 0 || toolLength >= sizeof tool) return;
    std::string program = EditorProgramPath(tool);
    std::string commandLine = EditorCommandLine(full.data());
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                        nullptr, &startup, &process))
        return;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

void PickSoundFile(HWND dialog)
{
    const FileDialogRequest request{false, "サウンドファイルの指定", "WAVEファイル(*.wav)", "*.wav", "wav", nullptr,
                                    DialogItemText(dialog, IDC_CLICK_SOUND, MAX_PATH - 1)};
    SetCurrentDirectoryA(StateOf(dialog)->Context->ProgramFolder.c_str());
    std::string path;
    if (RunFileDialog(dialog, request, &path) == FileChosen) SetDlgItemTextA(dialog, IDC_CLICK_SOUND, path.c_str());
}

void ChooseClearType(HWND dialog, int32_t mode)
{
    ConfigState* state = StateOf(dialog);
    state->Context->Settings.ClearTypeMode = mode;
    Enable(dialog, IDC_CLEARTYPE_REGISTRY, mode != CtNone);
    if (mode == CtNone) {
        state->Context->ClearType.RestoreSmoothing();
    } else {
        state->Context->ClearType.RefreshClearType(false);
    }
}

void ToggleClearTypeRegistry(HWND dialog)
{
    ConfigState* state = StateOf(dialog);
    state->Context->Settings.ClearTypeRegistry = IsChecked(dialog, IDC_CLEARTYPE_REGISTRY) ? 1 : 0;
    state->Context->ClearType.RefreshClearType(false);
}

void CaptureTabletKey(HWND dialog, int k)
{
    int key = RunKeyInputDialog(*StateOf(dialog)->Context, dialog, KeyInputVariant::Key);
    if (key < 0 || key > 255) return;
    SettingsOf(dialog).TabletKeys[k] = key;
    ShowTabletKeys(dialog);
}

void RunDeviceTest(HWND dialog)
{
    SetDlgItemTextA(dialog, IDC_KEYDEV_TEST, "");
    int answer = RunKeyInputDialog(*StateOf(dialog)->Context, dialog, KeyInputVariant::DeviceTest);
    if (answer != -1) SetDlgItemTextA(dialog, IDC_KEYDEV_TEST, DeviceTestText(answer).c_str());
}

void OnOk(HWND dialog)
{
    ToolSettings& settings = SettingsOf(dialog);
    settings.SetClickSound(DialogItemText(dialog, IDC_CLICK_SOUND, MAX_PATH - 1).c_str());
    settings.KeyDevBit = static_cast<int32_t>(UnsignedDecimalOr0(DialogItemText(dialog, IDC_KEYDEV_BIT, 31).c_str()));
    EndDialog(dialog, 1);
}

// The tablet key row a control belongs to, or -1.
int TabletRowOf(int id, int TabletKeyRow::*control)
{
    for (int k = 0; k < TabletKeyCount; ++k) {
        if (TabletKeyRows[k].*control == id) return k;
    }
    return -1;
}

bool OnTabletKeyCommand(HWND dialog, int id, int notification)
{
    int k = TabletRowOf(id, &TabletKeyRow::Name);
    if (k >= 0) {
        // A chosen item shows in the box only after this notification.
        if (notification == CBN_SELCHANGE) PostMessageA(dialog, MSG_REREAD_FIELDS, 0, 0);
        if (notification == CBN_EDITCHANGE) ReadTabletKeys(dialog);
        return true;
    }
    k = TabletRowOf(id, &TabletKeyRow::Capture);
    if (k < 0) return false;
    if (notification == BN_CLICKED) CaptureTabletKey(dialog, k);
    return true;
}

void OnRowCommand(HWND dialog, int (*command)(ToolSettings&, int))
{
    RefillEntryList(dialog, command(SettingsOf(dialog), SelectedRow(dialog)));
}

INT_PTR OnCommand(HWND dialog, int id, int notification)
{
    if (OnTabletKeyCommand(dialog, id, notification)) return TRUE;
    if (notification != BN_CLICKED) return FALSE;
    switch (id) {
    case IDC_ENTRY_ADD: EditEntry(dialog, -1); break;
    case IDC_ENTRY_UP: OnRowCommand(dialog, MoveSelectedEntryUp); break;
    case IDC_ENTRY_DOWN: OnRowCommand(dialog, MoveSelectedEntryDown); break;
    case IDC_ENTRY_REMOVE: OnRowCommand(dialog, RemoveSelectedEntry); break;
    case IDC_ENTRY_INITIAL_POS: OnRowCommand(dialog, ForgetSelectedEntryPosition); break;
    case IDC_ENTRY_EDITOR: StartEditor(dialog); break;
    case IDC_CLICK_SOUND_PICK: PickSoundFile(dialog); break;
    case IDC_CLEARTYPE_NONE: ChooseClearType(dialog, CtNone); break;
    case IDC_CLEARTYPE_STANDARD: ChooseClearType(dialog, CtStandard); break;
    case IDC_CLEARTYPE_REVERSE: ChooseClearType(dialog, CtReverse); break;
    case IDC_CLEARTYPE_REGISTRY: ToggleClearTypeRegistry(dialog); break;
    case IDC_KEYDEV_ENABLE:
        SettingsOf(dialog).KeyDevEnable = IsChecked(dialog, IDC_KEYDEV_ENABLE) ? 1 : 0;
        EnableKeyDevFields(dialog, IsChecked(dialog, IDC_KEYDEV_ENABLE));
        break;
    case IDC_KEYDEV_ONOFF: SettingsOf(dialog).KeyDevOnOff = IsChecked(dialog, IDC_KEYDEV_ONOFF) ? 1 : 0; break;
    case IDC_KEYDEV_CHECK: RunDeviceTest(dialog); break;
    case IDOK: OnOk(dialog); break;
    case IDCANCEL: EndDialog(dialog, -1); break;
    default: return FALSE;
    }
    return TRUE;
}

INT_PTR OnNotify(HWND dialog, const NMHDR* header)
{
    if (header->idFrom != IDC_ENTRY_LIST) return FALSE;
    if (header->code == NM_DBLCLK) {
        int item = reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem;
        if (item >= 0 && static_cast<size_t>(item) < SettingsOf(dialog).Entries.size()) EditEntry(dialog, item);
    } else if (header->code == NM_CLICK || header->code == LVN_ITEMCHANGED) {
        // A selection moved with the keyboard counts as well as a click.
        UpdateEntryButtons(dialog);
    }
    return FALSE;
}

INT_PTR CALLBACK ConfigDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog, reinterpret_cast<ConfigState*>(lParam));
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_NOTIFY: return OnNotify(dialog, reinterpret_cast<const NMHDR*>(lParam));
    case MSG_REREAD_FIELDS: ReadTabletKeys(dialog); return TRUE;
    case WM_DESTROY: StateOf(dialog)->Context->ConfigDialogWnd = nullptr; return FALSE;
    }
    return FALSE;
}

}  // namespace

int Win32ConfigDialog::RunConfigDialog()
{
    ConfigState state{&Context, 0};
    INT_PTR result = DialogBoxParamA(Context.Instance, MAKEINTRESOURCEA(IDD_CONFIG), nullptr, ConfigDialogProc,
                                     reinterpret_cast<LPARAM>(&state));
    return result == 1 ? 1 : -1;
}
