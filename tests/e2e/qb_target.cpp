// An ordinary application window for the end-to-end scenarios: a top-level
// window with a menu bar that writes every key, character, menu command and
// left-button message it receives to its own log, one ASCII line each.
// With "timed", each key line ends in the time it arrived, " at=" and
// microseconds since 1970 on the system clock, the clock of the shell's
// EPOCHREALTIME, so that a benchmark can time keys without polling the log.
// Usage: qb_target.exe TITLE LOGFILE [X Y WIDTH HEIGHT [timed]]
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char TargetClassName[] = "QbTarget";
// The client area's colour, which scenarios find again in their screenshots.
constexpr COLORREF ClientColour = RGB(0x20, 0x80, 0xC0);

constexpr UINT CmdAlpha = 40001;
constexpr UINT CmdBeta = 40002;
constexpr UINT CmdGamma = 40011;
constexpr UINT CmdDelta = 40012;

// Several processes appending to one file lose lines under Wine, so each
// target process owns its log; every line is flushed at once so that a
// scenario can wait for it.
struct TargetLog {
    FILE* File = nullptr;

    int Open(const char* path)
    {
        File = std::fopen(path, "wb");
        return File != nullptr ? 0 : -1;
    }

    void Line(const char* format, ...)
    {
        va_list args;
        va_start(args, format);
        std::vfprintf(File, format, args);
        va_end(args);
        std::fputc('\n', File);
        std::fflush(File);
    }
};

TargetLog TheLog;
bool Timed = false;

// Microseconds since 1970: the file time counts 100 ns steps since 1601.
unsigned long long MicrosecondsNow()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    unsigned long long ticks = (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return (ticks - 116444736000000000ULL) / 10;
}

void OnKey(const char* name, WPARAM wParam, LPARAM lParam)
{
    unsigned long long arrived = MicrosecondsNow();
    char when[32] = "";
    if (Timed) std::snprintf(when, sizeof when, " at=%llu", arrived);
    TheLog.Line("%s vk=0x%02x scan=0x%02x ext=%d extra=0x%08lx%s", name, static_cast<unsigned>(wParam),
                static_cast<unsigned>((lParam >> 16) & 0xFF), static_cast<int>((lParam >> 24) & 1),
                static_cast<unsigned long>(GetMessageExtraInfo()), when);
}

void OnChar(const char* name, WPARAM wParam)
{
    TheLog.Line("%s code=0x%02x", name, static_cast<unsigned>(wParam));
}

void OnCommand(WPARAM wParam)
{
    TheLog.Line("WM_COMMAND id=%u code=%u", LOWORD(wParam), HIWORD(wParam));
}

void OnLeftButton(const char* name, LPARAM lParam)
{
    TheLog.Line("%s x=%d y=%d", name, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

LRESULT CALLBACK TargetWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN: OnKey("WM_KEYDOWN", wParam, lParam); return 0;
    case WM_KEYUP: OnKey("WM_KEYUP", wParam, lParam); return 0;
    // Keys never open the menu: a lone Alt would otherwise start the menu
    // loop, which takes the keys after it away from this window.
    case WM_SYSKEYDOWN: OnKey("WM_SYSKEYDOWN", wParam, lParam); return 0;
    case WM_SYSKEYUP: OnKey("WM_SYSKEYUP", wParam, lParam); return 0;
    case WM_CHAR: OnChar("WM_CHAR", wParam); return 0;
    case WM_SYSCHAR: OnChar("WM_SYSCHAR", wParam); return 0;
    case WM_COMMAND: OnCommand(wParam); return 0;
    case WM_LBUTTONDOWN: OnLeftButton("WM_LBUTTONDOWN", lParam); return 0;
    case WM_LBUTTONUP: OnLeftButton("WM_LBUTTONUP", lParam); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HMENU CreateTargetMenu()
{
    HMENU first = CreatePopupMenu();
    AppendMenuA(first, MF_STRING, CmdAlpha, "&Alpha");
    AppendMenuA(first, MF_STRING, CmdBeta, "&Beta");
    HMENU second = CreatePopupMenu();
    AppendMenuA(second, MF_STRING, CmdGamma, "&Gamma");
    AppendMenuA(second, MF_STRING, CmdDelta, "&Delta");
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(first), "&File");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(second), "&Edit");
    return bar;
}

int RegisterTargetClass(HINSTANCE instance)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = TargetWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(ClientColour);
    windowClass.lpszClassName = TargetClassName;
    return RegisterClassA(&windowClass) != 0 ? 0 : -1;
}

int ArgumentOr(int argc, char** argv, int index, int fallback)
{
    return index < argc ? std::atoi(argv[index]) : fallback;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (__argc < 3 || TheLog.Open(__argv[2]) != 0 || RegisterTargetClass(instance) != 0) return 1;
    Timed = __argc > 7 && std::strcmp(__argv[7], "timed") == 0;
    HWND window = CreateWindowExA(0, TargetClassName, __argv[1], WS_OVERLAPPEDWINDOW,
                                  ArgumentOr(__argc, __argv, 3, 100), ArgumentOr(__argc, __argv, 4, 100),
                                  ArgumentOr(__argc, __argv, 5, 400), ArgumentOr(__argc, __argv, 6, 300),
                                  nullptr, CreateTargetMenu(), instance, nullptr);
    if (window == nullptr) return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
