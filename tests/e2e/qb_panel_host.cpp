// Hosts the real panel engine and hook library the way the resident tool
// does, for the end-to-end scenarios: one panel file shown in the panel window,
// pen presses taken from the activation request, the drag-release notice armed,
// and optionally the panel's key translations handed to the hook library.
// Usage: qb_panel_host.exe PANELFILE LOGFILE [opacity=N] [clamp] [keytrans] [tabkeys=K1,...,K10]
// Posting WM_APP + 1 arms a one-shot key capture for this window; every
// captured key is written to LOGFILE as "captured vk=0x.. flags=0x..".
#include "engine/core/key_code_table.h"
#include "engine/core/panel.h"
#include "engine/core/window_messages.h"
#include "engine/win32/platform.h"
#include "qbddll/win32/qbddll.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr UINT MsgArmCapture = WM_APP + 1;

Win32Platform ThePlatform;
Panel ThePanel(ThePlatform);
FILE* Log;
int HookInstalled;

struct HostOptions {
    int Opacity = 255;
    bool Clamp = false;
    bool KeyTrans = false;
    int32_t TabKeys[TabletKeyCount] = {};
};

HostOptions ParseOptions(int argc, char** argv)
{
    HostOptions options;
    for (int i = 3; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "opacity=", 8) == 0) options.Opacity = std::atoi(arg + 8);
        if (std::strcmp(arg, "clamp") == 0) options.Clamp = true;
        if (std::strcmp(arg, "keytrans") == 0) options.KeyTrans = true;
        if (std::strncmp(arg, "tabkeys=", 8) == 0) {
            const char* p = arg + 8;
            for (int k = 0; k < TabletKeyCount && *p != '\0'; ++k) {
                options.TabKeys[k] = static_cast<int32_t>(std::strtol(p, const_cast<char**>(&p), 0));
                if (*p == ',') ++p;
            }
        }
    }
    return options;
}

// A press on a button is taken here, so the click never activates the panel.
LRESULT OnMouseActivate(HWND window, LPARAM lParam)
{
    if (HIWORD(lParam) != WM_LBUTTONDOWN) return MA_NOACTIVATE;
    POINT cursor;
    GetCursorPos(&cursor);
    RECT frame;
    GetWindowRect(window, &frame);
    ThePanel.PenDown(cursor.x - frame.left, cursor.y - frame.top);
    if (ThePanel.PressedIndex < 0) return MA_NOACTIVATE;
    SetCap();
    return MA_NOACTIVATEANDEAT;
}

void OnKeyCaptured(WPARAM wParam, LPARAM lParam)
{
    std::fprintf(Log, "captured vk=0x%02x flags=0x%02lx\n", static_cast<unsigned>(wParam),
                 static_cast<unsigned long>(lParam));
    std::fflush(Log);
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    intptr_t handled = ThePanel.HandleMessage(window, message, wParam, lParam);
    if (handled != -1) return handled;
    switch (message) {
    case WM_CREATE: HookInstalled = SetHook(window); break;
    case WM_MOUSEACTIVATE: return OnMouseActivate(window, lParam);
    // The press the activation request missed, which the engine took at the message's place.
    case WM_LBUTTONDOWN:
        if (ThePanel.PressedIndex >= 0) SetCap();
        return 0;
    case MSG_KEY_CAPTURED: OnKeyCaptured(wParam, lParam); return 0;
    case MsgArmCapture: SetKeyInWnd(window); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY:
        if (HookInstalled) FreeHook();
        PostQuitMessage(0);
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return 2;
    Log = std::fopen(argv[2], "wb");
    if (Log == nullptr || ThePanel.LoadPanel(argv[1]) != 0) return 1;
    HostOptions options = ParseOptions(argc, argv);
    ThePanel.SetAlpha(options.Opacity);
    if (ThePanel.RegisterPanelClass(GetModuleHandleA(nullptr), reinterpret_cast<void*>(&HostWindowProc)) != 0) return 1;
    SetTabKey(options.TabKeys);
    if (ThePanel.CreatePanelWindow() == nullptr) return 1;
    ThePanel.InputEnabled = 1;
    ThePanel.SetVisible(false, options.Clamp);
    ThePanel.SetVisible(true, options.Clamp);
    if (options.KeyTrans) {
        SetKeyTrans(ThePanel.KeyList.data(), static_cast<int32_t>(ThePanel.KeyList.size()));
        SetKeyOnOff(1);
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    ThePanel.ReleaseToggles();
    std::fclose(Log);
    return 0;
}
