/*
 * Runs the modal dialog that adds or edits one row of the panel table. RunEntryDialog keeps an
 * EntryState on its stack and passes it through WM_INITDIALOG into the dialog's user slot, from
 * which later messages fetch it. The state pairs the core's dialog logic with a host that opens
 * file dialogs and message boxes for it, and a fresh Win32DialogControls gives that logic access
 * to the controls on each message.
 */
#include "resident/win32/entry_dialog.h"

#include "engine/win32/dialog_controls.h"
#include "engine/win32/exe_name.h"
#include "engine/win32/file_dialog.h"
#include "engine/win32/wide_text.h"
#include "resident/core/entry_dialog.h"
#include "resident/core/resource_ids.h"

namespace {

class Win32EntryDialogHost : public EntryDialogHost {
public:
    explicit Win32EntryDialogHost(const ConfigDialogContext& context) : Context(context) {}

    FileChoice ChooseFile(const FileDialogRequest& request, std::string* path) override
    {
        // The current directory belongs to the whole process, so it is set before each file dialog
        // rather than relied on.
        SetCurrentDirectoryW(Wide(Context.ProgramFolder).c_str());
        return RunFileDialog(Dialog, request, path);
    }
    void ShowMessage(const char* text) override { MessageBoxW(Dialog, Wide(text).c_str(), nullptr, MB_OK); }

    HWND Dialog = nullptr;

private:
    const ConfigDialogContext& Context;
};

// Host is declared before Logic because members are built in declaration order and Logic receives
// Host in its constructor.
struct EntryState {
    EntryState(const ConfigDialogContext& context, int index)
        : Host(context), Logic(context.Settings, context.ProgramFolder, index, Host)
    {
    }
    Win32EntryDialogHost Host;
    EntryDialog Logic;
};

EntryState* StateOf(HWND dialog) { return reinterpret_cast<EntryState*>(GetWindowLongPtrW(dialog, DWLP_USER)); }

bool IsCaptionedWindow(HWND window)
{
    LONG style = GetWindowLongW(window, GWL_STYLE);
    // WS_CAPTION is two style bits, so both are compared; a window with just a border does not
    // pass.
    return IsWindow(window) && IsWindowVisible(window) && (style & WS_CAPTION) == WS_CAPTION;
}

BOOL CALLBACK CollectWindowApplication(HWND window, LPARAM namesAddress)
{
    std::string name;
    if (IsCaptionedWindow(window) && GetExeName(window, &name))
        reinterpret_cast<std::vector<std::string>*>(namesAddress)->push_back(name);
    // TRUE keeps the enumeration going, also past windows that were skipped.
    return TRUE;
}

std::vector<std::string> WindowApplications()
{
    std::vector<std::string> names;
    EnumWindows(CollectWindowApplication, reinterpret_cast<LPARAM>(&names));
    return names;
}

INT_PTR OnInitDialog(HWND dialog, EntryState* state)
{
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    state->Host.Dialog = dialog;
    Win32DialogControls controls(dialog);
    state->Logic.Fill(controls, WindowApplications());
    return TRUE;
}

INT_PTR OnCommand(HWND dialog, int id, int notification)
{
    EntryState* state = StateOf(dialog);
    // Commands can arrive while the controls are being created, before WM_INITDIALOG has stored
    // the state.
    if (state == nullptr) return FALSE;
    RefuseUnfitEntry(dialog, id, notification);
    Win32DialogControls controls(dialog);
    switch (id) {
    case IDC_ENTRY_PANEL_PICK: state->Logic.PickPanelFile(controls); break;
    case IDOK:
        // When Store returns false, the dialog stays open.
        if (state->Logic.Store(controls)) EndDialog(dialog, 1);
        break;
    case IDCANCEL: EndDialog(dialog, -1); break;
    default: return FALSE;
    }
    return TRUE;
}

INT_PTR CALLBACK EntryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog, reinterpret_cast<EntryState*>(lParam));
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    }
    return FALSE;
}

}  // namespace

int RunEntryDialog(const ConfigDialogContext& context, HWND owner, int index)
{
    EntryState state(context, index);
    return static_cast<int>(DialogBoxParamW(context.Instance, MAKEINTRESOURCEW(IDD_ENTRY), owner, EntryDialogProc,
                                            reinterpret_cast<LPARAM>(&state)));
}
