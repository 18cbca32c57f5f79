#include "engine/core/panel_render.h"

#include "engine/core/int32_clamp.h"
#include "engine/core/paint_geometry.h"
#include "engine/core/panel.h"
#include "engine/win32/texture_image.h"
#include "engine/win32/wide_text.h"

#include <string>

namespace gp = Gdiplus::DllExports;
using Gdiplus::GpBrush;
using Gdiplus::GpSolidFill;

static_assert(sizeof(LogFontA) == sizeof(LOGFONTA), "LogFontA has the layout of LOGFONTA");

namespace {

constexpr int StateCount = 4;
// The wash over the buttons while they take no taps, and the notice's colour.
constexpr uint32_t RefusedWash = 0xC0F0F0F0;
constexpr uint32_t NoticeColour = 0xFF303030;

// Every GDI+ object of one paint, created at its start and deleted at its end.
struct PaintTools {
    Gdiplus::GpGraphics* Graphics = nullptr;
    Gdiplus::GpFont* Font = nullptr;
    GpSolidFill* CaptionBrush = nullptr;
    Gdiplus::GpStringFormat* Format = nullptr;
    GpSolidFill* StateBrushes[StateCount] = {};
    Gdiplus::GpPen* FramePen = nullptr;

    PaintTools(const Panel& panel, HDC dc)
    {
        gp::GdipCreateFromHDC(dc, &Graphics);
        LogFontA shown = panel.ShownFont();
        LOGFONTW font = WideLogFont(reinterpret_cast<const LOGFONTA&>(shown));
        gp::GdipCreateFontFromLogfontW(dc, &font, &Font);
        gp::GdipCreateSolidFill(panel.FontColor, &CaptionBrush);
        gp::GdipSetTextRenderingHint(Graphics, panel.FontAA ? Gdiplus::TextRenderingHintAntiAlias
                                                            : Gdiplus::TextRenderingHintSystemDefault);
        gp::GdipCreateStringFormat(0, LANG_NEUTRAL, &Format);
        gp::GdipSetStringFormatAlign(Format, Gdiplus::StringAlignmentCenter);
        gp::GdipSetStringFormatLineAlign(Format, Gdiplus::StringAlignmentCenter);
        const uint32_t colours[StateCount] = {panel.BtnColNormal, panel.BtnColOver, panel.BtnColPush,
                                              panel.BtnColToggle};
        for (int state = 0; state < StateCount; ++state) gp::GdipCreateSolidFill(colours[state], &StateBrushes[state]);
        gp::GdipCreatePen1(panel.FrameColor, 1.0f, Gdiplus::UnitWorld, &FramePen);
    }

    ~PaintTools()
    {
        gp::GdipDeletePen(FramePen);
        for (GpSolidFill* brush : StateBrushes) gp::GdipDeleteBrush(brush);
        gp::GdipDeleteStringFormat(Format);
        gp::GdipDeleteBrush(CaptionBrush);
        gp::GdipDeleteFont(Font);
        gp::GdipDeleteGraphics(Graphics);
    }
};

void FillBackground(const Panel& panel, Gdiplus::GpGraphics* graphics)
{
    GpSolidFill* brush = nullptr;
    gp::GdipCreateSolidFill(panel.BkColor | 0xFF000000u, &brush);
    gp::GdipFillRectangleI(graphics, brush, 0, 0, panel.ShownWidth(), panel.ShownHeight());
    gp::GdipDeleteBrush(brush);
}

// The cell is the picture's own pixels; it is stretched over the button as shown.
void DrawTextureCell(const PanelButton& b, const Rect& area, const TextureImage& texture, const PaintTools& tools)
{
    gp::GdipDrawImageRectRectI(tools.Graphics, texture.Image, area.Left, area.Top,
                               ClampToInt32(int64_t{area.Right} - area.Left),
                               ClampToInt32(int64_t{area.Bottom} - area.Top), b.TexX, TextureCellTop(b), b.TexWidth, b.TexHeight,
                               Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
}

void DrawFrameAndFill(const PanelButton& b, const Rect& area, const Rect& painted, const PaintTools& tools)
{
    PaintBox box;
    if (FrameBox(area, painted, box)) {
        gp::GdipDrawRectangleI(tools.Graphics, tools.FramePen, box.X, box.Y, box.Width, box.Height);
    }
    if (b.State >= 0 && b.State < StateCount && InsideBox(area, painted, box)) {
        gp::GdipFillRectangleI(tools.Graphics, tools.StateBrushes[b.State], box.X, box.Y, box.Width, box.Height);
    }
}

// The layout is the whole inside of the button, so that the caption stays
// centred on the button when only part of it is repainted. A button without
// room inside gets no caption: a layout without width or height is not
// clipped at all (seen under Wine). The clip, the painted part of the inside,
// is our own: Wine's GDI+ draws the lines of a caption taller than its layout
// above the layout.
void DrawCaption(const PanelButton& b, const Rect& area, const Rect& painted, const PaintTools& tools)
{
    PaintBox clip;
    if (!InsideBox(area, painted, clip)) return;
    std::wstring text = Wide(b.Caption);
    Gdiplus::RectF layout(static_cast<float>(area.Left) + 1.0f, static_cast<float>(area.Top) + 1.0f,
                          static_cast<float>(int64_t{area.Right} - area.Left) - 2.0f,
                          static_cast<float>(int64_t{area.Bottom} - area.Top) - 2.0f);
    gp::GdipSetClipRectI(tools.Graphics, clip.X, clip.Y, clip.Width, clip.Height, Gdiplus::CombineModeReplace);
    gp::GdipDrawString(tools.Graphics, text.c_str(), -1, tools.Font, &layout, tools.Format, tools.CaptionBrush);
    gp::GdipResetClip(tools.Graphics);
}

// The buttons washed out as disabled, the notice wrapped across the whole
// panel in the panel's font.
void DrawRefusedNotice(const Panel& panel, const PaintTools& tools)
{
    GpSolidFill* wash = nullptr;
    gp::GdipCreateSolidFill(RefusedWash, &wash);
    gp::GdipFillRectangleI(tools.Graphics, wash, 0, 0, panel.ShownWidth(), panel.ShownHeight());
    gp::GdipDeleteBrush(wash);
    std::wstring text = Wide(RefusedInputNotice);
    Gdiplus::RectF layout(0.0f, 0.0f, static_cast<float>(panel.ShownWidth()), static_cast<float>(panel.ShownHeight()));
    GpSolidFill* ink = nullptr;
    gp::GdipCreateSolidFill(NoticeColour, &ink);
    gp::GdipDrawString(tools.Graphics, text.c_str(), -1, tools.Font, &layout, tools.Format, ink);
    gp::GdipDeleteBrush(ink);
}

// A repaint is clipped to what was invalidated, mostly one button; only what
// lies in it is drawn.
Rect AreaBeingPainted(const Panel& panel, HDC dc)
{
    RECT box;
    switch (GetClipBox(dc, &box)) {
    case ERROR: return PaintedArea(panel.ShownWidth(), panel.ShownHeight(), nullptr);  // box is not set
    case NULLREGION: return Rect{0, 0, 0, 0};
    default: {
        Rect clip{box.left, box.top, box.right, box.bottom};
        return PaintedArea(panel.ShownWidth(), panel.ShownHeight(), &clip);
    }
    }
}

} // namespace

void DrawPanel(const Panel& panel, void* deviceContext)
{
    if (panel.Width < 1 || panel.Height < 1) return;
    HDC dc = static_cast<HDC>(deviceContext);
    Rect painted = AreaBeingPainted(panel, dc);
    if (IsEmpty(painted)) return;
    PaintTools tools(panel, dc);
    FillBackground(panel, tools.Graphics);
    const TextureImage* texture = static_cast<const TextureImage*>(panel.TextureImage);
    // The first button is drawn last, on top.
    for (auto b = panel.Buttons.rbegin(); b != panel.Buttons.rend(); ++b) {
        Rect area = ButtonArea(*b, panel.Dpi);
        if (!Overlaps(area, painted)) continue;
        if (texture != nullptr && (b->Kind & BtnTexture)) {
            DrawTextureCell(*b, area, *texture, tools);
        } else if ((b->Kind & BtnKindMask) != BtnStatic) {
            DrawFrameAndFill(*b, area, painted, tools);
        }
        if (!b->Caption.empty()) DrawCaption(*b, area, painted, tools);
    }
    if (panel.TargetRefusesInput) DrawRefusedNotice(panel, tools);
}
