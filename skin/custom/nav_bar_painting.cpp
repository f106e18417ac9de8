/*
 * Paints the navigation bar with the GDI+ wrappers. PaintNavBar rebuilds the kept memory picture
 * in full, laying down the back colour, then the separators, then each item through PaintNavItem,
 * and copies it to the window. DrawNavItem repaints one item, either onto a surface the caller
 * gives or in place in that kept picture. PaintNavItem stacks, in order, the split divider, the
 * pressed/checked or hover overlay, the picture and caption, the drop arrow and the focus mark,
 * all placed from bar.itemRects by the 1-based item number. The overlays are white and black at
 * set alphas, so their result depends on the pixels already underneath.
 */
#include "skin/custom/nav_bar_painting.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_path_gradient.h"
#include "gdiplus/gdip_pen.h"
#include "gdiplus/gdip_string_format.h"
#include "skin/controls/canvas_backgrounds.h"
#include "skin/controls/focus_mark.h"
#include "skin/controls/make_point.h"
#include "skin/controls/paint_helpers.h"
#include "skin/core/caption_button_pictures.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_colours.h"
#include "skin/core/skin_options.h"
#include "skin/core/text_colours.h"
#include "skin/custom/custom_control_frame.h"
#include "skin/custom/nav_bar_images.h"
#include "skin/custom/nav_bar_parts.h"

namespace {

// Caption colour of every disabled item, whatever the bar's text settings; disabled captions also
// skip the readability check in DrawItemCaption.
constexpr COLORREF kDisabledCaption = 0x606060;
constexpr int kSmoothingAntiAlias = 4;
// Unit of the plain caption style, so bar.fontSize counts pixels there, as it does in
// PaintContent's layout arithmetic.
constexpr int kUnitPixel = 2;
// Size of the drop-arrow bitmap; DrawDropArrow centres its 5 rows vertically in the item.
constexpr int kArrowWidth = 7;
constexpr int kArrowHeight = 5;
constexpr int kCaptionGap = 3;  // between the picture and a caption under it

// The alpha is cut to a byte, so callers keep it within 0..255, the range of overlayAlpha.
uint32_t White(int alpha)
{
    return MakeArgbColor(kWhite, static_cast<BYTE>(alpha));
}

uint32_t Black(int alpha)
{
    return MakeArgbColor(kBlack, static_cast<BYTE>(alpha));
}

// The item's rectangle cut to whole pixels.
struct ItemBox {
    int x, y, w, h;
};

// Truncates rather than rounds: a RectF at (10.7, 3.2) with width 84.6 gives x 10, y 3, w 84.
// DrawDropArrow still uses the exact rect for the arrow's y.
ItemBox BoxOf(const RectF& r)
{
    return ItemBox{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                   static_cast<int>(r.height)};
}

// The gradient runs along the vertical line at x, with topColour at `top` and bottomColour at
// `bottom`; x only places that line, so the colour varies with height alone.
void FillVertically(GdipGraphics& g, const GdipPath& path, float x, float top, float bottom, uint32_t topColour,
                    uint32_t bottomColour)
{
    FillPathGradient(g, path, LinearGradient{MakePoint(x, top), MakePoint(x, bottom), topColour, bottomColour});
}

void OutlineRound(GdipGraphics& g, uint32_t colour, float x, float y, float w, float h, int corner)
{
    GdipPath path;
    MakeRoundRectPath(path, x, y, w, h, corner);
    StrokePath(g, path, colour);
}

// A soft ring between the outline and the shadow box 3 pixels below it, darkest at `centre`.
void ShadowRing(GdipGraphics& g, const ItemBox& b, uint32_t centre, const RectF* keepInside)
{
    const float x = static_cast<float>(b.x), y = static_cast<float>(b.y);
    const float w = static_cast<float>(b.w), h = static_cast<float>(b.h);
    // The shadow box is h + 2 tall against the outline's h - 1, so it reaches 3 pixels past the
    // outline's bottom, with rounder corners (8 against 5).
    GdipPath shadow;
    MakeRoundRectPath(shadow, x, y, w - 1, h + 2, 8);
    GdipPath outline;
    MakeRoundRectPath(outline, x, y, w - 1, h - 1, 5);
    // Replace then Xor leaves the clip on the pixels inside exactly one of the two paths: the ring
    // between outline and shadow box. Filling the whole shadow path therefore paints only that
    // ring.
    g.SetClipPath(shadow, kCombineReplace);
    g.SetClipPath(outline, kCombineXor);
    FillPathRadial(g, shadow, centre, White(0), 0.8f);
    // ResetClip drops any clip the caller set, so keepInside is applied again afterwards. Without
    // it, DrawNavItem's own pass would draw the later steps outside its area; a caller passing no
    // keepInside is left with no clip at all.
    g.ResetClip();
    if (keepInside)
        g.SetClipRect(keepInside->x, keepInside->y, keepInside->width, keepInside->height, kCombineReplace);
}

void DrawDivider(GdipGraphics& g, const ItemBox& b, int splitOffset)
{
    // The divider spans the middle 80% of the item's height: h = 75 gives 7.5 to 67.5 below the
    // item's top.
    const float top = b.y + 0.1f * b.h;
    const float bottom = b.y + 0.9f * b.h;
    // Two 1-pixel columns: black at splitOffset and white one pixel to its right, each fading from
    // alpha 100 at the top to 10 at the bottom.
    for (int side = 0; side < 2; ++side) {
        const float d = static_cast<float>(b.x + splitOffset + side);
        const COLORREF colour = side == 0 ? kBlack : kWhite;
        GdipLinearGradientBrush brush;
        brush.CreateLineBrush(MakePoint(d, top), MakePoint(d, bottom), MakeArgbColor(colour, 100),
                              MakeArgbColor(colour, 10));
        GdipPen pen;
        pen.CreatePenFromBrush(brush, 1);
        g.DrawLine(pen, d, top, d, bottom);
    }
}

// The hover layer at alpha a: gloss, shadow ring and both outlines; invisible at a = 0.
void PaintHoverLayer(GdipGraphics& g, const ItemBox& b, int layout, int a, const RectF* keepInside)
{
    const float x = static_cast<float>(b.x), y = static_cast<float>(b.y);
    const float w = static_cast<float>(b.w), h = static_cast<float>(b.h);
    // Layout 1 gets one full-height gradient. Every other layout gets a gloss over the top half
    // plus a radial glow rising from the bottom edge.
    if (layout == 1) {
        // Stays on the surface for the items drawn after this one.
        g.SetSmoothingMode(kSmoothingAntiAlias);
        GdipPath inner;
        MakeRoundRectPath(inner, x + 1, y + 1, w - 3, h - 3, 5);
        // The bottom alpha is a tenth of the top: a = 160 gives 16.
        FillVertically(g, inner, x + 1, y + 1, y + h - 2, White(a), White(a / 10));
    } else {
        GdipPath gloss;
        gloss.CreatePath();
        // The gloss covers the top half by integer division: h = 75 gives (73) / 2 = 36 pixels.
        AddTopRoundedRectPath(gloss, b.x + 1, b.y + 1, b.w - 3, (b.h - 2) / 2, 5);
        FillVertically(g, gloss, x + 1, y + 1, y + 1 + h / 2, White(a), White(a / 20));
        GdipPath glow;
        glow.CreatePath();
        // Upper half of an ellipse whose box starts at 0.65 h and is 0.65 h tall. For h = 75 it
        // spans about 48.8 to 73.1 below the top, brightest at the bottom centre and fading to
        // clear at its edge.
        glow.AddPathArc(x + 1, y + 0.65f * h, w - 3, 0.65f * h, 180, 180);
        GdipPathGradientBrush brush;
        brush.CreatePathGradientFromPath(glow);
        brush.SetPathGradientCenterPoint(MakePoint(x + w / 2, y + h));
        brush.SetPathGradientCenterColor(White(a));
        brush.SetPathGradientSurroundColorsWithCount(std::vector<uint32_t>{White(0)});
        g.FillPath(brush, glow);
    }
    // Every fill and stroke in this function uses alpha a or a fraction of it, which is why a = 0
    // adds nothing visible.
    ShadowRing(g, b, Black(a), keepInside);
    OutlineRound(g, Black(a), x, y, w - 1, h - 1, 5);
    OutlineRound(g, White(a), x + 1, y + 1, w - 3, h - 3, 5);
}

// Pressed and checked share the outlines. `pressed` picks the fill: a sunken gradient that darkens
// toward clear at the top, or a raised light one. The ring is drawn only when `horizontal` is
// true.
void PaintPressedOrChecked(GdipGraphics& g, const ItemBox& b, bool pressed, bool horizontal, const RectF* keepInside)
{
    const float x = static_cast<float>(b.x), y = static_cast<float>(b.y);
    const float w = static_cast<float>(b.w), h = static_cast<float>(b.h);
    OutlineRound(g, Black(120), x, y, w - 1, h - 1, 5);
    if (horizontal)
        ShadowRing(g, b, Black(250), keepInside);
    OutlineRound(g, White(150), x + 1, y + 1, w - 3, h - 3, 5);
    GdipPath fill;
    fill.CreatePath();
    if (pressed) {
        AddTopRoundedRectPath(fill, b.x + 1, b.y + 1, b.w - 3, b.h - 2, 5);
        FillVertically(g, fill, x + 1, y + 1, y + h - 1, White(0), White(100));
    } else {
        // The checked fill is h tall from y + 1, so it runs past the outline's bottom; DrawNavItem
        // restores 3 rows below the item, which covers that.
        AddRoundRectPath(fill, x + 1, y + 1, w - 3, h, 5);
        FillVertically(g, fill, x + 1, y + 1, y + h + 2, White(100), White(10));
    }
}

// Icon files are told by their first bytes (00 00 01 00) or by the icon format: Wine's GDI+ reports
// an icon file's raw format as BMP.
bool HasIconHeader(const std::string& path)
{
    // A file that cannot be opened gives false here, and DrawItemPicture goes on to load the path
    // through GDI+.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    unsigned char head[4] = {};
    DWORD read = 0;
    // A file shorter than 4 bytes counts as no icon.
    const bool ok = ReadFile(file, head, sizeof(head), &read, nullptr) && read == sizeof(head);
    CloseHandle(file);
    return ok && head[0] == 0 && head[1] == 0 && head[2] == 1 && head[3] == 0;
}

void DrawIconFile(GdipGraphics& g, HDC surfaceDc, const NavBarItem& item, float left, float top, float side)
{
    // An icon that fails to load leaves the square empty.
    HICON icon = LoadIconFromFile(item.imagePath);
    if (!icon)
        return;
    if (!item.disabled) {
        // Straight into the surface's context, with the icon's own mask or alpha.
        HDC dc = surfaceDc ? surfaceDc : g.GetDC();
        if (dc) {
            DrawIconEx(dc, static_cast<int>(left), static_cast<int>(top), icon, static_cast<int>(side),
                       static_cast<int>(side), 0, nullptr, DI_NORMAL);
            GdiFlush();
        }
        if (dc && !surfaceDc)
            g.ReleaseDC(dc);
    } else {
        // A disabled icon is converted by ConvertIconToPng and drawn through GDI+ like any
        // picture; a failed conversion draws nothing.
        GdipBitmap grey;
        if (grey.CreateBitmapFromStream(ConvertIconToPng(icon, true)))
            g.DrawImageRectRect(grey, left, top, side, side);
    }
    // The icon is destroyed in both branches, including the one with no DC.
    DestroyIcon(icon);
}

// The item's picture scaled into side x side; a picture that cannot be read leaves the square empty.
void DrawItemPicture(GdipGraphics& g, HDC surfaceDc, const NavBarItem& item, float left, float top, float side)
{
    // A non-empty imagePath wins over the item's embedded bytes. The header check comes first,
    // then a GDI+ load, then the raw-format check for icons that GDI+ opened anyway.
    GdipBitmap picture;
    if (!item.imagePath.empty()) {
        if (HasIconHeader(item.imagePath)) {
            DrawIconFile(g, surfaceDc, item, left, top, side);
            return;
        }
        if (!picture.CreateBitmapFromFile(item.imagePath))
            return;
        if (picture.GetImageRawFormat() == kImageFormatIcon) {
            // Releases the GDI+ bitmap before the icon is read again from the same file.
            picture.DisposeBitmap();
            DrawIconFile(g, surfaceDc, item, left, top, side);
            return;
        }
        if (item.disabled)
            MakeDerivedItemImage(picture);
    } else if (!item.disabled) {
        // Decoded once and kept: every hover-fade step draws the picture again.
        if (std::shared_ptr<const DecodedPicture> decoded = DecodeSmallPicture(item.image))
            DrawDecodedPicture(g, *decoded, left, top, side, side);
        return;
    } else {
        if (!picture.CreateBitmapFromStream(item.image))
            return;
        // The same pixels MakeDerivedItemImagePng gives, without encoding and decoding them again.
        MakeDerivedItemImage(picture);
    }
    // Stretched to side × side whatever the picture's own aspect.
    g.DrawImageRectRect(picture, left, top, side, side);
}

// The colour of an enabled item's caption as the bar is set up.
COLORREF CaptionColourOf(const NavBarRecord& bar)
{
    if (bar.haloText || bar.fontSet)
        return bar.textColour;
    // With inverseCaptions the complement of the skin base colour is used: a base of 0x202020
    // gives 0xDFDFDF. The mask drops the top byte that ~ sets, keeping a plain RGB value.
    return bar.inverseCaptions ? ~g_skinBaseColour & 0xFFFFFF : bar.captionColour;
}

// The caption in its box; an enabled item's caption stands out from what it lies on there (the
// background and the item's look). Returns the colour it took.
COLORREF DrawItemCaption(GdipGraphics& g, HDC surfaceDc, const NavBarRecord& bar, const NavBarItem& item,
                         const RectF& box, const RECT& ground, int alignment, int lineAlignment)
{
    COLORREF textColour = item.disabled ? kDisabledCaption : CaptionColourOf(bar);
    COLORREF haloColour = item.disabled ? kWhite : bar.haloColour;
    if (!item.disabled && surfaceDc) {
        // Flushes pending GDI+ drawing (overlays, picture) into the DC before GroundOfArea reads
        // its pixels; without this, the colour would be judged against stale pixels.
        g.Flush();
        const COLORREF readable = ReadableTextColour(textColour, GroundOfArea(surfaceDc, ground));
        // The halo is rechecked only when the text colour had to change, so it is derived from the
        // new colour.
        if (readable != textColour)
            haloColour = HaloColourFor(readable);
        textColour = readable;
    }
    const float size = static_cast<float>(bar.fontSize);
    // Three text paths in turn: haloText, fontSet, then plain. The haloText path ignores the
    // alignment arguments and always uses alignment 1.
    if (bar.haloText) {
        SkinTextStyle style;
        style.glowOffset = 1;
        style.fontName = bar.fontName;
        style.fontSize = size;
        style.alignment = 1;
        DrawSkinText(g, item.caption, box, textColour, haloColour, style);
        return textColour;
    }
    if (bar.fontSet) {
        GlowTextStyle style;
        style.blurFactor = 4;
        style.fontName = bar.fontName;
        style.fontSize = size;
        style.alignment = alignment;
        style.lineAlignment = lineAlignment;
        DrawTextGdiPlus(g, item.caption, box, textColour, haloColour, style);
        return textColour;
    }
    // The plain path draws no halo; haloColour goes unused here.
    CaptionStyle style;
    style.face = bar.fontName;
    style.size = size;
    style.unit = kUnitPixel;
    style.colour = textColour;
    style.alignment = alignment;
    style.lineAlignment = lineAlignment;
    DrawCaption(g, item.caption, box, style);
    return textColour;
}

// Picture and caption by the caption and the layout. Returns the caption's colour.
COLORREF PaintContent(GdipGraphics& g, HDC surfaceDc, const NavBarRecord& bar, const NavBarItem& item,
                      const ItemBox& b)
{
    const float x = static_cast<float>(b.x), y = static_cast<float>(b.y);
    const float w = static_cast<float>(b.w), h = static_cast<float>(b.h);
    const float drop = static_cast<float>(item.dropWidth);
    // Right edge of the part before the drop part, which bounds each caption's ground strip.
    const int right = b.x + b.w - item.dropWidth;
    if (item.caption.empty()) {
        // Without a caption the picture takes 70% of the width left of the drop part and is
        // centred both ways: w 85 and drop 13 give side 50.4, placed 10.8 from the left.
        const float side = 0.7f * (w - drop);
        DrawItemPicture(g, surfaceDc, item, x + (w - drop - side) / 2, y + (h - side) / 2, side);
    } else if (item.layout == 0) {
        // Layout 0 puts the picture on top and the caption under it. With h 75, fontSize 12 and no
        // drop, side = min(50.4, 81) = 50.4 and top = y + floor(3.75) = y + 3; the caption then
        // starts at y + 56.4.
        const float side = std::min(0.8f * (h - bar.fontSize), w - drop - 4);
        const float top = y + std::floor(0.05f * h);
        DrawItemPicture(g, surfaceDc, item, x + (w - drop - side) / 2, top, side);
        const float captionTop = top + side + kCaptionGap;
        // The ground strip is the caption's first line, cut at the item's bottom; it is the area
        // whose pixels decide a readable colour.
        const RECT ground = {b.x, static_cast<LONG>(captionTop), right,
                             static_cast<LONG>(std::min(captionTop + bar.fontSize + 2, y + h))};
        return DrawItemCaption(g, surfaceDc, bar, item, MakeRect(x, captionTop, w - drop, h - side), ground, 1, 0);
    } else if (item.layout == 1) {
        // Layout 1 puts a picture 80% of the height at the left, vertically centred, and the
        // caption to its right, left-aligned and vertically centred.
        const float side = 0.8f * h;
        DrawItemPicture(g, surfaceDc, item, x + 3, y + (h - side) / 2, side);
        const RECT ground = {static_cast<LONG>(x + side + 2), b.y + 2, right, b.y + b.h};
        return DrawItemCaption(g, surfaceDc, bar, item, MakeRect(x + side + 2, y + 2, w - drop - side - 7, h - 2), ground,
                               0, 1);
    }
    // Any other layout with a caption draws nothing here, but still returns the configured colour
    // for the focus mark.
    return CaptionColourOf(bar);
}

// The drop-down arrow: a dark grey triangle pointing down, 7 wide at its top row, 1 at its fourth;
// the fifth row is empty.
bool MakeDropArrow(GdipBitmap& arrow)
{
    // If the bitmap cannot be made, no arrow is drawn.
    if (!arrow.CreateBitmapFromScan0Default(kArrowWidth, kArrowHeight))
        return false;
    constexpr uint32_t kArrowColour = 0xFF3C3C3C;
    // Row r covers columns r to 6 - r, giving 7, 5, 3 and 1 pixels; the tip is column 3 of row 3.
    for (int row = 0; row < 4; ++row)
        for (int x = row; x < kArrowWidth - row; ++x)
            arrow.BitmapSetPixel(x, row, kArrowColour);
    return true;
}

void DrawDropArrow(GdipGraphics& g, const ItemBox& b, const RectF& exact, int splitOffset)
{
    GdipBitmap arrow;
    // x comes from the whole-pixel box plus splitOffset + 2. y centres the 5 rows on the exact
    // rect: h 75 gives 35 below its top.
    if (MakeDropArrow(arrow))
        g.DrawImageRectRect(arrow, static_cast<float>(b.x + splitOffset + 2), exact.y + (b.h - kArrowHeight) / 2.0f,
                            kArrowWidth, kArrowHeight);
}

// The bar's own fill colour over the area; a back colour of 0 means none.
void FillBackColour(GdipGraphics& g, const NavBarRecord& bar, const RectF& area)
{
    if (bar.backColour == 0)
        return;
    GdipSolidBrush fill;
    // backAlpha is cut to a byte like every alpha here.
    fill.CreateSolidFill(MakeArgbColor(bar.backColour, static_cast<BYTE>(bar.backAlpha)));
    g.FillRectangle(fill, area.x, area.y, area.width, area.height);
}

}  // namespace

void PaintNavBarBackground(const NavBarRecord& bar, GdipGraphics& surface)
{
    GdipPen dark;
    dark.CreatePen(Black(60), 1);
    GdipPen light;
    light.CreatePen(White(150), 1);
    const float from = 4;
    for (int n : bar.separators) {
        if (!RecordAt(bar.items, n))
            continue;
        // Assumes itemRects holds one entry per record; the RecordAt check before it keeps n
        // within the records.
        const RectF& r = bar.itemRects[static_cast<size_t>(n) - 1];
        if (bar.vertical == 0) {
            const float p = static_cast<float>(static_cast<int>(r.x + r.width + 3));
            // For a horizontal bar the line runs from y 4 to itemHeight - 4: height 75 gives 4 to
            // 71.
            const float to = static_cast<float>(bar.itemHeight - 4);
            surface.DrawLine(dark, p, from, p, to);
            surface.DrawLine(light, p + 1, from, p + 1, to);
        } else {
            const float p = static_cast<float>(static_cast<int>(r.y + r.height + 3));
            const float to = static_cast<float>(bar.itemWidth - 4);
            surface.DrawLine(dark, from, p, to, p);
            surface.DrawLine(light, from, p + 1, to, p + 1);
        }
    }
}

void PaintNavItem(GdipGraphics& surface, const NavBarRecord& bar, int item, const NavItemLook& look,
                  const RectF* keepInside, HDC surfaceDc)
{
    // A null record covers numbers outside 1..count.
    const NavBarItem* record = RecordAt(bar.items, item);
    if (!record || record->hidden)
        return;
    const RectF& exact = bar.itemRects[static_cast<size_t>(item) - 1];
    const ItemBox b = BoxOf(exact);
    // The divider appears only for an item with a drop part that is hot, pressed or checked and
    // not disabled.
    if (record->dropWidth > 0 && (look.hot || look.pressed || record->checked) && !record->disabled)
        DrawDivider(surface, b, record->splitOffset);
    // Disabled items get no overlay whatever the look. Checked or pressed wins over hover, and
    // overlayAlpha is then ignored.
    if (!record->disabled) {
        if (record->checked || look.pressed)
            PaintPressedOrChecked(surface, b, look.pressed, bar.vertical == 0, keepInside);
        else
            PaintHoverLayer(surface, b, record->layout, look.overlayAlpha, keepInside);
    }
    // Content is drawn after the overlays so it sits on top of them. Its caption colour is reused
    // for the focus mark, so the two match.
    const COLORREF ink = PaintContent(surface, surfaceDc, bar, *record, b);
    // The arrow is drawn in every state, disabled included.
    if (record->dropWidth > 0)
        DrawDropArrow(surface, b, exact, record->splitOffset);
    // The focus mark needs both: this item is the bar's focusItem, and the bar's window has
    // keyboard focus.
    if (item == bar.focusItem && bar.hwnd && GetFocus() == bar.hwnd)
        DrawFocusMark(surface, static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                      static_cast<float>(b.h), ink);
}

void PaintNavBar(HWND window, HDC paintDc)
{
    NavBarRecord* bar = FindNavBar(window);
    if (!bar)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // If the picture cannot be renewed, nothing is drawn and dirty stays set.
    if (!RenewKeptPicture(window, bar->memoryDC))
        return;
    // Order: back colour, then separators, then items 1..count in the default look; each item's
    // checked state comes from its record. memoryDC is passed as surfaceDc so icons go into it
    // through GDI. No keepInside is given, as no clip is set.
    DrawOnKeptPicture(bar->memoryDC, [&](GdipGraphics& surface) {
        FillBackColour(surface, *bar, MakeRect(0, 0, static_cast<float>(width), static_cast<float>(height)));
        PaintNavBarBackground(*bar, surface);
        for (int i = 1; i <= RecordCount(bar->items); ++i)
            PaintNavItem(surface, *bar, i, NavItemLook(), nullptr, bar->memoryDC);
    });
    BlitToControl(window, bar->memoryDC);
    CopyPictureToWindow(window, bar->memoryDC, client, paintDc);
    // dirty is cleared only after a completed repaint.
    bar->dirty = false;
}

void DrawNavItem(HWND window, int item, GdipGraphics* surface, const NavItemLook& look, HDC target)
{
    const NavBarRecord* bar = FindNavBar(window);
    // Null for an unknown window or an item number outside the records.
    const NavBarItem* record = bar ? RecordAt(bar->items, item) : nullptr;
    if (!record || record->hidden)
        return;
    if (surface) {
        // On a caller's surface no surfaceDc is given, so icons borrow the surface's DC and
        // captions skip the readability check.
        PaintNavItem(*surface, *bar, item, look);
        return;
    }
    if (!bar->memoryDC)
        return;
    const ItemBox b = BoxOf(bar->itemRects[static_cast<size_t>(item) - 1]);
    // The area includes 3 rows below the item, where the shadow ring reaches.
    const RECT restore = {b.x, b.y, b.x + b.w, b.y + b.h + 3};
    // The background is restored first so semi-transparent overlays do not build up over earlier
    // passes; without it, each hover-fade step would stack on the last.
    PaintBackgroundInSkinCanvas(window, bar->memoryDC, restore);
    DrawOnKeptPicture(bar->memoryDC, [&](GdipGraphics& own) {
        const RectF area = MakeRect(static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                                    static_cast<float>(b.h + 3));
        FillBackColour(own, *bar, area);
        // The clip starts on the item's rect alone. ShadowRing replaces it for the ring, then
        // leaves `area`, 3 rows taller, for everything drawn afterwards.
        own.SetClipRect(static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                        static_cast<float>(b.h), kCombineReplace);
        PaintNavItem(own, *bar, item, look, &area, bar->memoryDC);
    });
    // Only the restored rect is copied, so nothing else on the window changes.
    CopyPictureToWindow(window, bar->memoryDC, restore, target);
}

void RedrawNavItem(HWND window, int item, bool hot)
{
    // overlayAlpha stays 0, so the hover layer is invisible; `hot` only decides the divider of an
    // item with a drop part.
    NavItemLook look;
    look.hot = hot;
    DrawNavItem(window, item, nullptr, look);
}
