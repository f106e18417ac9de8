/*
 * Registers a parent's Edit and ComboBox children in a skinned form and runs each registered Edit
 * through EditWindowProc, which leaves typing, selection and scrolling to the native code while
 * the skin paints the non-client ring, the veiled client background and the overlay scroll bars. A
 * ring paint first takes a snapshot of the Edit: window size, client offsets, border kind, focus
 * and hover, the veil and the ground behind it. DrawEditFrameFace then clips to the ring, fills it
 * with the veil or with white, and draws the border lines by kind and state. Focus and button
 * messages set the record's focused and pressed flags, which later paints and mouse moves read.
 * After each message that may change the text, the record is looked up again and the bars are
 * shown or hidden as the text needs.
 */
#include "skin/controls/edit_family.h"

#include <algorithm>
#include <memory>

#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_pen.h"
#include "skin/controls/combo_family.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/control_colour_objects.h"
#include "skin/controls/combo_record.h"
#include "skin/controls/edit_record.h"
#include "skin/controls/control_styles.h"
#include "skin/controls/back_buffer_copies.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/scroll_overlays.h"
#include "skin/controls/veiled_background.h"
#include "skin/controls/window_classes.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_colours.h"
#include "skin/core/window_rects.h"

namespace {

// WM_NCPAINT with this "region" makes DefWindowProcA validate the frame without drawing any of it.
constexpr WPARAM kNoRegion = static_cast<WPARAM>(-1);

// GDI+ outlines reach one pixel past width and height, so callers pass the window size less one to
// keep the line on the last row and column: for a width of 60, columns 0 and 59.
void DrawRectangleLine(GdipGraphics& graphics, float x, float y, float width, float height, uint32_t argb)
{
    GdipPen pen;
    pen.CreatePen(argb, 1);
    graphics.DrawRectangle(pen, x, y, width, height);
}

// A line of the colour and opacity as it shows on the ground.
uint32_t VisibleLine(COLORREF colour, BYTE alpha, const TextGround& ground)
{
    // VisibleLineInk may swap the colour and opacity asked for with white or black ink when the
    // line would not show on the ground; the result is packed as ARGB for the pen.
    const LineInk ink = VisibleLineInk(colour, alpha, ground);
    return MakeArgbColor(ink.colour, ink.alpha);
}

// What the Edit's ring is drawn on: what lies behind it, under the white veil of that opacity.
TextGround RingGround(HWND edit, int width, int height, int veilAlpha)
{
    // The area is the whole window rectangle at (0, 0), ring included, so the ground is read from
    // what lies behind the frame as well as the client area.
    HDC behind = CreateBackgroundDC(edit, RECT{0, 0, width, height});
    // An Edit of no skinned form has no background to read and gets a default TextGround.
    if (!behind)
        return TextGround();
    // Only the darkest and lightest colours are kept, so the registered memory context is released
    // at once.
    TextGround ground = GroundOf(behind);
    ReleaseMemoryDC(behind);
    // The opacity is clamped to 0 to 255 so that the blend below stays within a byte.
    const int veil = std::min(std::max(veilAlpha, 0), 255);
    for (COLORREF* part : {&ground.darkest, &ground.lightest}) {
        // Each channel moves toward white by the veil's share, rounded. With veil 100, a black
        // channel becomes (0 + 25500 + 127) / 255 = 100 and a channel of 200 becomes (31000 +
        // 25627) / 255 = 222; veil 0 leaves every channel as it was.
        auto channel = [veil](int c) { return (c * (255 - veil) + 255 * veil + 127) / 255; };
        *part = RGB(channel(GetRValue(*part)), channel(GetGValue(*part)), channel(GetBValue(*part)));
    }
    return ground;
}

// Registers the Edit in the form's Edit list, with overlays when asked, and subclasses it.
void RegisterEdit(int formNumber, HWND edit, bool withOverlays)
{
    auto record = std::make_unique<SkinEditRecord>();
    record->hwnd = edit;
    if (withOverlays) {
        // Each overlay is created shown or hidden to match the Edit's own WS_VISIBLE style; an
        // Edit without a scroll style gets no overlay for that direction.
        const bool visible = IsVisibleStyle(edit);
        if (HasVerticalScrollStyle(edit))
            record->verticalScrollBar = CreateVScrollOverlay(edit, visible);
        if (HasHorizontalScrollStyle(edit))
            record->horizontalScrollBar = CreateHScrollOverlay(edit, visible);
    }
    // The bar handles are copied out before the record is moved into the form's list, as the
    // moved-from pointer is empty after that.
    const HWND vertical = record->verticalScrollBar, horizontal = record->horizontalScrollBar;
    // formNumber must name a registered form, since its record is dereferenced here.
    RegisterSkinnedControl(formNumber, FormControls(*SkinFormAt(formNumber), kEdits), std::move(record),
                           EditWindowProc);
    // A bar shows only where the text gives something to scroll.
    SyncOverlayWindows(edit, true, vertical, horizontal, false);
    // Black text on the pattern brush the parent hands out.
    SetWindowProp(edit, kPropTextColour, 0);
}

// Registers a combo box and, while the veil is on, its edit field as an Edit without overlays.
void RegisterCombo(int formNumber, HWND combo)
{
    // The box shows the text of its selected item.
    const LRESULT selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives a negative value (CB_ERR) when nothing is selected; the box text is then
    // left as it is.
    if (selected >= 0) {
        const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0);
        if (length >= 0) {
            // The buffer is one byte longer than the reported length, to hold the terminating zero
            // that CB_GETLBTEXT writes.
            std::string text(static_cast<size_t>(length) + 1, '\0');
            SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&text[0]));
            SendMessageA(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
    auto record = std::make_unique<SkinComboRecord>();
    record->hwnd = combo;
    RegisterSkinnedControl(formNumber, FormControls(*SkinFormAt(formNumber), kComboBoxes), std::move(record),
                           ComboBoxWindowProc);
    // The combo's first Edit child is its edit field; a combo without one gets nothing more.
    HWND field = FindWindowExA(combo, nullptr, kEditClass, nullptr);
    // A second install finds the field already listed and skips it, so it keeps one record.
    if (field && g_veilEnabled && FindEditRecord(formNumber, field) == 0)
        RegisterEdit(formNumber, field, false);
}

void PaintFrameOf(HWND edit, const SkinEditRecord& record, std::optional<bool> focused = std::nullopt,
                  std::optional<bool> hot = std::nullopt)
{
    const EditFrameSnapshot frame = TakeEditFrameSnapshot(edit, record, focused, hot);
    // The ring reaches the screen and the back buffer; the client area is the Edit's own, and the
    // places of the native bars are the shown overlays': the ring is painted around them, as nothing
    // repaints a bar after the ring (a paint after a paste, the window activated again).
    PaintNonClientRing(edit, frame.width, frame.height, frame.client,
                       [&](GdipGraphics& graphics) { DrawEditFrameFace(graphics, frame); },
                       PlacesUnderShownOverlays(edit, record.verticalScrollBar, record.horizontalScrollBar));
}

void SyncOwnOverlays(HWND edit, const SkinEditRecord& record, bool raise)
{
    SyncOverlayWindows(edit, true, record.verticalScrollBar, record.horizontalScrollBar, raise);
}

// These are the messages after which the native Edit may hold different text, so what there is to
// scroll may have changed.
bool ChangesText(UINT message)
{
    switch (message) {
    case WM_SETTEXT:
    case EM_REPLACESEL:
    case WM_CHAR:
    case WM_KEYDOWN:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
        return true;
    default:
        return false;
    }
}

// After the text changed: a bar shows once there is something to scroll and goes when there is none
// any more, the ring then painted over the edit's own disabled bar.
void ShowBarsAsTheTextNeeds(HWND edit, SkinEditRecord& record)
{
    // A bar counts as shown only when its overlay exists and is visible; a missing overlay counts
    // as hidden.
    auto shown = [](HWND overlay) { return overlay && IsWindowVisible(overlay); };
    const bool verticalBefore = shown(record.verticalScrollBar);
    const bool horizontalBefore = shown(record.horizontalScrollBar);
    SyncOwnOverlays(edit, record, false);
    // When neither bar came or went, the ring and the overlays are left as they are.
    if (verticalBefore == shown(record.verticalScrollBar) && horizontalBefore == shown(record.horizontalScrollBar))
        return;
    // A bar that came or went changes the places the ring must leave alone, so the ring is painted
    // before the overlays. With 40 lines cut to one, the vertical overlay hides and the ring
    // covers its place.
    PaintFrameOf(edit, record);
    RepaintScrollOverlays(edit, record, GetWindowLongPtrA(edit, GWL_STYLE));
}

// With the veil on and no scroll style, the whole client area is invalidated with erasing, so the
// veiled background is painted again under the text.
void InvalidateWhenVeiledWithoutBars(HWND edit, LONG_PTR style)
{
    if (g_veilEnabled && !(style & (WS_VSCROLL | WS_HSCROLL)))
        InvalidateRect(edit, nullptr, TRUE);
}

// The last argument to EnterControlHover forces a new entry when the previous hot Edit had another
// parent.
void OnMouseMove(HWND edit, SkinEditRecord& record, SkinFormRecord& form, int listIndex, LONG_PTR style)
{
    // Another Edit of the same index under another parent counts as another control.
    HWND parent = GetParent(edit);
    // The ring is painted hot only on entry, not on every move inside the Edit.
    if (EnterControlHover(edit, form, listIndex, kHoverEdits, form.hotEditParent != parent)) {
        form.hotEditParent = parent;
        PaintFrameOf(edit, record, std::nullopt, true);
    }
    // While the button is held, a drag selection can scroll the text, so the background or the
    // overlays follow it on each move.
    if (record.pressed) {
        // Selecting with the mouse may scroll.
        if (!(style & (WS_VSCROLL | WS_HSCROLL)))
            InvalidateRect(edit, nullptr, TRUE);
        RepaintScrollOverlays(edit, record, style);
    }
}

}  // namespace

// Edits are registered first, with overlays. The combo boxes' edit fields are grandchildren of the
// parent and are reached only through RegisterCombo.
void SkinEditsAndCombos(int formNumber, HWND parent)
{
    ForEachNewChild(formNumber, parent, kEditClass, kEdits,
                    [formNumber](HWND edit) { RegisterEdit(formNumber, edit, true); });
    ForEachNewChild(formNumber, parent, kComboClass, kComboBoxes,
                    [formNumber](HWND combo) { RegisterCombo(formNumber, combo); });
}

int FindEditRecord(int formNumber, HWND edit)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    // Returns 0 both for a form number that names no form and for an Edit that is not in the list.
    return form ? FindListIndex(FormControls(*form, kEdits), edit) : 0;
}

EditFrameSnapshot TakeEditFrameSnapshot(HWND edit, const SkinEditRecord& record, std::optional<bool> focused,
                                        std::optional<bool> hot)
{
    EditFrameSnapshot frame;
    RECT r = {};
    // Width and height are those of the window rectangle, so the ring image covers the frame and
    // the client area.
    GetWindowRect(edit, &r);
    frame.width = r.right - r.left;
    frame.height = r.bottom - r.top;
    frame.client = GetEditNonClientOffsets(edit);
    frame.borderKind = GetBorderKind(edit);
    frame.focused = focused.value_or(record.focused);
    frame.hot = hot.value_or(record.hot);
    frame.veil = g_veilEnabled;
    frame.veilAlpha = g_veilAlpha;
    // The ground is worked out only when lines will be drawn, because DrawEditBorderLines draws
    // nothing for kBorderNone. With the veil off the ring is opaque white, so white is the ground.
    if (frame.borderKind != kBorderNone)
        frame.ground = frame.veil ? RingGround(edit, frame.width, frame.height, frame.veilAlpha) : PlainGround(kWhite);
    return frame;
}

void DrawEditBorderLines(GdipGraphics& graphics, int width, int height, int borderKind, bool focused, bool hot,
                         const TextGround& ground)
{
    if (borderKind == kBorderNone)
        return;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // A hot look is drawn only on a 3-D edge, the one border with room for an inner line; a hot
    // line border is drawn as if it were not hot.
    if (hot && borderKind == kBorderEdge) {
        // The outer pair is white at 60 with the theme colour at 90 over it, neither adjusted to
        // the ground. Only the inner line goes through VisibleLine; it is drawn at (1, 1) with
        // size w - 3 by h - 3, which covers pixels 1 to 58 for a width of 60.
        DrawRectangleLine(graphics, 0, 0, w - 1, h - 1, MakeArgbColor(kWhite, 60));
        DrawRectangleLine(graphics, 0, 0, w - 1, h - 1, MakeArgbColor(g_themeColour, 90));
        DrawRectangleLine(graphics, 1, 1, w - 3, h - 3, VisibleLine(g_themeColour, 180, ground));
        return;
    }
    // Every other case draws one outer line: the theme colour at 180 when focused, else black at
    // 80, each adjusted to show on the ground.
    DrawRectangleLine(graphics, 0, 0, w - 1, h - 1,
                      focused ? VisibleLine(g_themeColour, 180, ground) : VisibleLine(kBlack, 80, ground));
}

void DrawEditFrameFace(GdipGraphics& graphics, const EditFrameSnapshot& frame)
{
    const float w = static_cast<float>(frame.width);
    const float h = static_cast<float>(frame.height);
    const RECT& c = frame.client;
    // The clip is the window rectangle XOR the client rectangle, so the fill below stays off the
    // client area the Edit paints itself.
    graphics.SetClipRect(0, 0, w, h, kCombineReplace);
    graphics.SetClipRect(static_cast<float>(c.left), static_cast<float>(c.top), static_cast<float>(c.right - c.left),
                         static_cast<float>(c.bottom - c.top), kCombineXor);
    if (frame.veil) {
        // With the veil, the ring shows what lies behind under the white veil; without it, the
        // ring is cleared to opaque white.
        FillVeil(graphics, 0, 0, w, h, frame.veilAlpha);
    } else {
        graphics.GraphicsClear(MakeArgbColor(kWhite, 255));
    }
    DrawEditBorderLines(graphics, frame.width, frame.height, frame.borderKind, frame.focused, frame.hot, frame.ground);
    // The clip is reset so the caller's graphics is not left limited to the ring.
    graphics.ResetClip();
}

void PaintEditBorder(HWND edit, std::optional<bool> focused, std::optional<bool> hot, GdipGraphics& graphics)
{
    // An Edit that lies in no skinned form gets no lines.
    if (FindOwningSkinnedWindow(edit) == 0)
        return;
    // A registered Edit fills any flag not given from its record; for an unregistered Edit those
    // flags end up false.
    if (const SkinEditRecord* record = FindOwnRecord(edit, kEdits)) {
        focused = focused.value_or(record->focused);
        hot = hot.value_or(record->hot);
    }
    RECT r = {};
    GetWindowRect(edit, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    // The ground is read as in the snapshot but whatever the border kind; for kBorderNone the
    // lines are skipped anyway.
    DrawEditBorderLines(graphics, width, height, GetBorderKind(edit), focused.value_or(false), hot.value_or(false),
                        g_veilEnabled ? RingGround(edit, width, height, g_veilAlpha) : PlainGround(kWhite));
}

void PaintEditFrame(HWND edit, std::optional<bool> focused, std::optional<bool> hot)
{
    if (const SkinEditRecord* record = FindOwnRecord(edit, kEdits))
        PaintFrameOf(edit, *record, focused, hot);
}

void PaintEditBackground(HWND edit, HDC dc)
{
    // The client rectangle in window coordinates gives the client area's size, and the image is
    // copied to (0, 0) of the given DC.
    const RECT c = GetEditNonClientOffsets(edit);
    HDC memory = MakeTextBoxBackgroundDc(edit);
    if (!memory)
        return;
    BitBlt(dc, 0, 0, c.right - c.left, c.bottom - c.top, memory, 0, 0, SRCCOPY);
    ReleaseMemoryDC(memory);
}

LRESULT CALLBACK EditWindowProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    // An Edit no longer in any form's list still passes every message on to the procedure it had
    // before.
    const OwnRecord<SkinEditRecord> own = LookUpOwnRecord(edit, kEdits);
    if (!own.record)
        return CallPreviousProc(edit, message, wParam, lParam);
    SkinEditRecord& record = *own.record;
    // The previous procedure is read once, before any handling, so passing a message on does not
    // go through the record again.
    const WNDPROC previous = record.previousProc;
    const auto pass = [&] { return CallRecordedProc(previous, edit, message, wParam, lParam); };

    switch (message) {
    case WM_DESTROY:
        // The colour objects and their properties are freed before the native code sees
        // WM_DESTROY.
        FreeControlColourObjects(edit);
        break;
    case WM_NCDESTROY:
        // The overlays are destroyed at the Edit's last message.
        DestroyScrollOverlays(record.verticalScrollBar, record.horizontalScrollBar, edit);
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(edit, record, *own.form, own.listIndex, GetWindowLongPtrA(edit, GWL_STYLE));
        break;
    case WM_MOUSELEAVE:
        // Clearing the form's hot index makes the next move over any control count as an entry;
        // the ring is repainted with the record's flags, focus included.
        own.form->prevHotIndex = 0;
        PaintFrameOf(edit, record, record.focused);
        break;
    case WM_SHOWWINDOW:
        // Showing or hiding the Edit brings its overlays in step and raises them.
        SyncOwnOverlays(edit, record, true);
        break;
    case WM_MOVE:
        // A move puts another part of the background behind the Edit, so with the veil the client
        // area is erased again.
        if (g_veilEnabled)
            InvalidateRect(edit, nullptr, TRUE);
        SyncOwnOverlays(edit, record, false);
        break;
    case WM_WINDOWPOSCHANGING:
        MarkContainerDirty(edit);
        break;
    case WM_WINDOWPOSCHANGED:
    case WM_GETMINMAXINFO:
        // RaisesOverlays decides from the message and its data whether the overlays are also
        // raised.
        SyncOwnOverlays(edit, record, RaisesOverlays(message, lParam));
        break;
    case WM_ERASEBKGND:
        // Without the veil, the native Edit erases its own background.
        if (!g_veilEnabled)
            break;
        // With the veil, the skin paints what lies behind and answers 1, so the native code does
        // not erase over it.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        PaintEditBackground(edit, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PAINT:
        // The ring is painted first; the message then goes on to the native code, which paints the
        // text.
        PaintFrameOf(edit, record);
        break;
    case WM_SETFOCUS:
        // The flag only records focus; the ring shows it at its next paint.
        record.focused = true;
        break;
    case WM_KILLFOCUS:
        record.focused = false;
        // A combo box's edit field shows the frame at once; others repaint with their text.
        if (GetWindowClassName(GetParent(edit)) == kComboClass)
            PaintFrameOf(edit, record, std::nullopt, false);
        else
            InvalidateRect(edit, nullptr, TRUE);
        break;
    case WM_SETTEXT:
    // These repaint the overlays before the native code acts. WM_SETTEXT also changes the text, so
    // ShowBarsAsTheTextNeeds follows it afterwards.
    case WM_MOUSEWHEEL:
    case WM_NCLBUTTONDOWN:
        RepaintScrollOverlays(edit, record, GetWindowLongPtrA(edit, GWL_STYLE));
        break;
    case WM_KEYDOWN: {
        // A key may move the caret and scroll the text, so the veiled background and the overlays
        // follow it.
        const LONG_PTR style = GetWindowLongPtrA(edit, GWL_STYLE);
        InvalidateWhenVeiledWithoutBars(edit, style);
        RepaintScrollOverlays(edit, record, style);
        break;
    }
    case WM_LBUTTONDOWN:
        // The pressed flag lets mouse moves follow a drag selection.
        record.pressed = true;
        InvalidateWhenVeiledWithoutBars(edit, GetWindowLongPtrA(edit, GWL_STYLE));
        break;
    case WM_LBUTTONUP:
        record.pressed = false;
        break;
    case WM_VSCROLL:
    case WM_HSCROLL: {
        // The client area is invalidated before the native code scrolls, so the veiled background
        // is repainted under the scrolled text.
        if (g_veilEnabled)
            InvalidateRect(edit, nullptr, TRUE);
        // The native code scrolls first; only then is the bar of that direction repainted, so it
        // shows the new thumb.
        const LRESULT result = pass();
        // The bar is repainted once the Edit has scrolled.
        const bool vertical = message == WM_VSCROLL;
        RepaintScrollOverlays(edit, record, GetWindowLongPtrA(edit, GWL_STYLE), vertical, !vertical);
        return result;
    }
    case WM_NCPAINT: {
        // The Edit's own code never sees it: the ring is the skin's. DefWindowProcA validates the
        // frame; under Wine it still draws a WS_BORDER line, so the ring and the overlays come after it.
        const LRESULT result = DefWindowProcA(edit, WM_NCPAINT, kNoRegion, lParam);
        // The ring and then the overlays are painted after DefWindowProcA, so they cover any line
        // it drew.
        PaintFrameOf(edit, record);
        RepaintScrollOverlays(edit, record, GetWindowLongPtrA(edit, GWL_STYLE));
        return result;
    }
    case WM_NCMOUSEMOVE:
        // Non-client moves highlight the part of an overlay under the pointer, whose position is
        // in lParam.
        HighlightScrollOverlays(edit, record, GetWindowLongPtrA(edit, GWL_STYLE), lParam);
        break;
    default:
        break;
    }
    // A message that cannot change the text just goes on to the native code.
    if (!ChangesText(message))
        return pass();
    // The record from before the call is not reused, since the window may be gone; only a record
    // still found gets its bars brought in step.
    const LRESULT result = pass();
    // What the text changed may end the edit's window (Enter closing a window): look the record up again.
    if (SkinEditRecord* still = FindOwnRecord(edit, kEdits))
        ShowBarsAsTheTextNeeds(edit, *still);
    return result;
}
