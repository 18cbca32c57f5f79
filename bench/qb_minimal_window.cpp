// The baseline of the resident tool's figures: the least program of its kind,
// a top-most window that never takes the activation, with one 200 ms timer
// that does nothing. Given a key, it sends that key's press through SendInput
// when the pen goes down on it and the release when the pen is lifted, as the
// tool does for a push button.
// Usage: qb_minimal_window.exe X Y WIDTH HEIGHT [VK]
#include <windows.h>

#include <cstdlib>

namespace {

constexpr UINT_PTR TimerId = 1;
constexpr UINT TimerPeriod = 200;
constexpr COLORREF Colour = RGB(0x40, 0x40, 0xC0);

WORD Key = 0;

void SendKey(DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = Key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(Key, 0));
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER: return 0;
    case WM_MOUSEACTIVATE:
        if (Key == 0 || HIWORD(lParam) != WM_LBUTTONDOWN) return MA_NOACTIVATE;
        SendKey(0);
        return MA_NOACTIVATEANDEAT;
    case WM_LBUTTONUP:
        if (Key != 0) SendKey(KEYEVENTF_KEYUP);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (__argc < 5) return 2;
    if (__argc > 5) Key = static_cast<WORD>(std::strtol(__argv[5], nullptr, 0));
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(Colour);
    windowClass.lpszClassName = "QbMinimal";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "QbMinimal", "qbmin", WS_POPUP,
                                  std::atoi(__argv[1]), std::atoi(__argv[2]), std::atoi(__argv[3]),
                                  std::atoi(__argv[4]), nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    SetTimer(window, TimerId, TimerPeriod, nullptr);
    ShowWindow(window, SW_SHOWNA);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
