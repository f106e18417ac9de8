/*
 * Skins list-view column headers: it finds header controls among a parent's children and inside
 * its list views, gives each a SkinHeaderRecord and subclasses it with ListViewHeaderWndProc.
 * Painting walks the items in order. For each one it takes a snapshot of the rectangle, text,
 * format, icon and hover or press state, renders the face over what lies behind, picks a readable
 * ink from the rendered ground, draws the icon and text, and copies the result onto the header.
 * The procedure keeps the record's 1-based hotItem, paintedHotItem and pressedItem up to date from
 * mouse messages. It handles WM_ERASEBKGND and WM_PAINT itself and passes every other message on
 * to the previous procedure.
 */
#include "skin/controls/header_family.h"

#include <commctrl.h>

#include <memory>
#include <vector>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_pen.h"
#include "gdiplus/gdip_string_format.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/header_record.h"
#include "skin/controls/make_point.h"
#include "skin/controls/message_words.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/text_measure.h"
#include "skin/controls/window_classes.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/font_families.h"
#include "skin/core/memory_dc.h"
#include "skin/core/mouse_tracking.h"
#include "skin/core/skin_colours.h"
#include "skin/core/text_colours.h"

namespace {

constexpr char kHeaderClass[] = "SysHeader32";
// Within this many pixels of an item's edge the mouse is on a divider, over no item.
constexpr int kDividerZone = 5;
// Size of the text buffer handed to HDM_GETITEMA, in characters, with room for the terminating
// zero.
constexpr int kTextBuffer = 260;
// Trimming mode for DrawString: text too long for the item is cut and ends in an ellipsis.
constexpr int kTrimEllipsisCharacter = 3;

// HDM_GETITEMCOUNT returns -1 on failure. PaintHeader stops on any count of 0 or less, and
// HitTestHeaderItem's loop then never runs.
int ItemCount(HWND header)
{
    return static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
}

// A failed HDM_GETITEMRECT leaves the zeroed rectangle.
RECT ItemRect(HWND header, int item)
{
    RECT r = {};
    SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r));
    return r;
}

// HDS_BUTTONS, the font and the image list are read once, here. Later style changes do not reach
// the record. SkinFormAt(formNumber) is dereferenced without a check, so the form must exist.
void RegisterHeader(int formNumber, HWND header)
{
    const ControlFontInfo font = GetControlFontInfo(header);
    auto record = std::make_unique<SkinHeaderRecord>();
    record->hwnd = header;
    record->buttons = (GetWindowLongPtrA(header, GWL_STYLE) & HDS_BUTTONS) != 0;
    record->fontFace = font.face.empty() ? "宋体" : font.face;
    record->fontSize = font.size != 0 ? font.size : 12;
    record->fontStyle = font.style;
    record->imageList = reinterpret_cast<HIMAGELIST>(SendMessageA(header, HDM_GETIMAGELIST, 0, 0));
    RegisterSkinnedControl(formNumber, FormControls(*SkinFormAt(formNumber), kHeaders), std::move(record),
                           ListViewHeaderWndProc);
}

// Both gradient points have x 0, so the blend runs top to bottom: `from` at y and `to` at y +
// height.
void FillRectangleGradient(GdipGraphics& graphics, float x, float y, float width, float height, uint32_t from,
                           uint32_t to)
{
    GdipPath path;
    path.CreatePath();
    path.AddPathRectangle(x, y, width, height);
    FillPathGradient(graphics, path, {MakePoint(0, y), MakePoint(0, y + height), from, to});
}

// An empty header returns before GetDC, so neither the items nor the area beyond them is painted.
// `place` is reused across items, and after the loop it holds the last item's rectangle.
void PaintHeader(const SkinHeaderRecord& record)
{
    HWND header = record.hwnd;
    const int count = ItemCount(header);
    if (count <= 0)
        return;
    const int margin = static_cast<int>(SendMessageA(header, HDM_GETBITMAPMARGIN, 0, 0));
    HDC dc = GetDC(header);
    RECT place = {};
    for (int i = 0; i < count; ++i) {
        // For the last item of a list view's header, `place` is already stretched to the list
        // view's client edge.
        const HeaderItemSnapshot item = TakeHeaderItemSnapshot(record, i, count, margin, place);
        HDC memory = RenderAreaOverBackground(header, place,
                                              [&](GdipGraphics& graphics) { DrawHeaderItemFace(graphics, item); });
        if (memory) {
            // Black text turns white where the theme leaves the face dark.
            const COLORREF ink = ReadableTextColour(kBlack, GroundOf(memory));
            GdipBitmap surface;
            GdipGraphics graphics;
            AttachOpaqueGraphics(graphics, surface, memory);
            DrawHeaderItemContent(graphics, item, ink);
            graphics.Flush();
            graphics.DeleteGraphics();
            GdiFlush();
        }
        // The snapshot's icon is destroyed whether or not rendering succeeded, because nothing
        // else frees it.
        if (item.icon)
            DestroyIcon(item.icon);
        if (!memory)
            continue;
        BitBlt(dc, place.left, place.top, place.right - place.left, place.bottom - place.top, memory, 0, 0, SRCCOPY);
        ReleaseMemoryDC(memory);
    }
    // Beyond the last item the header shows what lies behind it under the veil: the native header,
    // which would paint there, never paints.
    RECT client = {};
    GetClientRect(header, &client);
    // With items ending at x 300 and a client right of 400, the strip from 300 to 400 gets the
    // veil. A list view's header stretches its last item, so the strip only appears for other
    // headers.
    if (place.right < client.right) {
        const RECT rest = {place.right, client.top, client.right, client.bottom};
        // With the veil off, alpha 255 fills the strip fully.
        const int veilAlpha = g_veilEnabled ? g_veilAlpha : 255;
        HDC memory = RenderAreaOverBackground(header, rest, [&](GdipGraphics& graphics) {
            // GetClientRect's top is always 0, so rest.bottom is the strip's height.
            FillVeil(graphics, 0, 0, static_cast<float>(rest.right - rest.left), static_cast<float>(rest.bottom),
                     veilAlpha);
        });
        if (memory) {
            BitBlt(dc, rest.left, rest.top, rest.right - rest.left, rest.bottom - rest.top, memory, 0, 0, SRCCOPY);
            ReleaseMemoryDC(memory);
        }
    }
    BlitToControl(header, dc);
    ReleaseDC(header, dc);
}

void Repaint(const OwnRecord<SkinHeaderRecord>& own)
{
    PaintHeader(*own.record);
}

// Every move renews leave tracking. A repaint happens only when the hot item changes to a real
// item while no button is down, so a pressed item keeps its look during a drag. Landing on a
// divider (hotItem 0) clears hot and repaints.
void OnMouseMove(HWND header, const OwnRecord<SkinHeaderRecord>& own, LPARAM lParam)
{
    SkinHeaderRecord& record = *own.record;
    SkinFormRecord& form = *own.form;
    TrackMouseLeave(header);
    form.hotIndex = own.listIndex;
    if (form.hotIndex > 0 || form.hoverKind != kHoverHeaders) {
        record.hot = true;
        record.hotItem = HitTestHeaderItem(own.formNumber, own.listIndex, lParam);
        form.hoverKind = kHoverHeaders;
        // Moving from item 2 to item 3 gives hotItem 3, which differs from paintedHotItem 2, so
        // the header repaints and paintedHotItem becomes 3.
        if (record.hotItem != record.paintedHotItem && record.hotItem > 0 && !record.buttonDown) {
            Repaint(own);
            record.paintedHotItem = record.hotItem;
        } else if (record.hotItem == 0) {
            record.paintedHotItem = 0;
            record.hot = false;
            Repaint(own);
        }
    }
    form.prevHotIndex = form.hotIndex;
}

}  // namespace

// There are two passes. The first takes direct "SysHeader32" children. The second, only while
// g_skinChildControls is on, takes the header inside each list view that is not yet listed.
void SkinListViewHeaders(int formNumber, HWND parent)
{
    ForEachNewChild(formNumber, parent, kHeaderClass, kHeaders,
                    [formNumber](HWND header) { RegisterHeader(formNumber, header); });
    if (!g_skinChildControls)
        return;
    HWND view = nullptr;
    // Passing the previous match as the child-after argument walks every list view child of the
    // parent in turn.
    while ((view = FindWindowExA(parent, view, kListViewClass, nullptr)) != nullptr) {
        HWND header = FindWindowExA(view, nullptr, kHeaderClass, nullptr);
        const SkinFormRecord* form = SkinFormAt(formNumber);
        // FindListIndex returning 0 means the header is not yet in the form's list, so it is not
        // registered twice.
        if (header && form && FindListIndex(FormControls(*form, kHeaders), header) == 0)
            RegisterHeader(formNumber, header);
    }
}

// The low word is sign-extended, so points left of the header give negative x and match no item.
int HitTestHeaderItem(int formNumber, int listIndex, LPARAM lParam)
{
    const SkinHeaderRecord* record = LiveRecordAt(formNumber, listIndex, kHeaders);
    if (!record)
        return 0;
    const int x = static_cast<int16_t>(LowWord(lParam));
    const int count = ItemCount(record->hwnd);
    for (int i = 1; i <= count; ++i) {
        const RECT r = ItemRect(record->hwnd, i - 1);
        // For an item spanning 0 to 100, x from 5 to 95 returns 1. At x 97, item 2 (100 to 200)
        // needs x of at least 105, so the result is 0, a divider.
        if (r.left + kDividerZone <= x && x <= r.right - kDividerZone)
            return i;
    }
    return 0;
}

void PaintListViewHeader(int formNumber, int listIndex)
{
    if (const SkinHeaderRecord* record = LiveRecordAt(formNumber, listIndex, kHeaders))
        PaintHeader(*record);
}

// The returned icon belongs to the caller, who must destroy it.
HeaderItemSnapshot TakeHeaderItemSnapshot(const SkinHeaderRecord& record, int item, int count, int margin,
                                          RECT& place)
{
    HWND header = record.hwnd;
    HeaderItemSnapshot s;
    RECT r = ItemRect(header, item);
    s.width = r.right - r.left;
    s.height = r.bottom - r.top;
    s.drawnWidth = s.width;
    s.top = r.top;

    std::vector<char> text(kTextBuffer, '\0');
    HDITEMA info = {};
    info.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_BITMAP | HDI_IMAGE;
    info.pszText = text.data();
    info.cchTextMax = kTextBuffer;
    // The header may point pszText at its own string instead of filling the buffer, which is why
    // info.pszText is read rather than `text`.
    if (SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info))) {
        // Forces termination even if the buffer was filled to its end.
        text.back() = '\0';
        s.text = info.pszText ? info.pszText : "";
        s.format = info.fmt;
        if (info.fmt & HDF_IMAGE)
            s.icon = ImageList_GetIcon(record.imageList, info.iImage, ILD_TRANSPARENT);
    }

    // The last item of a list view's header reaches the list view's client edge.
    HWND parent = GetParent(header);
    // Take a last item from 200 to 350 in a list view whose client right is 400. drawnWidth
    // becomes 200 and place.right becomes 400, while width stays 150, so the separator and text
    // stay at the item's own size.
    if (item == count - 1 && GetWindowClassName(parent) == kListViewClass) {
        RECT client = {};
        GetClientRect(parent, &client);
        if (r.right < client.right) {
            s.drawnWidth = client.right - r.left;
            r.right = r.left + s.drawnWidth;
        }
    }
    place = r;
    s.margin = margin;
    s.buttons = record.buttons;
    // hotItem and pressedItem are 1-based and `item` is 0-based, hence the +1.
    s.hot = record.hot && record.hotItem == item + 1;
    s.pressed = record.pressedItem == item + 1;
    s.veil = g_veilEnabled;
    s.veilAlpha = g_veilAlpha;
    s.fontFace = record.fontFace;
    s.fontSize = record.fontSize;
    s.fontStyle = record.fontStyle;
    return s;
}

// Take width 100, icon 16, text 40 and margin 6. Since 62 < 100 it fits: HDF_RIGHT gives 44,
// HDF_CENTER gives (100-16-6-40)/2 = 19, and left alignment gives 6. When it does not fit, every
// alignment starts at the margin.
int HeaderContentX(int format, int itemWidth, int iconWidth, int textWidth, int margin)
{
    const bool fits = iconWidth + margin + textWidth < itemWidth;
    if (format & HDF_RIGHT)
        return fits ? itemWidth - iconWidth - textWidth : margin;
    if (format & HDF_CENTER)
        return fits ? (itemWidth - iconWidth - margin - textWidth) / 2 : margin;
    return margin;
}

void DrawHeaderItemFace(GdipGraphics& graphics, const HeaderItemSnapshot& item)
{
    const float w = static_cast<float>(item.width);
    const float h = static_cast<float>(item.height);
    const float d = static_cast<float>(item.drawnWidth);
    const float top = static_cast<float>(item.top);

    // The veil and base gradient cover the drawn width d, but the hot and pressed shades below
    // cover only the item's own width w.
    FillVeil(graphics, 0, top, d, h, item.veil ? item.veilAlpha : 255);
    GdipPath area;
    area.CreatePath();
    area.AddPathRectangle(0, top, d, h);
    if (item.buttons)
        FillPathGradient(graphics, area,
                         {MakePoint(0, top), MakePoint(0, top + h), MakeArgbColor(kWhite, 80),
                          MakeArgbColor(g_themeColour, 120)});
    else
        FillPathGradient(graphics, area,
                         {MakePoint(0, top), MakePoint(0, top + h), MakeArgbColor(g_themeColour, 60),
                          MakeArgbColor(g_themeColour, 10)});
    if (item.hot && item.buttons)
        FillRectangleGradient(graphics, 0, top, w, h, MakeArgbColor(g_themeColour, 60), MakeArgbColor(kBlack, 30));
    // Drawn after the hot shade, so a pressed item under the mouse shows the pressed look on top.
    if (item.pressed && item.buttons)
        FillRectangleGradient(graphics, 0, top, w, h, MakeArgbColor(kBlack, 30), MakeArgbColor(kWhite, 120));

    {
        // The separator stays at the item's own right edge, also where the item is drawn wider.
        GdipLinearGradientBrush shade;
        shade.CreateLineBrush(MakePoint(w - 1, top), MakePoint(w - 1, top + h), MakeArgbColor(kBlack, 60),
                              MakeArgbColor(kWhite, 50));
        GdipPen separator;
        separator.CreatePenFromBrush(shade, 1);
        graphics.DrawLine(separator, w - 1, top, w - 1, top + h);
    }
}

// If the icon cannot become a bitmap, iw stays 0 and the text starts at x without room for an
// icon. The icon is centred vertically. The text box runs from just past the icon over the item
// width less the icon and two margins.
void DrawHeaderItemContent(GdipGraphics& graphics, const HeaderItemSnapshot& item, COLORREF textColour)
{
    const float h = static_cast<float>(item.height);
    GdipBitmap icon;
    int iw = 0;
    int ih = 0;
    if (item.icon && icon.CreateBitmapFromHICON(item.icon)) {
        iw = icon.GetImageWidth();
        ih = icon.GetImageHeight();
    }
    const int tw = MeasureTextWidth(item.text, item.fontFace, item.fontSize, item.fontStyle);
    const int x = HeaderContentX(item.format, item.width, iw, tw, item.margin);
    if (iw != 0)
        graphics.DrawImageRectRect(icon, static_cast<float>(x), (h - static_cast<float>(ih)) / 2,
                                   static_cast<float>(iw), static_cast<float>(ih));
    if (item.text.empty())
        return;
    GdipFont font;
    CreateSkinFont(font, item.fontFace, static_cast<float>(item.fontSize), item.fontStyle);
    GdipSolidBrush ink;
    ink.CreateSolidFill(MakeArgbColor(textColour, 255));
    GdipStringFormat format;
    format.CreateStringFormat(0, 0);
    format.SetStringFormatTrimming(kTrimEllipsisCharacter);
    graphics.DrawString(item.text, font, ink,
                        RectF{static_cast<float>(x + iw), 0, static_cast<float>(item.width - iw - 2 * item.margin), h},
                        format);
}

// A window with no header record goes straight to its previous procedure.
LRESULT CALLBACK ListViewHeaderWndProc(HWND header, UINT message, WPARAM wParam, LPARAM lParam)
{
    const OwnRecord<SkinHeaderRecord> own = LookUpOwnRecord(header, kHeaders);
    if (!own.record)
        return CallPreviousProc(header, message, wParam, lParam);
    SkinHeaderRecord& record = *own.record;
    const WNDPROC previous = record.previousProc;

    switch (message) {
    case WM_NCDESTROY:
        // A list view destroys the image list it handed its header itself (unless it shares it, and
        // then the application does): only a header of its own gives its image list up.
        if (record.imageList && GetWindowClassName(GetParent(header)) != kListViewClass)
            ImageList_Destroy(record.imageList);
        record.imageList = nullptr;
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(header, own, lParam);
        break;
    case WM_MOUSELEAVE:
        own.form->prevHotIndex = 0;
        record.paintedHotItem = 0;
        record.hotItem = 0;
        record.hot = false;
        Repaint(own);
        break;
    case WM_MOVE:
        Repaint(own);
        break;
    case WM_ERASEBKGND:
        // Returning 1 reports the background as erased, so the native erase never runs and the
        // skin's paint covers the whole client area.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint and EndPaint only validate the update region. The drawing goes through
        // PaintHeader's own GetDC, and the native paint is never called.
        BeginPaint(header, &ps);
        Repaint(own);
        EndPaint(header, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
        record.buttonDown = true;
        // A press on a divider records no pressed item.
        if (record.hotItem > 0)
            record.pressedItem = record.hotItem;
        break;
    case WM_LBUTTONUP:
        record.buttonDown = false;
        // Releasing the button clears the press here; any repaint comes from a later mouse or
        // paint message.
        record.pressedItem = 0;
        break;
    default:
        break;
    }
    return CallRecordedProc(previous, header, message, wParam, lParam);
}
