/*
 * Runs a modal dialog that waits for one key and returns the code that arrives with MSG_TEST_KEY.
 * The hook is set in WM_INITDIALOG and freed in WM_DESTROY, with CaptureInstalled recording
 * whether there is one to free. Cancel and a hook that cannot be set both give -1.
 */
#include "key_input_dialog.h"

#include "editor_ids.h"
#include "messages.h"
#include "qbedll.h"

static int CaptureInstalled;

static INT_PTR OnInitDialog(HWND dialog)
{
    CaptureInstalled = SetTestHook(dialog);
    if (!CaptureInstalled) EndDialog(dialog, -1);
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
    case MSG_TEST_KEY: EndDialog(dialog, static_cast<INT_PTR>(wParam)); return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, -1);
        return TRUE;
    case WM_DESTROY: OnDestroy(); return FALSE;
    }
    return FALSE;
}

int RunKeyInputDialog(HINSTANCE instance, HWND owner)
{
    return static_cast<int>(DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_KEY_INPUT), owner, KeyInputDialogProc, 0));
}
