// Key delivery in an application of its own while the resident tool runs:
// keys injected one at a time, each timed from its injection to its
// WM_KEYDOWN in this window, the tool's panel invalidated before each one so
// that the tool is painting whenever a key goes by. Prints "keys N median M
// worst W" (milliseconds), or "stalled" when a key takes longer than 30 s.
// Usage: qb_key_delay.exe KEYS
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const UINT KeyD = 'D';
bool Arrived = false;
LARGE_INTEGER ArrivedAt;

LRESULT CALLBACK DelayWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((message == WM_KEYDOWN || message == WM_KEYUP) && wParam == KeyD) {
        QueryPerformanceCounter(&ArrivedAt);
        Arrived = true;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Pumps this thread's messages until the key has arrived or the time is up.
bool WaitForKey(DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    while (!Arrived) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        if (Arrived) break;
        if (GetTickCount() - start > timeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    return true;
}

bool SendKey(bool release)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = KeyD;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(KeyD, 0));
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    Arrived = false;
    return SendInput(1, &input, sizeof input) == 1;
}

HWND WaitForVisiblePanel()
{
    for (int i = 0; i < 1000; ++i) {
        HWND panel = FindWindowW(L"QBDPanel", nullptr);
        if (panel != nullptr && IsWindowVisible(panel)) return panel;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(20);
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    int keys = argc > 1 ? std::atoi(argv[1]) : 200;
    if (keys < 1) return 2;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DelayWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"QbKeyDelay";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"QbKeyDelay", L"qb-key-delay", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 100, 300, 200,
                                nullptr, nullptr, instance, nullptr);
    SetForegroundWindow(window);
    HWND panel = WaitForVisiblePanel();
    if (panel == nullptr) {
        std::puts("no panel");
        return 1;
    }
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> delays;
    for (int i = 0; i < keys; ++i) {
        InvalidateRect(panel, nullptr, FALSE);
        Sleep(5);
        LARGE_INTEGER sent;
        QueryPerformanceCounter(&sent);
        if (!SendKey(false) || !WaitForKey(30000)) {
            std::puts("stalled");
            return 1;
        }
        delays.push_back(1000.0 * static_cast<double>(ArrivedAt.QuadPart - sent.QuadPart) /
                         static_cast<double>(frequency.QuadPart));
        if (!SendKey(true) || !WaitForKey(30000)) {
            std::puts("stalled");
            return 1;
        }
    }
    std::sort(delays.begin(), delays.end());
    std::printf("keys %d median %.2f worst %.2f\n", keys, delays[delays.size() / 2], delays.back());
    return 0;
}
