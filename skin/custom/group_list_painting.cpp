// The group list's layout, full paint, row and entry painters and the copy of its kept picture.
#include <cmath>
#include <string>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_string_format.h"
#include "skin/controls/arrow_pictures.h"
#include "skin/controls/canvas_backgrounds.h"
#include "skin/controls/focus_mark.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/font_families.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_options.h"
#include "skin/core/text_colours.h"
#include "skin/custom/group_list_painting.h"
#include "skin/custom/group_list_parts.h"

namespace {

// These ints carry GDI+ enum values through the wrapper: pixel units, centre and far alignment,
// and trimming with an ellipsis.
constexpr int kUnitPixel = 2;
constexpr int kAlignCentre = 1;
constexpr int kAlignFar = 2;
constexpr int kTrimEllipsis = 3;
// The height of a row caption's text box; the caption's top is worked out from rowHeight and
// fontSize.
constexpr int kCaptionBoxHeight = 30;
// The width kept free at an entry's right for its tag, both for the tag's own box and out of the
// caption's box.
constexpr int kTagWidth = 60;
// The note line's offset below an entry's top, under the caption that starts at top + 2.
constexpr int kNoteTop = 22;
constexpr char kNoteFont[] = "宋体";
constexpr float kNoteFontSize = 12;

// Turns edges into origin and size, e.g. {3, 29, 197, 55} becomes x 3, y 29, width 194, height 26.
RectF ToRectF(const RECT& r)
{
    return MakeRect(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right - r.left),
                    static_cast<float>(r.bottom - r.top));
}

// A plain caption in its own colour while that stands out from what lies behind the list, else
// moved towards black or white until it does.
COLORREF CaptionColour(const GroupListRecord& list, COLORREF own)
{
    // The complement is masked to 24 bits so no high byte leaks into the COLORREF, e.g. a base of
    // 0x202020 gives 0xDFDFDF. Otherwise it reads list.backdrop, which PaintGroupList sets before
    // any item draws, so single-item redraws use the backdrop of the last full paint.
    return list.inverseCaptions ? (~g_skinBaseColour & 0xFFFFFF) : ReadableTextColour(own, list.backdrop);
}

// What lies behind the items: the picture's background under the list's own fill.
TextGround BackdropOf(const GroupListRecord& list, HDC picture)
{
    // With backColour negative there is no fill, and the picture's own range is the answer.
    // Otherwise both ends of the range are blended with the fill, so the result stays a darkest
    // and a lightest.
    const TextGround below = GroundOf(picture);
    if (list.backColour < 0)
        return below;
    const COLORREF fill = static_cast<COLORREF>(list.backColour);
    const int a = list.backAlpha;
    auto mix = [a, fill](COLORREF under) {
        // A per-channel weighted average over 255, e.g. alpha 200, under 0 and fill 255 give 255 *
        // 200 / 255 = 200.
        auto channel = [a](int u, int over) { return (over * a + u * (255 - a)) / 255; };
        return RGB(channel(GetRValue(under), GetRValue(fill)), channel(GetGValue(under), GetGValue(fill)),
                   channel(GetBValue(under), GetBValue(fill)));
    };
    return TextGround{mix(below.darkest), mix(below.lightest)};
}

// The full paint uses this on the whole client, and a single-item redraw uses it on the item's
// clip, so an item redrawn alone gets the same layers as in a full paint.
void FillBackColour(GdipGraphics& g, const GroupListRecord& list, const RectF& area)
{
    if (list.backColour < 0)
        return;
    GdipSolidBrush fill;
    fill.CreateSolidFill(MakeArgbColor(static_cast<COLORREF>(list.backColour), static_cast<BYTE>(list.backAlpha)));
    g.FillRectangle(fill, area.x, area.y, area.width, area.height);
}

void PaintHighlight(GdipGraphics& g, const RECT& r, bool selected, bool hover)
{
    // A plain item draws nothing here, which leaves whatever background the caller laid down.
    if (!selected && !hover)
        return;
    const float x = static_cast<float>(r.left), y = static_cast<float>(r.top);
    const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
    GdipPath path;
    MakeRoundRectPath(path, x, y, w - 1, h - 1, 5);
    // Selection wins over hover: alpha 100 when selected and 60 when only hovered. The outline is
    // then stroked one pixel smaller than the fill, in black at alpha 50.
    FillPathSolid(g, path, MakeArgbColor(g_themeColour, selected ? 100 : 60));
    MakeRoundRectPath(path, x, y, w - 2, h - 2, 5);
    StrokePath(g, path, MakeArgbColor(0, 50));
}

void DrawText(GdipGraphics& g, const std::string& text, const GdipFont& font, COLORREF colour, const RectF& box,
              const GdipStringFormat& format)
{
    // An empty note or tag costs nothing: no brush is made and nothing is drawn.
    if (text.empty())
        return;
    GdipSolidBrush brush;
    brush.CreateSolidFill(MakeArgbColor(colour));
    g.DrawString(text, font, brush, box, format);
}

void PaintRowContent(GdipGraphics& g, const GroupListRecord& list, const GroupListRow& row)
{
    const RECT& r = row.rect;
    GdipBitmap glyph;
    float glyphWidth = 0;
    const COLORREF ink = CaptionColour(list, list.rowTextColour);
    // The arrow points down for an open row and right for a closed one, tinted like the caption.
    // If it fails to load, glyphWidth stays 0 and the caption starts at r.left + 3.
    if (LoadTintedArrowBitmap(row.expanded ? ArrowPicture::kDown : ArrowPicture::kRight, ink, glyph)) {
        // At its own pixel size: a PNG's resolution would scale it otherwise.
        glyphWidth = static_cast<float>(glyph.GetImageWidth());
        const float glyphHeight = static_cast<float>(glyph.GetImageHeight());
        // Centred and truncated to a whole pixel, e.g. rowHeight 26 and a 16-high glyph give r.top
        // + 5.
        g.DrawImageRectRect(glyph, static_cast<float>(r.left + kGroupListInset),
                            std::trunc(r.top + (list.rowHeight - glyphHeight) / 2), glyphWidth, glyphHeight);
    }
    // A row without a caption still gets its arrow.
    if (row.caption.empty())
        return;
    CaptionStyle style;
    style.face = list.fontName;
    style.size = static_cast<float>(list.fontSize);
    style.unit = kUnitPixel;
    style.colour = ink;
    // The text box starts 3 past the glyph width and sits (rowHeight − fontSize) / 2 down, e.g.
    // (26 − 12) / 2 = 7.
    DrawCaption(g, row.caption,
                MakeRect(r.left + glyphWidth + 3, r.top + (list.rowHeight - list.fontSize) / 2.0f,
                         (r.right - r.left) - glyphWidth - 3, kCaptionBoxHeight),
                style);
}

void PaintChildContent(GdipGraphics& g, const GroupListRecord& list, const GroupListChild& child)
{
    const RECT& r = child.rect;
    const float left = static_cast<float>(r.left), top = static_cast<float>(r.top);
    const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
    float side = 0;
    if (!child.picture.empty()) {
        // The picture is a square of 70% of the entry height, e.g. 26 gives 18, centred at top +
        // 4. The width stays reserved even if the bytes fail to decode, so the text lines up the
        // same.
        side = std::trunc(0.7f * list.childHeight);
        GdipBitmap picture;
        if (picture.CreateBitmapFromStream(child.picture))
            g.DrawImageRectRect(picture, left + kGroupListInset, std::trunc(top + (list.childHeight - side) / 2), side,
                                side);
    }
    if (child.caption.empty())
        return;
    // The caption's box is narrowed by kTagWidth only when a tag exists.
    const float tagReserve = child.tag.empty() ? 0.0f : static_cast<float>(kTagWidth);
    GdipStringFormat format;
    format.CreateStringFormat();
    // With no note the caption is centred vertically in the entry; with one, the same top-aligned
    // format serves both caption and note.
    format.SetStringFormatLineAlign(child.note.empty() ? kAlignCentre : 0);
    format.SetStringFormatTrimming(kTrimEllipsis);
    {
        GdipFont font;
        CreateSkinFont(font, list.fontName, static_cast<float>(list.fontSize), 0, kUnitPixel);
        DrawText(g, child.caption, font, CaptionColour(list, list.childTextColour),
                 MakeRect(left + side + 6, top + 2, w - side - 3 - tagReserve, static_cast<float>(list.childHeight)),
                 format);
    }
    // Notes and tags keep their own small font.
    GdipFont small;
    CreateSkinFont(small, kNoteFont, kNoteFontSize, 0, kUnitPixel);
    // The note keeps the full width right of the picture and does not leave room for the tag.
    DrawText(g, child.note, small, list.childNoteColour, MakeRect(left + side + 6, top + kNoteTop, w - side - 3, h - 25),
             format);
    // size() counts bytes, not characters. For a 184-wide entry the limit is 184 − 60 = 124, so 18
    // bytes (117) show the tag and 20 bytes (130) hide it.
    if (!child.tag.empty() && child.caption.size() * 6.5 < w - kTagWidth) {
        GdipStringFormat right;
        right.CreateStringFormat();
        right.SetStringFormatAlign(kAlignFar);
        DrawText(g, child.tag, small, list.childTagColour, MakeRect(left + w - kTagWidth, top + 2, kTagWidth, 30), right);
    }
}

// The focus mark round the keyboard's item, in the colour of its caption.
void PaintKeyboardMark(GdipGraphics& g, const GroupListRecord& list, const RECT& r, COLORREF captionColour)
{
    // Width and height are one less so the mark's right and bottom strokes fall inside the item.
    DrawFocusMark(g, static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right - r.left - 1),
                  static_cast<float>(r.bottom - r.top - 1), CaptionColour(list, captionColour));
}

// The part of the item that shows: inside the margins and left of the bar. False when none does.
bool VisiblePart(const GroupListRecord& list, const RECT& item, const RECT& client, RECT& clip)
{
    // marginTop insets both the top and the bottom. For a 300-high client the items show between 3
    // and 297, and an item that only touches y 3 or y 297 counts as not visible.
    const int top = list.marginTop;
    const int bottom = client.bottom - list.marginTop;
    if (item.bottom <= top || item.top >= bottom)
        return false;
    clip = item;
    if (clip.top < top)
        clip.top = top;
    if (clip.bottom > bottom)
        clip.bottom = bottom;
    // Items stop 18 px from the right while the bar shows and 3 px otherwise. The layout already
    // ends them at W − 20 or W − 3, so this is a further cap.
    const int right = client.right - (list.scrollBarShown ? 18 : 3);
    if (clip.right > right)
        clip.right = right;
    return true;
}

// Draws one item clipped to its visible part: onto the surface during a full paint, or alone into
// memoryDC over a fresh copy of its background and onto the window.
template <class Content>
void DrawItem(HWND window, const RECT& item, GdipGraphics* surface, Content&& content)
{
    // In a full paint the surface is passed in. Its clip is reset after the content so the next
    // item is not clipped to this one.
    GroupListRecord* list = FindGroupList(window);
    if (!list)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    RECT clip = {};
    if (!VisiblePart(*list, item, client, clip))
        return;
    const RectF area = ToRectF(clip);
    if (surface) {
        surface->SetClipRect(area.x, area.y, area.width, area.height);
        content(*surface, *list);
        surface->ResetClip();
        return;
    }
    // Before the first full paint there is no picture to draw into.
    if (!list->memoryDC)
        return;
    // The background is repainted under the clip first. Otherwise the translucent highlight and
    // text would blend over their own earlier copy, and an item that loses hover would not go
    // plain again.
    PaintBackgroundInSkinCanvas(window, list->memoryDC, clip);
    DrawOnKeptPicture(list->memoryDC, [&](GdipGraphics& own) {
        FillBackColour(own, *list, area);
        own.SetClipRect(area.x, area.y, area.width, area.height);
        content(own, *list);
    });
    // Only the item's clip is copied out, so the rest of the window keeps the last full paint.
    CopyPictureToWindow(window, list->memoryDC, clip);
}

}  // namespace

void LayoutGroupList(HWND window)
{
    GroupListRecord* list = FindGroupList(window);
    if (!list)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    const int W = client.right, H = client.bottom;
    const int margin = list->marginTop;
    // The content height is each row's height plus, for open rows only, its entries, e.g. 11
    // closed-or-empty rows of 26 give 286.
    int content = 0;
    for (const auto& row : list->rows)
        content += list->rowHeight + (row->expanded ? RecordCount(row->children) * list->childHeight : 0);
    const SkinScrollBar& bar = list->scrollBar;
    int reserve = 0;
    // The bar shows once content exceeds the band inside both margins, e.g. 312 > 300 − 6 in a
    // 300-high list. Hiding the bar resets its position first so the layout below starts from the
    // top.
    if (content > H - 2 * margin) {
        list->scrollBarShown = true;
        reserve = kGroupListBarReserve;
    } else {
        list->scrollBarShown = false;
        bar.SetRange(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0);  // back to the top
    }
    bar.SetBarLength(H - margin);
    // The maximum is the overflow and the page is the inner band, e.g. 312 − 300 + 6 = 18 and 294.
    bar.SetRange(std::nullopt, content - H + 2 * margin, std::nullopt, H - 2 * margin);
    // An empty list has no thumb to size.
    if (content > 0)
        bar.SetThumbLength(static_cast<int>(static_cast<double>(H - 30) * (H - margin) / content));

    // Rects are scrolled by the bar's position and laid out for every row, even rows off screen.
    // The entries of a closed row keep the rect they last had.
    int y = margin - bar.Position();
    // E.g. 200 − 3 − 17 = 180 with the bar and 197 without it; entries start at marginLeft + 10.
    const int right = W - list->marginLeft - reserve;
    for (const auto& row : list->rows) {
        row->rect = RECT{list->marginLeft, y, right, y + list->rowHeight};
        y = row->rect.bottom;
        if (!row->expanded)
            continue;
        for (const auto& child : row->children) {
            child->rect = RECT{list->marginLeft + kGroupListIndent, y, right, y + list->childHeight};
            y = child->rect.bottom;
        }
    }
}

void PaintGroupList(HWND window, HDC dc)
{
    GroupListRecord* list = FindGroupList(window);
    if (!list)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    const int W = client.right, H = client.bottom;
    // No picture means nothing to draw into, so the paint ends and dirty stays set.
    if (!RenewKeptPicture(window, list->memoryDC))
        return;
    // This is taken before any item is drawn so every caption in this paint is judged against the
    // same backdrop.
    list->backdrop = BackdropOf(*list, list->memoryDC);
    DrawOnKeptPicture(list->memoryDC, [&](GdipGraphics& surface) {
        FillBackColour(surface, *list, MakeRect(0, 0, static_cast<float>(W), static_cast<float>(H)));
        if (list->frameVisible) {
            GdipPath frame;
            // The outer edge is dark at alpha 80, and a lighter line sits one pixel inside it with
            // a smaller corner.
            MakeRoundRectPath(frame, 0, 0, static_cast<float>(W - 1), static_cast<float>(H - 1), 5);
            StrokePath(surface, frame, MakeArgbColor(0, 80));
            MakeRoundRectPath(frame, 1, 1, static_cast<float>(W - 3), static_cast<float>(H - 3), 3);
            StrokePath(surface, frame, MakeArgbColor(0xFFFFFF, 120));
        }
        const int last = H - list->marginTop;
        for (int r = 1; r <= RecordCount(list->rows); ++r) {
            const GroupListRow& row = *RecordAt(list->rows, r);
            // Rows run top to bottom, so the first one starting below the band ends the loop.
            // Items above the top still go through and are dropped by VisiblePart.
            if (row.rect.top > last)
                break;
            // Passing the surface makes DrawItem draw into this paint rather than into its own
            // copy.
            DrawGroupListRow(window, r, &surface);
            if (!row.expanded)
                continue;
            for (int e = 1; e <= RecordCount(row.children); ++e) {
                if (RecordAt(row.children, e)->rect.top > last)
                    break;
                DrawGroupListChild(window, r, e, &surface);
            }
        }
    });
    // A hidden bar gets no buffer: it must not draw into this one once a later paint has released it.
    list->scrollBar.SetTargetDC(list->scrollBarShown ? list->memoryDC : nullptr);
    BlitToControl(window, list->memoryDC);
    // BlitToControl runs before the copy to the window here; BlitGroupListBuffer does the same two
    // steps in the other order.
    CopyPictureToWindow(window, list->memoryDC, client, dc);
    // dirty is cleared only after a paint that got its picture.
    list->dirty = false;
}

void DrawGroupListRow(HWND window, int row, GdipGraphics* surface)
{
    const GroupListRecord* list = FindGroupList(window);
    // A missing list or a row number out of range draws nothing.
    const GroupListRow* header = list ? RecordAt(list->rows, row) : nullptr;
    if (!header)
        return;
    // This is worked out here with the window, before drawing, and captured by the painter.
    const bool keyboard = IsGroupListKeyboardItem(window, *list, row, 0);
    // The highlight goes first, then the arrow and caption, with the focus mark on top.
    DrawItem(window, header->rect, surface, [header, keyboard](GdipGraphics& g, const GroupListRecord& owner) {
        PaintHighlight(g, header->rect, header->selected, header->hover);
        PaintRowContent(g, owner, *header);
        if (keyboard)
            PaintKeyboardMark(g, owner, header->rect, owner.rowTextColour);
    });
}

void DrawGroupListChild(HWND window, int row, int entry, GdipGraphics* surface)
{
    const GroupListRecord* list = FindGroupList(window);
    const GroupListRow* header = list ? RecordAt(list->rows, row) : nullptr;
    // Entry numbers are 1-based within their row; 0 or too high finds no record.
    const GroupListChild* child = header ? RecordAt(header->children, entry) : nullptr;
    if (!child)
        return;
    const bool keyboard = IsGroupListKeyboardItem(window, *list, row, entry);
    DrawItem(window, child->rect, surface, [child, keyboard](GdipGraphics& g, const GroupListRecord& owner) {
        PaintHighlight(g, child->rect, child->selected, child->hover);
        PaintChildContent(g, owner, *child);
        if (keyboard)
            PaintKeyboardMark(g, owner, child->rect, owner.childTextColour);
    });
}

void BlitGroupListBuffer(HWND window)
{
    const GroupListRecord* list = FindGroupList(window);
    // Before the first full paint there is nothing to copy.
    if (!list || !list->memoryDC)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    CopyPictureToWindow(window, list->memoryDC, client);
    BlitToControl(window, list->memoryDC);
}
