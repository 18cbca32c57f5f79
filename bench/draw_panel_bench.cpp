// Times a full paint of a 100-button panel and the repaint of one button, into
// a real window under the platform's own GDI+. Run it under Wine with a display.
#include "engine/core/panel.h"
#include "engine/core/panel_render.h"
#include "engine/win32/platform.h"

#include <windows.h>

#include <cstdio>

namespace {

constexpr int Columns = 10;
constexpr int Rows = 10;
constexpr int ButtonSize = 40;

void FillPanel(Panel& panel)
{
    panel.Width = Columns * ButtonSize;
    panel.Height = Rows * ButtonSize;
    panel.FontAA = 1;
    for (int i = 0; i < Columns * Rows; ++i) {
        // AddButton's result indexes the new button, and the reference lasts one turn, so none is
        // held across the next add.
        PanelButton& b = panel.Buttons[panel.AddButton("ボタン")];
        // Row by row: i = 23 gives column 3 and row 2, so X = 120 and Y = 80.
        b.X = (i % Columns) * ButtonSize;
        b.Y = (i / Columns) * ButtonSize;
        b.Width = ButtonSize;
        b.Height = ButtonSize;
        b.State = i % 4;
    }
}

// Averages over rounds, which must be positive because it divides the total. A null clip paints
// the whole window.
double MillisecondsPerPaint(const Panel& panel, HWND window, const RECT* clip, int rounds)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    HDC dc = GetDC(window);
    if (clip != nullptr) IntersectClipRect(dc, clip->left, clip->top, clip->right, clip->bottom);
    DrawPanel(panel, dc);  // warm-up: font and GDI+ caches
    QueryPerformanceCounter(&start);
    for (int i = 0; i < rounds; ++i) DrawPanel(panel, dc);
    // GDI may batch drawing calls per thread; without the flush, queued work could escape the
    // measured time.
    GdiFlush();
    QueryPerformanceCounter(&end);
    ReleaseDC(window, dc);
    // At 10,000,000 ticks a second, 4,000,000 ticks over 200 rounds give 2 ms a paint.
    return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart) / rounds;
}

} // namespace

int main()
{
    Win32Platform platform;
    Panel panel(platform);
    FillPanel(panel);
    // A popup without a border has a client area of exactly the panel's size.
    HWND window = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "qb-draw-bench", WS_POPUP | WS_VISIBLE, 0, 0, panel.Width,
                                  panel.Height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr) return 1;
    const int rounds = 200;
    double full = MillisecondsPerPaint(panel, window, nullptr, rounds);
    // The cell at column 1, row 1, from 40 up to but excluding 80 both ways.
    RECT oneButton = {ButtonSize, ButtonSize, 2 * ButtonSize, 2 * ButtonSize};
    double single = MillisecondsPerPaint(panel, window, &oneButton, rounds);
    std::printf("full DrawPanel, 100 buttons: %.3f ms\n", full);
    std::printf("one-button repaint (clipped): %.3f ms\n", single);
    DestroyWindow(window);
    return 0;
}
