// Watches the screen for a benchmark: waits until the pixel at X Y has the
// given colour and prints when, in microseconds since 1970 on the system
// clock, the clock of the shell's EPOCHREALTIME: "pixels T", or "timeout"
// with the colour and the foreground's class seen last; "ready" comes first,
// once it polls. Given a window class, it first brings the top-level window
// of that class to the foreground, as a click on it would, and prints when
// the system has it there: "foreground T". Both are polled every millisecond.
// Usage: qb_screen_watch.exe X Y RRGGBB TIMEOUT_MS [CLASS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

unsigned long long MicrosecondsNow()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    unsigned long long ticks = (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return (ticks - 116444736000000000ULL) / 10;
}

bool PixelIs(HDC screen, int x, int y, COLORREF colour) { return GetPixel(screen, x, y) == colour; }

template <typename Condition>
bool Await(DWORD deadline, Condition condition)
{
    while (!condition()) {
        if (GetTickCount() > deadline) return false;
        Sleep(1);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) return 2;
    int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    unsigned long rgb = std::strtoul(argv[3], nullptr, 16);
    COLORREF colour = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    DWORD deadline = GetTickCount() + static_cast<DWORD>(std::atol(argv[4]));
    const char* className = argc > 5 ? argv[5] : nullptr;
    timeBeginPeriod(1);
    HDC screen = GetDC(nullptr);
    std::printf("ready\n");
    std::fflush(stdout);
    int result = 0;
    if (className != nullptr) {
        HWND window = FindWindowA(className, nullptr);
        if (window != nullptr) SetForegroundWindow(window);
        if (window != nullptr && Await(deadline, [&] { return GetForegroundWindow() == window; })) {
            std::printf("foreground %llu\n", MicrosecondsNow());
        } else {
            result = 1;
        }
    }
    if (result == 0 && Await(deadline, [&] { return PixelIs(screen, x, y, colour); })) {
        std::printf("pixels %llu\n", MicrosecondsNow());
    } else {
        result = 1;
    }
    if (result != 0) {
        COLORREF seen = GetPixel(screen, x, y);
        char found[256] = {};
        GetClassNameA(GetForegroundWindow(), found, sizeof found);
        std::printf("timeout %02X%02X%02X %s\n", GetRValue(seen), GetGValue(seen), GetBValue(seen), found);
    }
    ReleaseDC(nullptr, screen);
    timeEndPeriod(1);
    return result;
}
