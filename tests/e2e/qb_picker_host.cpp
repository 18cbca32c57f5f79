// The editor's menu command picker in a process of its own with a window whose
// menu bar it can read: under Wine a process reads only its own menus. The
// window "qb-picker-host" has a Japanese menu bar two levels deep and the
// button dialog's menu id box, which shows the id the picker returns; WM_APP + 1
// posted to it opens the picker.
// Usage: qb_picker_host.exe
#include "qbdedit/core/resource_ids.h"
#include "qbdedit/win32/menu_picker_dialog.h"

#include <windows.h>
#include <commctrl.h>

namespace {

constexpr UINT MsgOpenPicker = WM_APP + 1;
constexpr int MenuIdBox = IDC_BTN_MENU_ID;

HMENU MakeMenuBar()
{
    HMENU deeper = CreatePopupMenu();
    AppendMenuA(deeper, MF_STRING, 40011, "右寄せ(&R)");
    AppendMenuA(deeper, MF_STRING, 40012, "中央(&C)");
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 40001, "新規作成(&N)\tCtrl+N");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(deeper), "配置(&L)");
    AppendMenuA(file, MF_STRING, 40002, "終了(&X)");
    HMENU edit = CreatePopupMenu();
    AppendMenuA(edit, MF_STRING, 40003, "すべて選択(&A)\tCtrl+A");
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "ファイル(&F)");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "編集(&E)");
    return bar;
}

void OpenPicker(HWND window)
{
    int id = RunMenuPickerDialog(GetModuleHandleA(nullptr), window);
    if (id != -1) SetDlgItemInt(window, MenuIdBox, static_cast<UINT>(id), FALSE);
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case MsgOpenPicker: OpenPicker(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    InitCommonControls();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = HostWindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "QbPickerHost";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "QbPickerHost", "qb-picker-host", WS_OVERLAPPEDWINDOW, 40, 40, 300, 120,
                                  nullptr, MakeMenuBar(), instance, nullptr);
    if (window == nullptr) return 1;
    CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "0", WS_CHILD | WS_VISIBLE | ES_READONLY, 10, 10, 120, 22, window,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(MenuIdBox)), instance, nullptr);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
