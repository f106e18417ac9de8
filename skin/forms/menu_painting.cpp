/*
 * Paints owner-drawn popup menu items in the skin's look and takes over the menu windows they
 * appear in. PaintMenuItem does the work for each item. The first time it runs for a menu window
 * it subclasses that window and marks it with the replaced-procedure property. On every item it
 * repaints the window's rounded border, composes the item on a memory context of the item's size
 * (background, then PaintMenuItemContent) and copies it onto the system's context.
 * PaintSkinMenuItem, which InstallMenuItemPainter places in the global hook, skips menus the skin
 * does not know. MenuWindowProc suppresses the system frame and restores the original procedure
 * when the window goes. Colours come from g_skinBaseColour, g_themeColour and g_skinImage.
 */
#include "skin/forms/menu_painting.h"

#include <string>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_pen.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/draw_item.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/tick_image.h"
#include "skin/core/drawing_primitives.h"
#include "skin/forms/layered_windows.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_colours.h"
#include "skin/forms/skin_menu_records.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"
#include "skin/core/window_rects.h"

namespace {

// Used for a disabled item whatever colour its record gives.
constexpr COLORREF kDisabledText = 0x808080;
// Whole-window alpha of a taken-over menu window, out of 255.
constexpr BYTE kMenuAlpha = 240;
constexpr int kMenuCorner = 3;
// Text starts just past the 20-pixel icon column, where the tick (x 3, 14 wide) and the picture (x
// 2, 16 wide) sit.
constexpr int kTextLeft = 22;
constexpr int kIconColumn = 20;

struct Area {
    float x, y, width, height;
};

// The rectangle is filled through a one-rectangle path; an alpha below 255 blends the colour with
// what the surface already holds.
void FillArea(GdipGraphics& graphics, const Area& a, uint32_t argb)
{
    GdipPath path;
    path.CreatePath();
    path.AddPathRectangle(a.x, a.y, a.width, a.height);
    FillPathSolid(graphics, path, argb);
}

void FillAreaGradient(GdipGraphics& graphics, const Area& a, const LinearGradient& gradient)
{
    GdipPath path;
    path.CreatePath();
    path.AddPathRectangle(a.x, a.y, a.width, a.height);
    FillPathGradient(graphics, path, gradient);
}

// The white veil every menu surface gets: alpha 220 at the left fading to 200 at the right.
void FillWhiteVeil(GdipGraphics& graphics, float width, float height)
{
    // The gradient line runs along the top edge, so the alpha varies only with x; at width 150, x
    // 75 gets about 210.
    FillAreaGradient(graphics, {0, 0, width, height},
                     {PointF{0, 0}, PointF{width, 0}, MakeArgbColor(kWhite, 220), MakeArgbColor(kWhite, 200)});
}

// A picture drawn at the given size (GDI+ reads the resolution of the pictures it wrote itself as not
// quite 96 dpi, so a picture is never drawn "at its own size").
void DrawPicture(GdipGraphics& graphics, const std::string& bytes, float x, float y, float width, float height)
{
    // A picture the stream cannot decode is skipped, and the surface is left as it was.
    GdipImage image;
    if (image.LoadImageFromStream(bytes))
        graphics.DrawImageRectRect(image, x, y, width, height);
}

// The first paint in a menu window makes it the skin's: no system frame, translucent and rounded.
void TakeOverMenuWindow(HWND menuWindow)
{
    // Without this check a second item paint would store MenuWindowProc itself as the previous
    // procedure, overwriting the window's original one.
    if (!menuWindow || GetPropA(menuWindow, kPropReplacedProc))
        return;
    // SetWindowLongPtrA returns the procedure in place before; it is kept in a property for
    // MenuWindowProc to forward to and to restore.
    const LONG_PTR previous =
        SetWindowLongPtrA(menuWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MenuWindowProc));
    SetWindowProp(menuWindow, kPropReplacedProc, previous);
    SetLayeredStyle(menuWindow);
    SetLayeredWindowAttributes(menuWindow, 0, kMenuAlpha, LWA_ALPHA);
    SetRoundRegion(menuWindow, kMenuCorner);
}

// With a frame beneath, the item copies the owner form's frame at its own coordinates shifted down
// by the caption height (an item at top 30 under a 25-pixel caption reads frame row 55), then lays
// the base colour over it at 200. Otherwise the base colour is laid down opaque.
void PaintItemBackground(HDC dc, int w, int h, const SkinFormRecord* form, const RECT& item)
{
    const bool frameBeneath = form && form->frameDc && !g_skinImage.empty();
    if (frameBeneath)
        BitBlt(dc, 0, 0, w, h, form->frameDc, item.left, item.top + form->captionHeight, SRCCOPY);
    GdipBitmap surface;
    GdipGraphics graphics;
    // GDI+ draws onto dc; the Flush at the end pushes pending drawing onto the context before the
    // caller copies it out.
    AttachOpaqueGraphics(graphics, surface, dc);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    FillArea(graphics, {0, 0, fw, fh}, MakeArgbColor(g_skinBaseColour, frameBeneath ? 200 : 255));
    FillWhiteVeil(graphics, fw, fh);
    // The theme colour at alpha 50, then white falling from 150 at x 0 to 20 at x 20, tints only
    // the icon column.
    FillArea(graphics, {0, 0, kIconColumn, fh}, MakeArgbColor(g_themeColour, 50));
    FillAreaGradient(graphics, {0, 0, kIconColumn, fh},
                     {PointF{0, 0}, PointF{kIconColumn, 0}, MakeArgbColor(kWhite, 150), MakeArgbColor(kWhite, 20)});
    graphics.Flush();
}

void DrawLine(GdipGraphics& graphics, uint32_t argb, float x1, float x2, float y)
{
    GdipPen pen;
    pen.CreatePen(argb, 1);
    graphics.DrawLine(pen, x1, y, x2, y);
}

// The black and theme lines share the middle row, so the background is darkened twice; the white
// line sits one row below. Both run from x 22 to w - 4, which leaves the icon column untouched.
void DrawSeparator(GdipGraphics& graphics, int w, int h)
{
    const float left = kTextLeft, right = static_cast<float>(w - 4);
    // Integer halving, so a height of 12 or 13 both put the lines on row 6 (white on 7).
    const float middle = static_cast<float>(h / 2);
    DrawLine(graphics, MakeArgbColor(kBlack, 80), left, right, middle);
    DrawLine(graphics, MakeArgbColor(g_themeColour, 80), left, right, middle);
    DrawLine(graphics, MakeArgbColor(kWhite, 160), left, right, middle + 1);
}

void DrawHighlight(GdipGraphics& graphics, int w, int h)
{
    GdipPath path;
    // The rounded face runs from x 2 to w - 2 and from y 0 to h - 1. Both gradient ends have the
    // same colour, so the face is flat theme at 80, outlined in black at 80.
    MakeRoundRectPath(path, 2, 0, static_cast<float>(w - 4), static_cast<float>(h - 1), 5);
    const uint32_t colour = MakeArgbColor(g_themeColour, 80);
    FillPathGradient(graphics, path, {PointF{0, 0}, PointF{0, static_cast<float>(h)}, colour, colour});
    StrokePath(graphics, path, MakeArgbColor(kBlack, 80));
}

// What the menu item itself says of its kind, state and text: read by its position when the item has a
// record (its number comes from its ids), else by its command id.
struct MenuItemFacts {
    UINT type = 0;
    UINT state = 0;
    std::string text;
};

MenuItemFacts ReadMenuItem(HMENU menu, UINT item, bool byPosition)
{
    MenuItemFacts facts;
    char buffer[256] = {};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE | MIIM_SUBMENU | MIIM_STRING | MIIM_FTYPE;
    info.dwTypeData = buffer;
    // cch is one short of the buffer, so the final byte stays zero even for a 255-character text.
    info.cch = sizeof(buffer) - 1;
    // When no item matches the position or id, the facts stay zero with empty text: no separator,
    // tick or highlight, and empty text.
    if (!GetMenuItemInfoA(menu, item, byPosition, &info))
        return facts;
    facts.type = info.fType;
    facts.state = info.fState;
    facts.text = buffer;
    return facts;
}

}  // namespace

void InstallMenuItemPainter()
{
    // The owner-draw dispatch calls this hook for menu items.
    g_menuItemPainter = PaintSkinMenuItem;
}

void PaintSkinMenuItem(int formNumber, const DRAWITEMSTRUCT& item)
{
    // 0 means the menu is not registered with the skin; the item is left unpainted here.
    if (FindSkinnedMenu(reinterpret_cast<HMENU>(item.hwndItem)) == 0)
        return;
    const SkinFormRecord* form = SkinFormAt(formNumber);
    // A form number with no record gives a null owner, so the item gets the opaque base colour.
    PaintMenuItem(form ? form->hwnd : nullptr, item);
}

void PaintMenuItem(HWND owner, const DRAWITEMSTRUCT& item)
{
    const SkinFormRecord* form = SkinFormOfWindow(owner);
    // A memory context belongs to no window, so WindowFromDC yields null; takeover and border are
    // then skipped and only the item is painted.
    HWND menuWindow = WindowFromDC(item.hDC);
    TakeOverMenuWindow(menuWindow);
    if (menuWindow)
        PaintMenuBorder(menuWindow);

    const int w = item.rcItem.right - item.rcItem.left;
    const int h = item.rcItem.bottom - item.rcItem.top;
    // If the memory context cannot be made, nothing is painted.
    HDC dc = CreateMemoryDC(w, h);
    if (!dc)
        return;
    PaintItemBackground(dc, w, h, form, item.rcItem);
    PaintMenuItemContent(item, dc);
    // One copy of the composed item onto rcItem, so only the item's rectangle on the target
    // changes.
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, w, h, dc, 0, 0, SRCCOPY);
    ReleaseMemoryDC(dc);
}

void PaintMenuItemContent(const DRAWITEMSTRUCT& item, HDC dc)
{
    const int w = item.rcItem.right - item.rcItem.left;
    const int h = item.rcItem.bottom - item.rcItem.top;
    HMENU menu = reinterpret_cast<HMENU>(item.hwndItem);
    // Null when the menu is unregistered or the number lies past its items.
    const int itemNumber = ItemNumberOfId(SkinMenuItemId(item.itemID, item.itemData));
    const SkinMenuItemRecord* record = SkinMenuItemAt(FindSkinnedMenu(menu), itemNumber);
    // Record numbers start at 1, so a recorded item is read at position itemNumber - 1. Without a
    // record the item is read by command id, as for a menu the program built itself.
    const MenuItemFacts facts = record ? ReadMenuItem(menu, static_cast<UINT>(itemNumber - 1), true)
                                       : ReadMenuItem(menu, item.itemID, false);

    GdipBitmap surface;
    GdipGraphics graphics;
    AttachOpaqueGraphics(graphics, surface, dc);
    // A separator gets only its three lines: no text, tick or highlight.
    if (facts.type & MFT_SEPARATOR) {
        DrawSeparator(graphics, w, h);
        return;
    }
    const bool checked = (facts.state & MFS_CHECKED) != 0;
    const float fh = static_cast<float>(h);
    // The 14 x 14 tick is centred vertically: a height of 22 puts it at y 4.
    if (checked)
        DrawPicture(graphics, MakeTintedTickImage(), 3, static_cast<float>((h - 14) / 2), 14, 14);
    // Either the menu's own state or the system's selected flag turns the highlight on.
    if ((facts.state & MFS_HILITE) || (item.itemState & ODS_SELECTED))
        DrawHighlight(graphics, w, h);

    CaptionStyle style;
    // Without a record the font falls back to this face at size 12, style 0, and the text is
    // black.
    style.face = record ? record->fontFace : "宋体";
    style.size = static_cast<float>(record ? record->fontSize : 12);
    style.style = record ? record->fontStyle : 0;
    style.colour = (item.itemState & ODS_DISABLED) ? kDisabledText : (record ? record->textColour : kBlack);
    style.lineAlignment = 1;
    // The text box starts 2 pixels down but keeps the full item height.
    DrawCaption(graphics, record ? record->text : facts.text, RectF{kTextLeft, 2, static_cast<float>(w - kTextLeft), fh},
                style);

    // A checked item shows its tick in place of its picture; a 16 x 16 picture at h 22 sits at y
    // 3.
    if (record && !record->picture.empty() && !checked)
        DrawPicture(graphics, record->picture, 2, static_cast<float>((h - 16) / 2), 16, 16);
    graphics.Flush();
}

// The whole window rectangle is painted off screen: base colour, white veil, an outer rounded
// outline (black 120, then theme 50) and a white inner one a pixel in. It is then copied onto the
// window's context.
void PaintMenuBorder(HWND menuWindow)
{
    RECT r = {};
    GetWindowRect(menuWindow, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC dc = CreateMemoryDC(w, h);
    if (!dc)
        return;
    {
        GdipBitmap surface;
        GdipGraphics graphics;
        AttachOpaqueGraphics(graphics, surface, dc);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        FillArea(graphics, {0, 0, fw, fh}, MakeArgbColor(g_skinBaseColour));
        FillWhiteVeil(graphics, fw, fh);
        GdipPath outer;
        MakeRoundRectPath(outer, 0, 0, fw - 1, fh - 1, 4);
        StrokePath(graphics, outer, MakeArgbColor(kBlack, 120));
        StrokePath(graphics, outer, MakeArgbColor(g_themeColour, 50));
        GdipPath inner;
        MakeRoundRectPath(inner, 1, 1, fw - 3, fh - 3, 4);
        StrokePath(graphics, inner, MakeArgbColor(kWhite, 250));
        graphics.Flush();
    }
    HDC window = GetWindowDC(menuWindow);
    const RECT inside = GetNonClientOffsets(menuWindow);
    // With the area from GetNonClientOffsets clipped out, the copy leaves the items painted there
    // untouched.
    ExcludeClipRect(window, inside.left, inside.top, inside.right, inside.bottom);
    BitBlt(window, 0, 0, w, h, dc, 0, 0, SRCCOPY);
    ReleaseDC(menuWindow, window);
    ReleaseMemoryDC(dc);
}

LRESULT CALLBACK MenuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Swallowing WM_NCPAINT stops the system frame; PaintMenuBorder draws the border instead.
    if (message == WM_NCPAINT)
        return 0;
    if (message == WM_NCDESTROY) {
        // The window goes: give it its own procedure back and take the property away.
        WNDPROC previous = GetWindowPropHandle<WNDPROC>(window, kPropReplacedProc);
        if (previous)
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemoveWindowProp(window, kPropReplacedProc);
        // After the original procedure is restored, WM_NCDESTROY itself still reaches it.
        return CallReplacedProc(previous, window, message, wParam, lParam);
    }
    // Every other message goes on to the procedure the window had before.
    return CallPreviousProc(window, message, wParam, lParam);
}
