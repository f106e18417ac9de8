// Text with a glow. DrawTextGdiPlus: the glow-coloured text is drawn into a bitmap, shrunk by the blur
// factor and grown back (which blurs it), and laid under four faint copies of the text and the text
// itself. DrawSkinText: four copies in the glow colour, one offset to each side, under the text.
#include "gdiplus/gdip_base.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_string_format.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/font_families.h"

namespace {

// Plain int values handed to the GDI+ wrapper calls in MakeFormat, MakeFont and MakeBlurredGlow.
constexpr int kFormatLineLimit = 0x2000;
constexpr int kFormatNoWrapLineLimit = 0x3000;
constexpr int kTrimmingEllipsisCharacter = 3;
constexpr int kUnitWorld = 0;
constexpr int kInterpolationHighQualityBicubic = 7;
constexpr int kCompositingHighQuality = 2;
constexpr int kCompositingGammaCorrected = 3;
constexpr int kPixelOffsetNone = 3;
constexpr int kSmoothingAntiAlias = 4;
// Alpha, out of 255, of the four halo copies DrawTextGdiPlusW draws over the blurred glow.
constexpr BYTE kHaloAlpha = 60;
// Alpha, out of 255, of the four ring copies DrawSkinText draws under the text.
constexpr BYTE kRingAlpha = 150;

// A template so that both GlowTextStyle and SkinTextStyle serve; Style needs ellipsis, wrap,
// alignment and lineAlignment. The no-wrap flags are set after creation, so they take the place of
// the value the format was made with.
template <class Style>
void MakeFormat(GdipStringFormat& format, const Style& style)
{
    format.CreateStringFormat(kFormatLineLimit);
    if (style.ellipsis)
        format.SetStringFormatTrimming(kTrimmingEllipsisCharacter);
    if (!style.wrap)
        format.SetStringFormatFlags(kFormatNoWrapLineLimit);
    format.SetStringFormatAlign(style.alignment);
    format.SetStringFormatLineAlign(style.lineAlignment);
}

// With world units, style.fontSize is measured in the graphics' world coordinates.
template <class Style>
void MakeFont(GdipFont& font, const Style& style)
{
    CreateSkinFont(font, style.fontName, style.fontSize, style.fontStyle, kUnitWorld);
}

// The glow-coloured text in a width x height bitmap, blurred by a round trip through a copy 1/factor
// of its size, and shifted one pixel right and down. Empty when a bitmap cannot be made.
void MakeBlurredGlow(GdipBitmap& glow, const std::string& wideText, int width, int height, float factor,
                     COLORREF glowColour, const GlowTextStyle& style)
{
    GdipBitmap sharp;
    sharp.CreateBitmapFromScan0Default(width, height, kPixelFormat32bppArgb);
    {
        GdipGraphics graphics;
        graphics.CreateFromImage(sharp);
        GdipStringFormat format;
        MakeFormat(format, style);
        GdipFont font;
        MakeFont(font, style);
        GdipSolidBrush brush;
        brush.CreateSolidFill(MakeArgbColor(glowColour));
        graphics.DrawStringW(wideText, font, brush,
                             RectF{0, 0, static_cast<float>(width), static_cast<float>(height)}, format);
    }

    GdipBitmap small;
    // The copy's size truncates: a 200 x 30 layout with factor 3 gives a 66 x 10 bitmap, while the
    // draw below aims at 66.67 x 10.
    small.CreateBitmapFromScan0Default(static_cast<int>(width / factor), static_cast<int>(height / factor),
                                       kPixelFormat32bppArgb);
    {
        GdipGraphics graphics;
        graphics.CreateFromImage(small);
        // Shrinking with bicubic interpolation averages neighbouring pixels, which spreads the
        // text, and growing the copy back below spreads it further.
        graphics.SetInterpolationMode(kInterpolationHighQualityBicubic);
        graphics.SetCompositingQuality(kCompositingHighQuality);
        graphics.SetPixelOffsetMode(kPixelOffsetNone);
        graphics.DrawImageRectRect(sharp, 0, 0, width / factor, height / factor);
    }
    // The sharp bitmap is not needed once its reduced copy exists.
    sharp.DisposeBitmap();

    glow.CreateBitmapFromScan0Default(width, height, kPixelFormat32bppArgb);
    GdipGraphics graphics;
    graphics.CreateFromImage(glow);
    graphics.SetCompositingQuality(kCompositingGammaCorrected);
    graphics.SetInterpolationMode(kInterpolationHighQualityBicubic);
    graphics.SetSmoothingMode(kSmoothingAntiAlias);
    // Drawn at (1, 1), the glow lies under the ink, which DrawTextGdiPlusW also places one pixel
    // right and down; its last column and row fall outside the bitmap.
    graphics.DrawImageRectRect(small, 1, 1, static_cast<float>(width), static_cast<float>(height));
}

}  // namespace

void DrawTextGdiPlus(GdipGraphics& graphics, const std::string& text, const RectF& layout, COLORREF textColour,
                     COLORREF glowColour, const GlowTextStyle& style)
{
    // Converts the text to the wide bytes DrawTextGdiPlusW takes, then draws through it.
    DrawTextGdiPlusW(graphics, TextToWideBytes(text), layout, textColour, glowColour, style);
}

void DrawTextGdiPlusW(GdipGraphics& graphics, const std::string& wideText, const RectF& layout, COLORREF textColour,
                      COLORREF glowColour, const GlowTextStyle& style)
{
    // The layout is truncated to whole pixels for the glow bitmap, so 120.7 wide gives 120.
    const int width = static_cast<int>(layout.width);
    const int height = static_cast<int>(layout.height);
    // A factor below 1 would divide by zero or grow the copy; 1 gives an unblurred glow.
    const float factor = static_cast<float>(style.blurFactor < 1 ? 1 : style.blurFactor);

    GdipBitmap glow;
    MakeBlurredGlow(glow, wideText, width, height, factor, glowColour, style);

    GdipStringFormat format;
    MakeFormat(format, style);
    GdipFont font;
    MakeFont(font, style);
    // The glow is drawn first so the halo copies and the ink land over it, and it is disposed at
    // once since the target now holds its pixels.
    graphics.DrawImage(glow, layout.x, layout.y);
    glow.DisposeBitmap();

    const float x = layout.x;
    const float y = layout.y;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    GdipSolidBrush halo;
    halo.CreateSolidFill(MakeArgbColor(glowColour, kHaloAlpha));
    // Each halo box sits one pixel from the ink's (x + 1, y + 1), on its left, right, top and
    // bottom.
    for (const RectF& box : {RectF{x, y + 1, w, h}, RectF{x + 2, y + 1, w, h}, RectF{x + 1, y, w, h},
                             RectF{x + 1, y + 2, w, h}})
        graphics.DrawStringW(wideText, font, halo, box, format);

    GdipSolidBrush ink;
    ink.CreateSolidFill(MakeArgbColor(textColour));
    // Drawn last, the ink lies on top of the glow and the halo.
    graphics.DrawStringW(wideText, font, ink, RectF{x + 1, y + 1, w, h}, format);
}

RectF MeasureGlowText(const std::string& text, const RectF& layout, const GlowTextStyle& style)
{
    return MeasureGlowTextW(TextToWideBytes(text), layout, style);
}

RectF MeasureGlowTextW(const std::string& wideText, const RectF& layout, const GlowTextStyle& style)
{
    // The memory context only gives GDI+ something to measure against, and nothing is drawn into
    // it; if the context, the graphics or the measurement fails, the result stays empty.
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc)
        return {};
    RectF bounds{};
    {
        // The block ends the graphics before its context is deleted.
        GdipGraphics graphics;
        GdipStringFormat format;
        GdipFont font;
        if (graphics.CreateFromHDC(dc)) {
            MakeFormat(format, style);
            MakeFont(font, style);
            RectF measured{};
            // The bounds come from the plain text in the same format and font, so they include
            // neither the glow nor the one-pixel shift that glow drawing adds.
            if (graphics.MeasureStringW(wideText, font, layout, format, measured))
                bounds = measured;
        }
    }
    DeleteDC(dc);
    return bounds;
}

// Draws the ink alone, at the unshifted layout, from narrow text through DrawString.
void DrawUnglowedText(GdipGraphics& graphics, const std::string& text, const RectF& layout, COLORREF textColour,
                      const GlowTextStyle& style)
{
    GdipStringFormat format;
    MakeFormat(format, style);
    GdipFont font;
    MakeFont(font, style);
    GdipSolidBrush ink;
    ink.CreateSolidFill(MakeArgbColor(textColour));
    graphics.DrawString(text, font, ink, layout, format);
}

void DrawSkinText(GdipGraphics& graphics, const std::string& text, const RectF& layout, COLORREF textColour,
                  COLORREF glowColour, const SkinTextStyle& style)
{
    GdipStringFormat format;
    MakeFormat(format, style);
    GdipFont font;
    MakeFont(font, style);
    GdipSolidBrush ring;
    ring.CreateSolidFill(MakeArgbColor(glowColour, kRingAlpha));
    // The four ring copies sit o pixels right, left, below and above the layout, so with o = 2 a
    // box at x 10 gives copies at x 12 and x 8; the ink is drawn last at the layout itself,
    // without the shift DrawTextGdiPlusW gives it.
    const float o = style.glowOffset;
    const float x = layout.x, y = layout.y, w = layout.width, h = layout.height;
    for (const RectF& box : {RectF{x + o, y, w, h}, RectF{x - o, y, w, h}, RectF{x, y + o, w, h}, RectF{x, y - o, w, h}})
        graphics.DrawString(text, font, ring, box, format);

    GdipSolidBrush ink;
    ink.CreateSolidFill(MakeArgbColor(textColour));
    graphics.DrawString(text, font, ink, layout, format);
}
