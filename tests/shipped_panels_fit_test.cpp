// Every shipped panel as a tablet shows it: read whole, inside a 1024 x 768
// work area where its file places it, and every caption on one line inside
// its button, measured with the panel's own font by GDI+ as the panel paints
// it. Runs under Wine with its Japanese fonts.
#include "engine/core/panel.h"
#include "engine/win32/platform.h"

#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <gdiplus.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace gp = Gdiplus::DllExports;

constexpr int WorkWidth = 1024;
constexpr int WorkHeight = 768;
// Room the measured caption leaves inside its button for the fonts of
// Windows, whose widths differ from Wine's by a pixel here and there.
constexpr float Slack = 2.0f;

// The caption's box laid out on one line, as GDI+ measures it for drawing.
Gdiplus::RectF CaptionBox(const Panel& panel, const std::string& caption, HDC dc)
{
    Gdiplus::GpGraphics* graphics = nullptr;
    Gdiplus::GpFont* font = nullptr;
    Gdiplus::GpStringFormat* format = nullptr;
    gp::GdipCreateFromHDC(dc, &graphics);
    gp::GdipCreateFontFromLogfontA(dc, reinterpret_cast<const LOGFONTA*>(&panel.FontFace), &font);
    gp::GdipSetTextRenderingHint(graphics, panel.FontAA ? Gdiplus::TextRenderingHintAntiAlias
                                                        : Gdiplus::TextRenderingHintSystemDefault);
    gp::GdipCreateStringFormat(Gdiplus::StringFormatFlagsNoWrap, LANG_NEUTRAL, &format);
    std::vector<wchar_t> text(caption.size() + 1);
    std::mbstowcs(text.data(), caption.c_str(), text.size());
    Gdiplus::RectF unbounded(0, 0, 10000, 10000), box;
    gp::GdipMeasureString(graphics, text.data(), -1, font, &unbounded, format, &box, nullptr, nullptr);
    gp::GdipDeleteStringFormat(format);
    gp::GdipDeleteFont(font);
    gp::GdipDeleteGraphics(graphics);
    return box;
}

TEST(ShippedPanelsFit, TheWorkAreaAndEveryCaptionItsButton)
{
    Win32Platform os;
    HDC screen = GetDC(nullptr);
    int panels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DataPath("panel"))) {
        if (entry.path().extension() != ".pnl") continue;
        ++panels;
        std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        Panel panel(os);
        ASSERT_EQ(panel.LoadPanel(entry.path().string().c_str()), 0);
        EXPECT_TRUE(panel.LastLoadReport().IsWhole());
        EXPECT_GE(panel.X, 0);
        EXPECT_GE(panel.Y, 0);
        EXPECT_LE(panel.X + panel.Width, WorkWidth);
        EXPECT_LE(panel.Y + panel.Height, WorkHeight);
        for (const PanelButton& b : panel.Buttons) {
            SCOPED_TRACE(b.Caption);
            EXPECT_GE(b.X, 0);
            EXPECT_GE(b.Y, 0);
            EXPECT_LE(b.X + b.Width, panel.Width);
            EXPECT_LE(b.Y + b.Height, panel.Height);
            // The caption's layout is the button's inside, one pixel in.
            Gdiplus::RectF box = CaptionBox(panel, b.Caption, screen);
            EXPECT_GT(box.Width, 0.0f);
            EXPECT_LE(box.Width + Slack, static_cast<float>(b.Width - 2));
            EXPECT_LE(box.Height + Slack, static_cast<float>(b.Height - 2));
        }
    }
    ReleaseDC(nullptr, screen);
    EXPECT_GT(panels, 2);
}

} // namespace
