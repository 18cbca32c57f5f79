#include "qbdedit/win32/key_input_dialog.h"

#include "qbdedit/core/editor_ids.h"
#include "engine/core/window_messages.h"
#include "qbedll/win32/qbedll.h"

// The capture hook is held from the dialog's initialisation to the end of its
// window, on every path out; only the first key it reports counts.
static int CaptureInstalled;
static bool Answered;

static void Answer(HWND dialog, INT_PTR result)
{
    if (Answered) return;
    Answered = true;
    EndDialog(dialog, result);
}

static INT_PTR OnInitDialog(HWND dialog)
{
    Answered = false;
    CaptureInstalled = SetTestHook(dialog);
    if (!CaptureInstalled) {
        Answer(dialog, -1);
        return TRUE;
    }
    // System-modal: kept above other windows. Wine 8 does not make a
    // DS_SYSMODAL dialog top-most by itself.
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(dialog);
    return TRUE;
}

static void OnDestroy()
{
    if (CaptureInstalled) FreeTestHook();
    CaptureInstalled = 0;
}

static INT_PTR CALLBACK KeyInputDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case MSG_TEST_KEY: Answer(dialog, static_cast<INT_PTR>(wParam & 0xFF)); return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) Answer(dialog, -1);
        return TRUE;
    case WM_DESTROY: OnDestroy(); return FALSE;
    }
    return FALSE;
}

int RunKeyInputDialog(HINSTANCE instance, HWND owner)
{
    return static_cast<int>(DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_KEY_INPUT), owner, KeyInputDialogProc, 0));
}
