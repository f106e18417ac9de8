/*
 * Draws the caption title of a skinned form onto its frame picture. RestoreCaptionBackground
 * copies a clipped rectangle from the form's caption copy (captionCacheDc) back onto the frame
 * picture (frameDc), wiping whatever was drawn over the band. DrawFormTitle draws the icon with
 * GDI and the text with GDI+. Outside the frame paint it first attaches the graphics to frameDc
 * and restores the band, then copies the band to the window. Both functions go through the form
 * record from SkinFormAt and return early when its device contexts are missing.
 */
#include "skin/forms/caption_title.h"

#include <algorithm>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "runtime/forms/window_text.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/text_measure.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/font_families.h"
#include "skin/core/frame_surface.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/text_colours.h"

namespace {

// Height in pixels of the title band; the restore, the text layout and the final copy to the
// window all use it.
constexpr int kTitleHeight = 42;
constexpr int kIconSize = 17;
// A titleGlowColour equal to this means the title is drawn with no halo.
constexpr COLORREF kNoGlow = CLR_INVALID;

}  // namespace

void RestoreCaptionBackground(int formNumber, const RECT& rect)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form || !form->captionCacheDc || !form->frameDc)
        return;
    BITMAP copy = {};
    // The caption copy's bitmap size bounds the copy, so a rectangle reaching past it is trimmed
    // rather than reading outside it.
    if (!GetObjectA(form->captionCacheBitmap, sizeof(copy), &copy))
        return;
    // Clipping example: rect {-5, 2, 900, 50} over an 800 x 40 copy gives left 0, top 2, right
    // 800, bottom 40. An empty or inverted result copies nothing but still flushes.
    const LONG left = std::max<LONG>(rect.left, 0);
    const LONG top = std::max<LONG>(rect.top, 0);
    const LONG right = std::min<LONG>(rect.right, copy.bmWidth);
    const LONG bottom = std::min<LONG>(rect.bottom, copy.bmHeight);
    if (right > left && bottom > top)
        BitBlt(form->frameDc, left, top, right - left, bottom - top, form->captionCacheDc, left, top, SRCCOPY);
    // GDI+ may go on drawing into the same pixels.
    GdiFlush();
}

void DrawFormTitle(int formNumber, GdipGraphics& graphics, bool insideFramePaint,
                   const std::optional<std::string>& text)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form || !form->frameDc)
        return;
    RECT client = {};
    GetClientRect(form->hwnd, &client);
    const int b = g_frameBorder;
    const int x0 = b + 6;
    const int y0 = b + 1;
    // Room for the title, with the caption strip, a 10-pixel margin and both borders taken off. A
    // client width of 800, strip width of 100 and border of 4 leave 682.
    const int width = client.right - form->captionStrip.width - 10 - 2 * b;

    // Declared before the attach so it stays alive as long as the graphics that draw into it.
    GdipBitmap surface;  // outlives the graphics attached through it
    if (!insideFramePaint) {
        // Attach first, then restore, so the text drawn later lands on a band with the old title
        // already wiped.
        AttachGraphicsToDc(graphics, surface, form->frameDc);
        RestoreCaptionBackground(formNumber, RECT{x0, y0, x0 + width, y0 + kTitleHeight});
    }
    // Pending GDI+ drawing is flushed before GDI draws the icon, and GdiFlush follows so the icon
    // is down before GDI+ draws the text over the same pixels.
    graphics.Flush();
    if (g_appIcon)
        DrawIconEx(form->frameDc, x0, y0, g_appIcon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    GdiFlush();

    // An empty optional falls back to the window's own text; an empty string is drawn as given.
    const std::string title = text ? *text : GetWindowTextAsText(form->hwnd);
    // The text starts 20 pixels right of the band's left edge, clear of the 17-pixel icon.
    const RectF layout{static_cast<float>(x0 + 20), static_cast<float>(y0 + 2), static_cast<float>(width),
                       static_cast<float>(kTitleHeight)};
    const int style = form->titleBold ? 1 : 0;
    const float size = static_cast<float>(form->titleSize);
    // The title stands out from the caption behind it: white turns black over a near-white theme or a
    // light sky, its halo then light.
    const int titleWidth = std::min(width, MeasureTextWidth(title, form->titleFont, form->titleSize, style) + 4);
    // The ground is read from the caption copy, not the frame picture, so the old title's pixels
    // cannot sway the choice. With titleSize 12 the sampled rows run from y0 + 2 to y0 + 20.
    const TextGround behind = GroundOfArea(form->captionCacheDc, RECT{x0 + 20, y0 + 2, x0 + 20 + titleWidth,
                                                                        y0 + 4 + form->titleSize * 4 / 3});
    const COLORREF colour = ReadableTextColour(form->titleColour, behind);
    // The configured halo is kept when there is none or when the colour was not changed. Otherwise
    // a halo is derived to suit the substituted colour.
    const COLORREF glowColour = form->titleGlowColour == kNoGlow || colour == form->titleColour
                                    ? form->titleGlowColour
                                    : HaloColourFor(colour);
    if (form->titleGlowColour == kNoGlow) {
        GdipSolidBrush brush;
        brush.CreateSolidFill(MakeArgbColor(colour));
        GdipFont font;
        CreateSkinFont(font, form->titleFont, size, style);
        graphics.DrawString(title, font, brush, layout);
    } else if (form->titleGlowStyle != 0) {
        GlowTextStyle glow;
        glow.fontName = form->titleFont;
        glow.fontStyle = style;
        glow.fontSize = size;
        DrawTextGdiPlus(graphics, title, layout, colour, glowColour, glow);
    } else {
        SkinTextStyle ring;
        ring.fontName = form->titleFont;
        ring.fontStyle = style;
        ring.fontSize = size;
        DrawSkinText(graphics, title, layout, colour, glowColour, ring);
    }

    if (!insideFramePaint) {
        graphics.Flush();
        // The copy to the window starts at y = b, one row above y0, over kTitleHeight rows. Child
        // windows are excluded from the clip so the copy does not paint over them.
        HDC dc = ExcludeChildrenFromClip(form->hwnd);
        BitBlt(dc, x0, b, width, kTitleHeight, form->frameDc, x0, b, SRCCOPY);
        // The graphics are deleted while the window DC is still held, and only then is the DC
        // released.
        graphics.DeleteGraphics();
        ReleaseDC(form->hwnd, dc);
    }
}
