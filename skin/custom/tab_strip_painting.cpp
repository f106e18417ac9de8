/*
 * Draws the tab strip with GDI+ onto an off-screen device context and copies the result to the
 * window. PaintTabStrip replaces the strip's kept memoryDC with a fresh surface.
 * PaintTabStripSurface then draws on it back to front: fill, background by shape style, base line,
 * dividers, and each item through PaintTabStripItem. The result is published with BlitToControl
 * and copied to the paint or window DC, and dirty is cleared. BlitTabStripBuffer shows that kept
 * picture again without drawing, so it does nothing before a full paint has made memoryDC.
 * DrawTabStripItem redraws one item on a surface of its own size, first repainting the fill and
 * the background slice under it; in selection mode it also writes the result into the kept
 * picture.
 */
#include "skin/custom/tab_strip_painting.h"

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_image.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_pen.h"
#include "skin/controls/focus_mark.h"
#include "skin/controls/make_point.h"
#include "skin/controls/message_words.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_options.h"
#include "skin/custom/tab_strip_highlights.h"
#include "skin/custom/tab_strip_parts.h"

namespace {

constexpr int kUnitPixel = 2;
constexpr int kNoWrapWholeLines = 0x3000;
constexpr int kTrimEllipsis = 3;

// Each call makes its own one-pixel pen, which lives only for this draw.
void Line(GdipGraphics& g, uint32_t colour, float x1, float y1, float x2, float y2)
{
    GdipPen pen;
    pen.CreatePen(colour, 1);
    g.DrawLine(pen, x1, y1, x2, y2);
}

void FillRect(GdipGraphics& g, uint32_t colour, float x, float y, float w, float h)
{
    GdipSolidBrush brush;
    brush.CreateSolidFill(colour);
    g.FillRectangle(brush, x, y, w, h);
}

// A rectangle filled with a vertical gradient from `top` (at y0) to `bottom` (at y1).
void FillRectVertically(GdipGraphics& g, float x, float y, float w, float h, float y0, float y1, uint32_t top,
                        uint32_t bottom)
{
    // The gradient's span (y0 to y1) is given apart from the filled rectangle, so a caller can
    // fill past the gradient's end, as PaintGlossyBand does with a fillHeight taller than h.
    GdipLinearGradientBrush brush;
    brush.CreateLineBrush(MakePoint(x, y0), MakePoint(x, y1), top, bottom);
    g.FillRectangle(brush, x, y, w, h);
}

// colour2 over the area; black means no fill.
void FillStripColour(GdipGraphics& g, const TabStripRecord& strip, float w, float h)
{
    // Only a colour2 of exactly 0 skips the fill; 0x000001 still fills, as the tests check. The
    // colour is paired with alpha2 cast to a byte.
    if (strip.colour2 != 0)
        FillRect(g, MakeArgbColor(strip.colour2, static_cast<BYTE>(strip.alpha2)), 0, 0, w, h);
}

// The glossy band (shape style 4) from yb down over height h (the whole strip: its item height; one
// item: the item's height) and `fillHeight` pixels, with a dark and a light line along its top.
void PaintGlossyBand(GdipGraphics& g, float x0, float yb, float width, float h, float fillHeight, float lineEnd)
{
    // Two gradients over the same rectangle: first white 100 fading to black 10, then transparent
    // white rising to white 80 drawn on top of it, so the order matters.
    FillRectVertically(g, x0, yb, width, fillHeight, yb, yb + h, OverlayWhite(100), OverlayBlack(10));
    FillRectVertically(g, x0, yb, width, fillHeight, yb, yb + h, OverlayWhite(0), OverlayWhite(80));
    // The lines stop at lineEnd rather than at x0 + width, so the whole-strip band's lines reach
    // the client's right edge while its fill stops at the content width.
    Line(g, OverlayBlack(60), x0, yb, lineEnd, yb);
    Line(g, OverlayWhite(100), x0, yb + 1, lineEnd, yb + 1);
}

bool HasBaseLine(const TabStripRecord& strip)
{
    // Both attachedTabs and baseline must be set, and shape style 3 (rounded all round) never gets
    // a base line.
    return strip.attachedTabs && strip.baseline && strip.shapeStyle != 3;
}

void StrokeFrame(GdipGraphics& g, int shapeStyle, float x, float y, float w, float h, uint32_t colour)
{
    GdipPath path;
    // Style 3 gets a rectangle rounded at every corner. Any other style passed here (the
    // background passes 2) gets only the top corners rounded, with its coordinates truncated to
    // integers; the radius is 5 either way.
    if (shapeStyle == 3) {
        MakeRoundRectPath(path, x, y, w, h, 5);
    } else {
        path.CreatePath();
        AddTopRoundedRectPath(path, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
                              static_cast<int>(h), 5);
    }
    StrokePath(g, path, colour);
}

// The look an item gets from its state and the strip's highlight style; nothing when it is not lit.
void PaintHighlight(GdipGraphics& g, const TabStripRecord& strip, const TabStripItem& item, const RECT& box)
{
    const TabHighlightInputs in = HighlightInputsOf(strip);
    // In selection mode an item lights when hovered or selected; in push-button mode only when
    // hovered.
    const bool lit = strip.selectionMode ? item.hover || item.selected : item.hover;
    // A pressed push-button item with style 1 gets the Pressed look even when not hovered, since
    // this check runs before the lit test; other styles show nothing for pressing.
    if (!strip.selectionMode && item.pressed && strip.highlightStyle == 1) {
        DrawTabGradientHighlight(g, in, box, TabGradientLook::Pressed);
        return;
    }
    if (!lit)
        return;
    // Style 1 is the gradient look, 3 the solid one, and 4 the glass pair (selected or only lit).
    // Any other value, 2 included, gets the glow.
    switch (strip.highlightStyle) {
    case 1:
        DrawTabGradientHighlight(g, in, box,
                                 strip.selectionMode ? TabGradientLook::Selection : TabGradientLook::Hover);
        break;
    case 3:
        DrawTabStripItemPart1(g, in, box);
        break;
    case 4:
        if (item.selected)
            DrawTabStripItemPart2(g, in, box);
        else
            DrawTabStripItemPart3(g, in, box);
        break;
    default:
        DrawTabStripItemPart4(g, in, box);
        break;
    }
}

COLORREF CaptionColourOf(const TabStripRecord& strip, const TabStripItem& item)
{
    // Inverse captions use the complement of the global skin base colour's RGB bits and ignore
    // item.textColour: a base of 0x00FF00 gives 0xFF00FF.
    return strip.inverseCaptions ? ~g_skinBaseColour & 0xFFFFFF : item.textColour;
}

void DrawItemCaption(GdipGraphics& g, const TabStripRecord& strip, const TabStripItem& item, const RectF& layout,
                     int alignment)
{
    // A negative haloColour (the tests use -1) means no halo; inverse captions never get one
    // either.
    if (!strip.inverseCaptions && item.haloColour >= 0) {
        GlowTextStyle style;
        style.blurFactor = 4;
        style.fontName = item.fontName;
        style.fontStyle = item.fontStyle;
        style.fontSize = static_cast<float>(item.fontSize);
        style.alignment = alignment;
        style.lineAlignment = 1;
        style.wrap = false;
        style.ellipsis = true;
        DrawTextGdiPlus(g, item.caption, layout, item.textColour, static_cast<COLORREF>(item.haloColour), style);
        return;
    }
    // The plain path takes the caller's alignment: 1 for a caption filling the item, 0 for one
    // beside a picture.
    CaptionStyle style;
    style.face = item.fontName;
    style.size = static_cast<float>(item.fontSize);
    style.style = item.fontStyle;
    style.unit = kUnitPixel;
    style.colour = CaptionColourOf(strip, item);
    style.alignment = alignment;
    style.lineAlignment = 1;
    style.formatFlags = kNoWrapWholeLines;
    style.trimming = kTrimEllipsis;
    DrawCaption(g, item.caption, layout, style);
}

// The picture (decoded here, scaled into its square when taller than the item allows) and the caption.
void PaintItemContent(GdipGraphics& g, const TabStripRecord& strip, const TabStripItem& item, float x, float y,
                      float w, float h)
{
    // Without a picture the caption takes the whole item.
    if (item.image.empty()) {
        DrawItemCaption(g, strip, item, MakeRect(x, y, w, h), 1);
        return;
    }
    float iw = 0, ih = 0;
    {
        // The picture is decoded from the item's bytes on every paint and released at the end of
        // this block.
        GdipImage picture;
        picture.LoadImageFromStream(item.image);
        iw = static_cast<float>(picture.GetImageWidth());
        ih = static_cast<float>(picture.GetImageHeight());
        // A picture taller than h - 6 becomes a square of side h - 6, whatever its proportions.
        // For a 20 x 40 picture in a 30-high item, 40 > 24, so it is drawn 24 x 24. A picture that
        // fits keeps its own size.
        if (ih > h - 6) {
            iw = static_cast<float>(static_cast<int>(h - 6));
            ih = iw;
        }
        // With no caption the picture is centred across the item, e.g. (60 - 24) / 2 = 18; with
        // one it sits 3 pixels from the left.
        const float left = item.caption.empty() ? x + (w - iw) / 2 : x + 3;
        // The picture is centred vertically: (30 - 24) / 2 puts its top 3 pixels down.
        g.DrawImageRectRect(picture, left, y + (h - ih) / 2, iw, ih);
    }
    // The caption begins iw + 5 from the item's left. With a 24-wide picture it runs from x + 29
    // over w - 29 pixels, 2 pixels after the picture's right edge.
    if (!item.caption.empty())
        DrawItemCaption(g, strip, item, MakeRect(x + iw + 5, y, w - iw - 5, h), 0);
}

// Under one item on its own surface: the part of the strip's background that lies there.
void PaintBackgroundUnderItem(GdipGraphics& g, const TabStripRecord& strip, float w, float h)
{
    // Mirrors PaintTabStripBackground for an item-sized surface. Style 4 puts the band at the
    // surface's top, filled h + margin + 3 high, and style 1 adds nothing. Any other style gets
    // only the white-to-transparent gradient over the item, without the frame.
    if (strip.shapeStyle == 4)
        PaintGlossyBand(g, 0, 0, w, h, h + static_cast<float>(strip.margin) + 3, w);
    else if (strip.shapeStyle != 1)
        FillRectVertically(g, 0, 0, w, h, 0, h, OverlayWhite(120), OverlayWhite(0));
}

HDC NewSurfaceDc(HWND window, const RECT& area)
{
    // The fallback context takes its size from the area, so for one item it is the item's width
    // and height.
    HDC dc = CreateBackgroundDC(window, area);
    // A strip no skinned form owns draws over a plain context.
    return dc ? dc : CreateMemoryDC(area.right - area.left, area.bottom - area.top);
}

}  // namespace

void PaintTabStripBackground(GdipGraphics& g, const TabStripRecord& strip, int clientRight)
{
    // The background's height is the record's itemHeight and its width contentWidth, not the
    // client's size.
    const float x0 = static_cast<float>(strip.originX), y0 = static_cast<float>(strip.originY);
    const float width = static_cast<float>(strip.contentWidth), height = static_cast<float>(strip.itemHeight);
    if (strip.shapeStyle == 1)
        return;
    if (strip.shapeStyle == 4) {
        // The band starts margin pixels below originY. Its gradient spans itemHeight, its fill is
        // itemHeight + 2 high, and its lines run to clientRight.
        const float yb = y0 + static_cast<float>(strip.margin);
        PaintGlossyBand(g, x0, yb, width, height, height + 2, static_cast<float>(clientRight));
        return;
    }
    if (strip.shapeStyle == 2 || strip.shapeStyle == 3) {
        // A dark outer frame, then a light one inset by 1 on each side. For width 127 and height
        // 30, the outer is 125 x 29 at x0 and the inner 123 x 27 at x0 + 1.
        StrokeFrame(g, strip.shapeStyle, x0, y0, width - 2, height - 1, OverlayBlack(40));
        StrokeFrame(g, strip.shapeStyle, x0 + 1, y0 + 1, width - 4, height - 3, OverlayWhite(130));
    }
    // Every style other than 1 and 4 reaches the gloss, a rounded rectangle inset 2 across and 1
    // down, fading from white 120 to transparent over its height.
    GdipPath gloss;
    MakeRoundRectPath(gloss, x0 + 2, y0 + 1, width - 4, height - 4, 3);
    FillPathGradient(g, gloss,
                     LinearGradient{MakePoint(x0 + 2, y0 + 1), MakePoint(x0 + 2, y0 + 1 + height - 4), OverlayWhite(120),
                                    OverlayWhite(0)});
}

void PaintTabStripBaseLine(GdipGraphics& g, const TabStripRecord& strip, const RECT& client)
{
    if (!HasBaseLine(strip))
        return;
    const float bottom = static_cast<float>(client.bottom - 1);
    // With a selected item, the clip becomes the whole client XORed with a one-row hole under it.
    // The hole starts one pixel right of the item's left edge and is itemWidth - 3 wide. For item
    // 2 spanning 65..124 with itemWidth 60, the hole is 66..122, so 65, 123 and 124 stay drawn.
    if (const TabStripItem* selected = RecordAt(strip.items, FirstSelectedTab(strip))) {
        g.SetClipRect(0, 0, static_cast<float>(client.right), static_cast<float>(client.bottom), kCombineReplace);
        g.SetClipRect(static_cast<float>(selected->rect.left + 1), bottom, static_cast<float>(strip.itemWidth - 3), 1,
                      kCombineXor);
    }
    Line(g, OverlayBlack(50), 0, bottom, static_cast<float>(client.right), bottom);
    // The clip is reset so later drawing on the same graphics is not cut by the hole.
    g.ResetClip();
}

void PaintTabStripDividers(GdipGraphics& g, const TabStripRecord& strip)
{
    if (!strip.separators)
        return;
    const float top = static_cast<float>(strip.originY + strip.margin + 5);
    const float bottom = static_cast<float>(strip.originY + strip.margin + strip.itemHeight - 8);
    // Dividers start from item 2, so one item gets none and n items get n - 1 pairs. In the tests'
    // layout dx is 63 for the gap 62..64: dark on its middle pixel, light on its last.
    for (int i = 2; i <= RecordCount(strip.items); ++i) {
        const float dx = static_cast<float>(strip.originX + (i - 1) * strip.itemWidth + (i - 1) * kTabItemGap);
        Line(g, OverlayBlack(60), dx, top, dx, bottom);
        Line(g, OverlayWhite(100), dx + 1, top, dx + 1, bottom);
    }
}

void PaintTabStripItem(GdipGraphics& g, const TabStripRecord& strip, int number, float x, float y, bool alone)
{
    // A number outside the list yields no record, and nothing is drawn.
    const TabStripItem* item = RecordAt(strip.items, number);
    if (!item)
        return;
    const float w = static_cast<float>(item->rect.right - item->rect.left);
    const float h = static_cast<float>(item->rect.bottom - item->rect.top);
    // The box is built from (x, y) and the item's size, so the same item can be drawn at its place
    // in the strip or at 0,0 of its own surface.
    const RECT box = {static_cast<LONG>(x), static_cast<LONG>(y), static_cast<LONG>(x + w), static_cast<LONG>(y + h)};
    PaintHighlight(g, strip, *item, box);
    // The item's piece of the base line, in both modes, so a redraw leaves the line whole.
    if (alone && HasBaseLine(strip)) {
        const float row = y + h - 1;
        // A selected item keeps only its first pixel and last two, the same pixels the full base
        // line leaves around its hole: for w 60, pixels 0, 58 and 59. An unselected item draws the
        // whole row.
        if (item->selected) {
            Line(g, OverlayBlack(50), x, row, x + 1, row);
            Line(g, OverlayBlack(50), x + w - 2, row, x + w, row);
        } else {
            Line(g, OverlayBlack(50), x, row, x + w, row);
        }
    }
    PaintItemContent(g, strip, *item, x, y, w, h);
    // The focus mark goes only on the selected item, only when the strip has a window that holds
    // the focus. It is drawn inset one pixel, in the caption's colour.
    if (item->selected && strip.hwnd && GetFocus() == strip.hwnd)
        DrawFocusMark(g, x + 1, y + 1, w - 2, h - 2, CaptionColourOf(strip, *item));
}

void PaintTabStripSurface(GdipGraphics& g, const TabStripRecord& strip, const RECT& client)
{
    // Back to front: each later step paints over the earlier ones.
    FillStripColour(g, strip, static_cast<float>(client.right), static_cast<float>(client.bottom));
    PaintTabStripBackground(g, strip, client.right);
    PaintTabStripBaseLine(g, strip, client);
    PaintTabStripDividers(g, strip);
    for (int i = 1; i <= RecordCount(strip.items); ++i) {
        // Items are numbered from 1, as RecordAt takes them, so the loop runs 1..count.
        const RECT& r = RecordAt(strip.items, i)->rect;
        PaintTabStripItem(g, strip, i, static_cast<float>(r.left), static_cast<float>(r.top), false);
    }
}

void PaintTabStrip(HWND window, HDC paintDc)
{
    TabStripRecord* strip = FindTabStrip(window);
    if (!strip)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    // The previous kept picture is released before a new one replaces it. If none can be made, the
    // function returns with dirty still set.
    ReleaseMemoryDC(strip->memoryDC);
    strip->memoryDC = NewSurfaceDc(window, client);
    if (!strip->memoryDC)
        return;
    {
        GdipBitmap pixels;  // outlives the graphics drawing into it
        GdipGraphics surface;
        AttachOpaqueGraphics(surface, pixels, strip->memoryDC);
        PaintTabStripSurface(surface, *strip, client);
    }
    BlitToControl(window, strip->memoryDC);
    // Without a paint DC the window's own DC is borrowed for the copy and released right after.
    HDC target = paintDc ? paintDc : GetDC(window);
    BitBlt(target, 0, 0, client.right, client.bottom, strip->memoryDC, 0, 0, SRCCOPY);
    if (!paintDc)
        ReleaseDC(window, target);
    // dirty is cleared only after a completed paint and copy.
    strip->dirty = false;
}

void BlitTabStripBuffer(HWND window)
{
    const TabStripRecord* strip = FindTabStrip(window);
    // Before the first full paint there is no kept picture, and nothing happens.
    if (!strip || !strip->memoryDC)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    BitBlt(dc, 0, 0, client.right, client.bottom, strip->memoryDC, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    BlitToControl(window, strip->memoryDC);
}

void DrawTabStripItem(HWND window, int number)
{
    const TabStripRecord* strip = FindTabStrip(window);
    // A missing strip and an out-of-range number both end here.
    const TabStripItem* item = strip ? RecordAt(strip->items, number) : nullptr;
    if (!item)
        return;
    const RECT& place = item->rect;
    const int w = place.right - place.left;
    const int h = place.bottom - place.top;
    // The surface is sized to the item. The item is drawn at 0,0 with alone set, so it carries its
    // piece of the base line.
    HDC surfaceDc = NewSurfaceDc(window, place);
    if (!surfaceDc)
        return;
    {
        GdipBitmap pixels;  // outlives the graphics drawing into it
        GdipGraphics surface;
        AttachOpaqueGraphics(surface, pixels, surfaceDc);
        FillStripColour(surface, *strip, static_cast<float>(w), static_cast<float>(h));
        PaintBackgroundUnderItem(surface, *strip, static_cast<float>(w), static_cast<float>(h));
        PaintTabStripItem(surface, *strip, number, 0, 0, true);
    }
    // Only a selection strip's kept picture takes the redraw; a push-button strip's kept picture
    // keeps what the last full paint drew.
    if (strip->selectionMode && strip->memoryDC)
        BitBlt(strip->memoryDC, place.left, place.top, w, h, surfaceDc, 0, 0, SRCCOPY);
    HDC dc = GetDC(window);
    BitBlt(dc, place.left, place.top, w, h, surfaceDc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    // The item surface is released on every call, unlike memoryDC, which the record keeps.
    ReleaseMemoryDC(surfaceDc);
}
