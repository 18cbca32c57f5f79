// Holds the editor's key-capture hook for the end-to-end scenarios: every key
// event of the desktop is swallowed and written to LOGFILE as "test vk=0x..",
// until WM_APP + 2 is posted to its window (title "qb-capture"), which frees
// the hook and writes "freed".
// Usage: qb_capture_host.exe LOGFILE
#include "engine/core/window_messages.h"
#include "qbedll/win32/qbedll.h"

#include <windows.h>

#include <cstdio>

namespace {

constexpr UINT MsgFreeCapture = WM_APP + 2;
FILE* Log;

void Write(const char* text, unsigned value)
{
    std::fprintf(Log, text, value);
    std::fflush(Log);
}

LRESULT CALLBACK CaptureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case MSG_TEST_KEY: Write("test vk=0x%02x\n", static_cast<unsigned>(wParam)); return 0;
    case MsgFreeCapture:
        FreeTestHook();
        Write("freed\n", 0);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (Log = std::fopen(argv[1], "wb")) == nullptr) return 2;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = CaptureWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "QbCaptureHost";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "QbCaptureHost", "qb-capture", WS_OVERLAPPEDWINDOW, 600, 10, 200, 100, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr || !SetTestHook(window)) return 1;
    ShowWindow(window, SW_SHOWNA);
    Write("installed\n", 0);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    std::fclose(Log);
    return 0;
}
