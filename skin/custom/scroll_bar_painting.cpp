// The scroll bar's layout, thumb placement and painting.
#include <cmath>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "skin/controls/arrow_pictures.h"
#include "skin/controls/canvas_backgrounds.h"
#include "skin/controls/make_point.h"
#include "skin/controls/message_words.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_colours.h"
#include "skin/core/skin_options.h"
#include "skin/custom/custom_control_frame.h"
#include "skin/custom/scroll_bar_record.h"
#include "skin/custom/scroll_bar_painting.h"
#include "skin/custom/scroll_bar_parts.h"

namespace {

uint32_t TranslucentWhite(int alpha)
{
    return MakeArgbColor(kWhite, static_cast<BYTE>(alpha));
}

// Read at each call, so a new g_themeColour shows at the next paint.
uint32_t Theme(int alpha)
{
    return MakeArgbColor(g_themeColour, static_cast<BYTE>(alpha));
}

// A rounded rectangle of radius 5, one pixel inside the thumb rectangle, filled twice across its
// width: first white into the theme colour, then a gloss from clear to white, or a flat white wash
// when hovered.
void DrawThumb(GdipGraphics& g, const ScrollBarRecord& bar)
{
    const RectF& t = bar.thumbRect;
    const bool hovered = bar.hoverPart == kScrollHitThumb;
    GdipPath path;
    MakeRoundRectPath(path, t.x, t.y, t.width - 1, t.height - 1, 5);
    const PointF from = MakePoint(t.x - 1, t.y);
    const PointF to = MakePoint(t.x + t.width, t.y);
    FillPathGradient(g, path, LinearGradient{from, to, TranslucentWhite(hovered ? 100 : 150), Theme(150)});
    if (hovered)
        FillPathSolid(g, path, TranslucentWhite(100));
    else
        FillPathGradient(g, path, LinearGradient{from, to, TranslucentWhite(0), TranslucentWhite(150)});
    StrokePath(g, path, MakeArgbColor(kBlack, 80));
}

// Only a hovered arrow gets a fill; otherwise just its dark outer and white inner outlines show
// over the track. A glyph that fails to load leaves the frame alone.
void DrawArrow(GdipGraphics& g, const RectF& a, bool hovered, ArrowPicture picture)
{
    GdipPath outer;
    MakeRoundRectPath(outer, a.x, a.y, a.width - 1, a.height - 1, 5);
    if (hovered)
        FillPathGradient(g, outer,
                         LinearGradient{MakePoint(a.x, a.y), MakePoint(a.x, a.y + a.height), TranslucentWhite(250), Theme(150)});
    StrokePath(g, outer, MakeArgbColor(kBlack, 60));
    GdipPath inner;
    MakeRoundRectPath(inner, a.x + 1, a.y + 1, a.width - 3, a.height - 3, 3);
    StrokePath(g, inner, TranslucentWhite(150));
    GdipBitmap glyph;
    if (!LoadArrowBitmap(picture, glyph))
        return;
    // At its own pixel size: a PNG's resolution would scale it otherwise.
    const float w = static_cast<float>(glyph.GetImageWidth());
    const float h = static_cast<float>(glyph.GetImageHeight());
    // Centred and cut to whole pixels: in a 15 x 15 up arrow at x 1, a 7 x 4 glyph lands at
    // trunc(1 + 4) = 5 and trunc(0 + 5.5) = 5.
    g.DrawImageRectRect(glyph, std::trunc(a.x + (a.width - w) / 2), std::trunc(a.y + (a.height - h) / 2), w, h);
}

}  // namespace

// Sizes come from GetWindowRect, the whole window. The thumb's x and width are set here; its top
// comes from ComputeScrollThumb and its height from SetThumbLength.
void LayoutScrollBar(HWND window)
{
    ScrollBarRecord* bar = FindScrollBar(window);
    if (!bar)
        return;
    RECT r = {};
    GetWindowRect(window, &r);
    bar->width = r.right - r.left;
    bar->height = r.bottom - r.top;
    RectF& b = bar->barRect;
    if (bar->mode == kScrollBarStandAlone) {
        b.width = static_cast<float>(bar->width);
        b.height = static_cast<float>(bar->height);
    } else {
        // The embedded strip; a detached bar takes the same place in window coordinates, its length
        // from its owner.
        b.x = static_cast<float>(bar->width - 18);
        b.y = 2;
        b.width = kScrollStripWidth;
    }
    bar->upRect = MakeRect(b.x + 1, b.y, b.width - 2, kScrollArrowHeight);
    // A 200-pixel bar puts the down arrow at 184..199.
    bar->downRect = MakeRect(b.x + 1, b.y + b.height - 16, b.width - 2, kScrollArrowHeight);
    bar->thumbRect.x = b.x + 1;
    bar->thumbRect.width = b.width - 2;
}

// Offsets the thumb below the up arrow by floor((position - 1) × travel / (maximum - minimum)),
// travel being the bar length less the thumb length and kScrollThumbLength. On the 200-pixel test
// bar the travel is 140, so position 100 of 1..100 gives 15 + 140 = 155.
void ComputeScrollThumb(HWND window)
{
    ScrollBarRecord* bar = FindScrollBar(window);
    if (!bar)
        return;
    const float top = bar->upRect.y + bar->upRect.height;
    // This also keeps the ratio below from dividing by zero.
    if (bar->maximum == bar->minimum) {
        // An empty range: the thumb rests at the top of its run.
        bar->thumbRect.y = top;
        return;
    }
    const int travel = static_cast<int>(bar->barRect.height - kScrollThumbLength - bar->thumbRect.height);
    const double ratio = static_cast<double>(travel) / (bar->maximum - bar->minimum);
    bar->thumbRect.y = top + static_cast<float>(std::floor((bar->position - 1) * ratio));
}

void DrawScrollBarParts(GdipGraphics& g, const ScrollBarRecord& bar)
{
    const float x = std::trunc(bar.barRect.x), y = std::trunc(bar.barRect.y);
    const float w = std::trunc(bar.barRect.width), h = std::trunc(bar.barRect.height);
    // A back colour of 0 means no fill, so pure black cannot be used as a fill.
    if (bar.backColour != 0) {
        GdipSolidBrush fill;
        fill.CreateSolidFill(MakeArgbColor(bar.backColour, static_cast<BYTE>(bar.backAlpha)));
        g.FillRectangle(fill, x, y, w, h);
    }
    GdipLinearGradientBrush track;
    // The track runs from the theme colour at alpha 40 on the left to opaque white on the right;
    // the thumb and then the arrows are drawn over it.
    track.CreateLineBrush(MakePoint(x, y), MakePoint(x + w, y), Theme(40), TranslucentWhite(255));
    g.FillRectangle(track, x, y, w, h);
    DrawThumb(g, bar);
    DrawArrow(g, bar.upRect, bar.hoverPart == kScrollHitUp, ArrowPicture::kUp);
    DrawArrow(g, bar.downRect, bar.hoverPart == kScrollHitDown, ArrowPicture::kDown);
}

// Composes the bar into its picture and copies the strip to target. Stand-alone, its own kept
// picture is renewed first; embedded, the host's background is painted under the strip so the
// translucent track blends over it. Without a picture nothing is drawn and dirty stays set.
void PaintScrollBar(HWND window, HDC target)
{
    ScrollBarRecord* bar = FindScrollBar(window);
    if (!bar)
        return;
    const int x = static_cast<int>(bar->barRect.x), y = static_cast<int>(bar->barRect.y);
    const int w = static_cast<int>(bar->barRect.width), h = static_cast<int>(bar->barRect.height);
    if (bar->mode == kScrollBarStandAlone)
        RenewKeptPicture(window, bar->targetDC);
    else if (bar->mode == kScrollBarEmbedded && bar->targetDC) {
        PaintBackgroundInSkinCanvas(window, bar->targetDC, RECT{x, y, x + w, y + h});
    }
    // A host that shows no bar hands over no buffer: the one it had may be gone.
    if (!bar->targetDC)
        return;
    DrawOnKeptPicture(bar->targetDC, [bar](GdipGraphics& surface) { DrawScrollBarParts(surface, *bar); });
    if (bar->mode == kScrollBarStandAlone)
        BlitToControl(window, bar->targetDC);
    const RECT strip = {x, y, x + w, y + h};
    if (!target && bar->mode == kScrollBarDetached) {
        // A detached bar lies in window coordinates.
        HDC windowDc = GetWindowDC(window);
        CopyPictureToWindow(window, bar->targetDC, strip, windowDc);
        ReleaseDC(window, windowDc);
    } else {
        CopyPictureToWindow(window, bar->targetDC, strip, target);
    }
    bar->dirty = false;
}

// Shows a stand-alone bar's kept picture again without redrawing its parts; other modes, or a bar
// with no picture, are left alone.
void BlitScrollBarBuffer(HWND window)
{
    const ScrollBarRecord* bar = FindScrollBar(window);
    if (!bar || bar->mode != kScrollBarStandAlone || !bar->targetDC)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    CopyPictureToWindow(window, bar->targetDC, client);
    BlitToControl(window, bar->targetDC);
}
