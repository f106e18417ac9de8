/*
 * Collects GDI+ drawing helpers for the skin's controls: path builders for rounded shapes; solid,
 * linear and radial fills; outlines; the white veil; a scroll trough; caption text; and making a
 * DIB section opaque before GDI+ draws on it. Each helper creates its brush, pen or format locally
 * and draws at once, so callers pass only a graphics, a path and colours.
 */
#include "skin/controls/paint_helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_path_gradient.h"
#include "gdiplus/gdip_pen.h"
#include "gdiplus/gdip_string_format.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/font_families.h"
#include "skin/core/frame_surface.h"

// Builds an open path: up the left side, the top-left arc, the top edge, the top-right arc and
// down the right side; the bottom edge is never added. Each corner arc is drawn in a d by d box.
void AddTopRoundedRectPath(GdipPath& path, int x, int y, int width, int height, int d)
{
    const float left = static_cast<float>(x);
    const float top = static_cast<float>(y);
    const float right = static_cast<float>(x + width);
    const float bottom = static_cast<float>(y + height);
    const float corner = static_cast<float>(d);
    path.AddPathLine(left, bottom, left, top + corner);
    path.AddPathArc(left, top, corner, corner, 180, 90);
    path.AddPathLine(left + corner, top, right - corner, top);
    path.AddPathArc(right - corner, top, corner, corner, 270, 90);
    path.AddPathLine(right, top + corner, right, bottom);
}

// Reorders 0xAARRGGBB into a COLORREF (0x00BBGGRR) and returns the alpha byte separately. Example:
// 0x80112233 gives alpha 0x80 and 0x00332211.
COLORREF SwapRedBlue(uint32_t colour, BYTE& alpha)
{
    alpha = static_cast<BYTE>(colour >> 24);
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

void MakeRoundRectPath(GdipPath& path, float x, float y, float width, float height, int corner)
{
    path.CreatePath();
    AddRoundRectPath(path, x, y, width, height, corner);
}

void FillPathSolid(GdipGraphics& graphics, const GdipPath& path, uint32_t argb)
{
    GdipSolidBrush brush;
    brush.CreateSolidFill(argb);
    graphics.FillPath(brush, path);
}

void FillPathGradient(GdipGraphics& graphics, const GdipPath& path, const LinearGradient& gradient)
{
    GdipLinearGradientBrush brush;
    brush.CreateLineBrush(gradient.start, gradient.end, gradient.from, gradient.to);
    graphics.FillPath(brush, path);
}

void StrokePath(GdipGraphics& graphics, const GdipPath& path, uint32_t argb)
{
    GdipPen pen;
    pen.CreatePen(argb, 1);
    graphics.DrawPath(pen, path);
}

// A focus of 0 or less leaves the focus scales unset; a negative focusY reuses focus, so one
// argument scales both axes evenly. The single surround colour applies to the whole boundary.
void FillPathRadial(GdipGraphics& graphics, const GdipPath& path, uint32_t centre, uint32_t surround, float focus,
                    float focusY)
{
    GdipPathGradientBrush brush;
    brush.CreatePathGradientFromPath(path);
    brush.SetPathGradientCenterColor(centre);
    brush.SetPathGradientSurroundColorsWithCount(std::vector<uint32_t>{surround});
    if (focus > 0)
        brush.SetPathGradientFocusScales(focus, focusY < 0 ? focus : focusY);
    graphics.FillPath(brush, path);
}

// Moves the darkest ground colour 160/255 of the way to white. Example: a grey of 64 gives 64 +
// 191*160/255 = 183. When that whitened colour differs from the ground by a contrast ratio of at
// least 1.3, the face is drawn as a dark groove. Only a ground near white fails this test and gets
// the white-to-dark gradient.
void DrawSoftTrough(GdipGraphics& graphics, float w, float h, bool vertical, BYTE outlineAlpha, int faceCorner,
                    const TextGround& ground)
{
    // The white face stands as a light bar on any ground but white: there the face is a groove.
    const COLORREF whitened = RGB(GetRValue(ground.darkest) + (255 - GetRValue(ground.darkest)) * 160 / 255,
                                  GetGValue(ground.darkest) + (255 - GetGValue(ground.darkest)) * 160 / 255,
                                  GetBValue(ground.darkest) + (255 - GetBValue(ground.darkest)) * 160 / 255);
    const bool groove = ContrastRatio(whitened, ground.darkest) >= 1.3;
    const LineInk line = VisibleLineInk(0x000000, outlineAlpha, ground);
    GdipPath outline;
    MakeRoundRectPath(outline, 0, 0, w - 1, h - 1, 5);
    StrokePath(graphics, outline, MakeArgbColor(line.colour, line.alpha));
    GdipPath face;
    MakeRoundRectPath(face, 1, 1, w - 2, h - 2, faceCorner);
    // The gradient runs across the bar: left to right for a vertical trough, top to bottom for a
    // horizontal one.
    const PointF end = vertical ? PointF{w - 1, 0} : PointF{0, h - 1};
    if (groove)
        FillPathGradient(graphics, face, {PointF{0, 0}, end, MakeArgbColor(0x000000, 60), MakeArgbColor(0x000000, 20)});
    else
        FillPathGradient(graphics, face, {PointF{0, 0}, end, MakeArgbColor(0xFFFFFF, 160), MakeArgbColor(0x000000, 30)});
}

void FillVeil(GdipGraphics& graphics, float x, float y, float width, float height, int alpha)
{
    // An alpha of 0 or less draws nothing, so an unveiled caller may pass it straight through.
    if (alpha <= 0)
        return;
    GdipSolidBrush veil;
    veil.CreateSolidFill(MakeArgbColor(0xFFFFFF, static_cast<BYTE>(alpha)));
    graphics.FillRectangle(veil, x, y, width, height);
}

// Strokes the same path `count` times, with widths 1 to `count`, in one translucent colour. The
// overlapping strokes build up near the path and fade outward; a count of 0 or less draws nothing.
void DrawSoftOutline(GdipGraphics& graphics, const GdipPath& path, int count, COLORREF colour, BYTE alpha)
{
    GdipPen pen;
    pen.CreatePen(MakeArgbColor(colour, alpha), 1);
    for (int i = 1; i <= count; ++i) {
        pen.SetPenWidth(static_cast<float>(i));
        graphics.DrawPath(pen, path);
    }
}

bool MakeCaptionFont(GdipFont& font, const CaptionStyle& style)
{
    return CreateSkinFont(font, style.face, style.size, style.style, style.unit);
}

void DrawCaption(GdipGraphics& graphics, const std::string& text, const RectF& layout, const CaptionStyle& style)
{
    // Empty text returns before any font is created.
    if (text.empty())
        return;
    GdipFont font;
    MakeCaptionFont(font, style);
    DrawCaptionInFont(graphics, text, layout, style, font);
}

void DrawCaptionInFont(GdipGraphics& graphics, const std::string& text, const RectF& layout, const CaptionStyle& style,
                       const GdipFont& font)
{
    if (text.empty())
        return;
    GdipStringFormat format;
    format.CreateStringFormat(style.formatFlags);
    format.SetStringFormatAlign(style.alignment);
    format.SetStringFormatLineAlign(style.lineAlignment);
    // A trimming below 0 or a hotkey prefix of 0 leaves the format's defaults.
    if (style.trimming >= 0)
        format.SetStringFormatTrimming(style.trimming);
    if (style.hotkeyPrefix != 0)
        format.SetStringFormatHotkeyPrefix(style.hotkeyPrefix);
    GdipSolidBrush brush;
    brush.CreateSolidFill(MakeArgbColor(style.colour));
    graphics.DrawString(text, font, brush, layout, format);
}

// Sets the alpha byte of each pixel in `area` to 255, so pixels drawn by GDI, which leaves alpha
// at 0 in a 32-bit DIB, are not treated as transparent by GDI+. GdiFlush first makes pending GDI
// drawing land in the bits. The area is clamped to the bitmap, and a context with no DIB pixels is
// left unchanged.
void MakeAreaOpaque(HDC memoryDc, const RECT& area)
{
    DibPixels pixels;
    if (!DibPixelsOfDc(memoryDc, pixels))
        return;
    GdiFlush();
    const int left = std::max(0, static_cast<int>(area.left));
    const int right = std::min(pixels.width, static_cast<int>(area.right));
    const int bottom = std::min(pixels.height, static_cast<int>(area.bottom));
    for (int y = std::max(0, static_cast<int>(area.top)); y < bottom; ++y) {
        uint32_t* row = pixels.Row(y);
        for (int x = left; x < right; ++x)
            row[x] |= 0xFF000000u;
    }
}

void AttachOpaqueGraphics(GdipGraphics& graphics, GdipBitmap& surface, HDC memoryDc)
{
    // The LONG_MAX bounds are clamped to the bitmap, so the whole picture is made opaque before
    // GDI+ blends over it.
    MakeAreaOpaque(memoryDc, RECT{0, 0, LONG_MAX, LONG_MAX});
    AttachGraphicsToDc(graphics, surface, memoryDc);
}
