/*
 * Runs a modal dialog whose behaviour comes from a FieldDialog object. The object's address
 * travels as the creation parameter into the window's DWLP_USER slot, where the shared procedure
 * finds it for later commands and re-read requests. It must stay alive until RunFieldDialog
 * returns.
 */
#include "qbdedit/win32/field_dialog.h"

#include "engine/core/window_messages.h"
#include "engine/win32/dialog_controls.h"

namespace {

// None before WM_INITDIALOG has stored it.
FieldDialog* FieldsOf(HWND dialog) { return reinterpret_cast<FieldDialog*>(GetWindowLongPtrW(dialog, DWLP_USER)); }

INT_PTR OnInitDialog(HWND dialog, LPARAM fields)
{
    // Stored first, so that notifications raised while the object fills its controls already find
    // it.
    SetWindowLongPtrW(dialog, DWLP_USER, fields);
    FieldsOf(dialog)->OnInitDialog(dialog);
    return TRUE;
}

INT_PTR CALLBACK FieldDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    FieldDialog* fields = FieldsOf(dialog);
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog, lParam);
    case WM_COMMAND:
        RefuseUnfitEntry(dialog, LOWORD(wParam), HIWORD(wParam));
        if (fields != nullptr) fields->OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case MSG_REREAD_FIELDS:
        if (fields != nullptr) fields->OnFieldsChanged(dialog);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int RunFieldDialog(HINSTANCE instance, int templateId, HWND owner, FieldDialog& fields)
{
    return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(templateId), owner, FieldDialogProc,
                                            reinterpret_cast<LPARAM>(&fields)));
}

void RereadFieldsLater(HWND dialog) { PostMessageW(dialog, MSG_REREAD_FIELDS, 0, 0); }
