#include "qbdedit/win32/key_input_dialog.h"

#include "engine/core/window_messages.h"
#include "qbdedit/core/resource_ids.h"
#include "qbedll/win32/qbedll.h"

namespace {

// The capture hook is held from the dialog's initialisation to the end of its
// window, on every path out; only the first key it reports counts.
struct KeyInputState {
    int CaptureInstalled = 0;
    bool Answered = false;
};

// None before WM_INITDIALOG has stored it.
KeyInputState* StateOf(HWND dialog) { return reinterpret_cast<KeyInputState*>(GetWindowLongPtrW(dialog, DWLP_USER)); }

void Answer(HWND dialog, KeyInputState& state, INT_PTR result)
{
    if (state.Answered) return;
    state.Answered = true;
    EndDialog(dialog, result);
}

INT_PTR OnInitDialog(HWND dialog, KeyInputState& state)
{
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    state.CaptureInstalled = SetTestHook(dialog);
    if (!state.CaptureInstalled) {
        Answer(dialog, state, -1);
        return TRUE;
    }
    // System-modal: kept above other windows. Wine 8 does not make a
    // DS_SYSMODAL dialog top-most by itself.
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(dialog);
    return TRUE;
}

void OnDestroy(KeyInputState& state)
{
    if (state.CaptureInstalled) FreeTestHook();
    state.CaptureInstalled = 0;
}

INT_PTR CALLBACK KeyInputDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) return OnInitDialog(dialog, *reinterpret_cast<KeyInputState*>(lParam));
    KeyInputState* state = StateOf(dialog);
    if (state == nullptr) return FALSE;
    switch (message) {
    case MSG_TEST_KEY: Answer(dialog, *state, static_cast<INT_PTR>(wParam & 0xFF)); return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) Answer(dialog, *state, -1);
        return TRUE;
    case WM_DESTROY: OnDestroy(*state); return FALSE;
    }
    return FALSE;
}

}  // namespace

int RunKeyInputDialog(HINSTANCE instance, HWND owner)
{
    KeyInputState state;
    return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_KEY_INPUT), owner, KeyInputDialogProc,
                                            reinterpret_cast<LPARAM>(&state)));
}
