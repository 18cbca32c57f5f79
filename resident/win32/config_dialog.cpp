/*
 * Shows the configuration dialog and connects its window messages to the ConfigDialog logic.
 * RunConfigDialog keeps a ConfigState on its stack and passes it through WM_INITDIALOG into the
 * dialog's user data, where later messages find it. Each handler wraps the controls afresh and
 * calls the logic, which reaches other dialogs, the file chooser and the editor through the host
 * object.
 */
#include "resident/win32/config_dialog.h"

#include "engine/core/window_messages.h"
#include "engine/win32/dialog_controls.h"
#include "engine/win32/file_dialog.h"
#include "engine/win32/list_control.h"
#include "engine/win32/system_function.h"
#include "engine/win32/wide_text.h"
#include "resident/core/config_dialog.h"
#include "resident/core/editor_launch.h"
#include "resident/core/resource_ids.h"
#include "resident/win32/entry_dialog.h"
#include "resident/win32/key_input_dialog.h"

#include <commctrl.h>

#include <vector>

namespace {

const ListColumnLayout EntryColumns[] = {{"アプリ", 70}, {"パネル", 110}, {"方向/位置", 80}};

// The panel editor started beside the tool for a file given relative to the
// current folder; nothing when a path does not fit or has no code page 932
// form.
void LaunchEditor(const std::string& relative)
{
    std::wstring wideRelative = Wide(relative);
    std::vector<wchar_t> full(MAX_PATH);
    DWORD length = GetFullPathNameW(wideRelative.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    // When the buffer is too small the length returned counts the ending zero, otherwise it does
    // not. A path of 300 characters first gives 301, the buffer grows to 302, and the second call
    // gives 300.
    if (length >= full.size()) {
        full.resize(length + 1);
        length = GetFullPathNameW(wideRelative.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    // 0 is a failed call; a length that still does not fit means the path grew in between, for
    // instance because the current folder changed.
    if (length == 0 || length >= full.size()) return;
    wchar_t tool[MAX_PATH];
    DWORD toolLength = GetModuleFileNameW(nullptr, tool, MAX_PATH);
    // A length equal to the buffer size means the name was cut off.
    if (toolLength == 0 || toolLength >= MAX_PATH) return;
    std::string fullPath, toolPath;
    if (!Cp932(full.data(), &fullPath) || !Cp932(tool, &toolPath)) return;
    std::wstring program = Wide(EditorProgramPath(toolPath.c_str()));
    std::wstring commandLine = Wide(EditorCommandLine(fullPath.c_str()));
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into the command line, so it gets the string's own buffer rather
    // than a constant one.
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                        nullptr, &startup, &process))
        return;
    // The editor runs on without these handles; left open, they would keep its process object
    // alive for as long as the tool runs.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

class Win32ConfigDialogHost : public ConfigDialogHost {
public:
    explicit Win32ConfigDialogHost(const ConfigDialogContext& context) : Context(context) {}

    void RunEntryDialog(int index) override { ::RunEntryDialog(Context, Dialog, index); }
    int RunKeyInput(KeyInputVariant variant) override { return RunKeyInputDialog(Context, Dialog, variant); }
    FileChoice ChooseFile(const FileDialogRequest& request, std::string* path) override
    {
        // Makes the program's folder the base for relative paths before the file dialog runs.
        SetCurrentDirectoryW(Wide(Context.ProgramFolder).c_str());
        return RunFileDialog(Dialog, request, path);
    }
    void StartEditor(const std::string& panelPath) override { LaunchEditor(panelPath); }

    // Set in OnInitDialog, before the logic is first called, because the host's dialogs take it as
    // their parent argument.
    HWND Dialog = nullptr;

private:
    const ConfigDialogContext& Context;
};

struct ConfigState {
    explicit ConfigState(const ConfigDialogContext& context)
        : Context(context), Host(context), Logic(context.Settings, context.Keys, context.ClearType, Host)
    {
    }
    const ConfigDialogContext& Context;
    // Declared before Logic because members are constructed in this order and Logic is handed
    // Host.
    Win32ConfigDialogHost Host;
    ConfigDialog Logic;
};

// None before WM_INITDIALOG.
ConfigState* StateOf(HWND dialog) { return reinterpret_cast<ConfigState*>(GetWindowLongPtrW(dialog, DWLP_USER)); }

// The dialog's controls for one message.
struct Controls {
    explicit Controls(HWND dialog) : Boxes(dialog), Entries(GetDlgItem(dialog, IDC_ENTRY_LIST)) {}
    Win32DialogControls Boxes;
    Win32ListControl Entries;
};

INT_PTR OnInitDialog(HWND dialog, ConfigState* state)
{
    // Stored before anything else, so that notifications sent while the controls are being filled
    // already find the state.
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    state->Host.Dialog = dialog;
    // Paired with Closed in WM_DESTROY, which runs whichever way the dialog ends.
    state->Context.DialogWindow.Opened(dialog);
    SetUpListView(GetDlgItem(dialog, IDC_ENTRY_LIST), EntryColumns, 3);
    Controls controls(dialog);
    state->Logic.Fill(controls.Boxes, controls.Entries);
    return TRUE;
}

INT_PTR OnCommand(HWND dialog, int id, int notification)
{
    ConfigState* state = StateOf(dialog);
    // Controls can send WM_COMMAND while the dialog is still being created, before the state is
    // stored.
    if (state == nullptr) return FALSE;
    ConfigDialog& logic = state->Logic;
    RefuseUnfitEntry(dialog, id, notification);
    Controls controls(dialog);
    // Notification codes have meaning only per kind of control, so the logic also gets the id.
    // When it answers false, the message ends at the BN_CLICKED test below.
    if (notification == CBN_SELCHANGE && logic.TabletKeyChosen(controls.Boxes, id)) return TRUE;
    if (notification == CBN_EDITCHANGE && logic.TabletKeyTyped(controls.Boxes, id)) return TRUE;
    if (notification != BN_CLICKED) return FALSE;
    switch (id) {
    case IDOK:
        // Typed fields are stored on OK only; Cancel, which Esc also sends, leaves without this
        // step.
        logic.StoreTypedFields(controls.Boxes);
        EndDialog(dialog, 1);
        return TRUE;
    case IDCANCEL: EndDialog(dialog, -1); return TRUE;
    }
    return logic.Clicked(controls.Boxes, controls.Entries, id) ? TRUE : FALSE;
}

INT_PTR OnNotify(HWND dialog, const NMHDR* header)
{
    ConfigState* state = StateOf(dialog);
    // The id is tested first because the cast below holds only for notifications of the list
    // control.
    if (header->idFrom != IDC_ENTRY_LIST || state == nullptr) return FALSE;
    ConfigDialog& logic = state->Logic;
    Controls controls(dialog);
    if (header->code == NM_DBLCLK) {
        logic.RowActivated(controls.Boxes, controls.Entries, reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem);
    } else if (header->code == NM_CLICK || header->code == LVN_ITEMCHANGED) {
        // A selection moved with the keyboard counts as well as a click.
        logic.SelectionChanged(controls.Boxes, controls.Entries);
    }
    return FALSE;
}

INT_PTR OnRereadFields(HWND dialog)
{
    Win32DialogControls controls(dialog);
    StateOf(dialog)->Logic.ReadTabletKeys(controls);
    return TRUE;
}

INT_PTR CALLBACK ConfigDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog, reinterpret_cast<ConfigState*>(lParam));
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_NOTIFY: return OnNotify(dialog, reinterpret_cast<const NMHDR*>(lParam));
    case MSG_REREAD_FIELDS: return OnRereadFields(dialog);
    case WM_DESTROY: StateOf(dialog)->Context.DialogWindow.Closed(); return FALSE;
    }
    return FALSE;
}

}  // namespace

int Win32ConfigDialog::RunConfigDialog()
{
    // Here rather than at start: the panel needs no common control.
    static auto* const initControls =
        SystemFunction<decltype(InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    if (initControls != nullptr) initControls(&controls);
    ConfigState state(Context);
    INT_PTR result = DialogBoxParamW(Context.Instance, MAKEINTRESOURCEW(IDD_CONFIG), nullptr, ConfigDialogProc,
                                     reinterpret_cast<LPARAM>(&state));
    // Only OK ends the dialog with 1. Cancel and a dialog that could not be created both come back
    // as -1.
    return result == 1 ? 1 : -1;
}
