/*
 * Shows a modal dialog that waits for one key event. On opening it arms the hook library with its
 * own window; the captured key comes back as MSG_KEY_CAPTURED, and KeyInputAnswer turns it into
 * the dialog's result. The state can live on RunKeyInputDialog's stack because that call returns
 * after the dialog has ended.
 */
#include "resident/win32/key_input_dialog.h"

#include "engine/core/window_messages.h"
#include "resident/core/resource_ids.h"

namespace {

struct KeyInputState {
    const ConfigDialogContext* Context;
    KeyInputVariant Variant;
};

KeyInputState* StateOf(HWND dialog) { return reinterpret_cast<KeyInputState*>(GetWindowLongPtrW(dialog, DWLP_USER)); }

INT_PTR OnInitDialog(HWND dialog, KeyInputState* state)
{
    // The state is stored before the capture is armed, because OnKeyCaptured and Disarm read it.
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    state->Context->Hooks.SetKeyInWnd(dialog);
    return TRUE;
}

void OnKeyCaptured(HWND dialog, WPARAM virtualKey, LPARAM eventFlags)
{
    KeyInputState* state = StateOf(dialog);
    EndDialog(dialog, KeyInputAnswer(state->Variant, static_cast<uint32_t>(virtualKey), static_cast<uint32_t>(eventFlags)));
}

// Also when the dialog goes some other way: an armed capture would swallow
// the next key for a window that no longer exists.
void Disarm(HWND dialog) { StateOf(dialog)->Context->Hooks.SetKeyInWnd(nullptr); }

INT_PTR CALLBACK KeyInputDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog, reinterpret_cast<KeyInputState*>(lParam));
    case MSG_KEY_CAPTURED: OnKeyCaptured(dialog, wParam, lParam); return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            Disarm(dialog);
            EndDialog(dialog, -1);
        }
        return TRUE;
    // WM_DESTROY follows EndDialog, so the path of a captured key disarms here, and the cancel
    // path disarms a second time.
    case WM_DESTROY: Disarm(dialog); return FALSE;
    }
    return FALSE;
}

}  // namespace

int RunKeyInputDialog(const ConfigDialogContext& context, HWND owner, KeyInputVariant variant)
{
    KeyInputState state{&context, variant};
    return static_cast<int>(DialogBoxParamW(context.Instance, MAKEINTRESOURCEW(IDD_KEY_INPUT), owner,
                                            KeyInputDialogProc, reinterpret_cast<LPARAM>(&state)));
}
