/*
 * Paints the skin's ring around a list-type control and keeps its overlay scroll bars current,
 * skipping work when nothing visible has changed. TakeListFrameSnapshot gathers the window size,
 * the client hole, the hot and focus flags and the global veil settings. PaintListFrame turns the
 * snapshot into a ListRingState, compares it with record.ringShown, and only then draws the face
 * through DrawListFrameFace and PaintNonClientRing. RepaintOverlaysWhereDue does the same for each
 * direction's overlay against record.verticalShown or record.horizontalShown. Both cached states
 * are written only after a paint, so they always describe what was last put on screen.
 */
#include "skin/controls/list_frame.h"

#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_pen.h"
#include "skin/controls/back_buffer_copies.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/control_styles.h"
#include "skin/controls/list_parts.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/scroll_overlays.h"
#include "skin/controls/window_classes.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/skin_colours.h"
#include "skin/core/skin_options.h"
#include "skin/core/window_rects.h"

namespace {

// Compares every field CurrentOverlayState fills, theme and framePaints included, so a new theme
// colour or a new frame paint of the form counts as out of date even when the bar's range and
// place are unchanged.
bool SameOverlayState(const OverlayState& a, const OverlayState& b)
{
    return a.painted == b.painted && EqualRect(&a.place, &b.place) && a.minimum == b.minimum &&
           a.maximum == b.maximum && a.page == b.page && a.position == b.position && a.theme == b.theme &&
           a.framePaints == b.framePaints;
}

// Captures what the overlay would show now: its screen rectangle, the native bar's range, page and
// position, the theme colour, and the form's frame-paint count (0 without a form). If
// GetScrollInfo fails, the scroll fields keep OverlayState's defaults.
OverlayState CurrentOverlayState(HWND control, HWND overlay, bool vertical, const SkinFormRecord* form)
{
    OverlayState state;
    state.painted = true;
    GetWindowRect(overlay, &state.place);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    if (GetScrollInfo(control, vertical ? SB_VERT : SB_HORZ, &info)) {
        state.minimum = info.nMin;
        state.maximum = info.nMax;
        state.page = static_cast<int>(info.nPage);
        state.position = info.nPos;
    }
    state.theme = g_themeColour;
    state.framePaints = form ? form->framePaints : 0;
    return state;
}

// One direction's overlay, shown, of a scroll style the control has; 0 otherwise.
HWND ShownOverlay(const SkinListControlRecord& record, LONG_PTR style, bool vertical)
{
    HWND overlay = vertical ? record.verticalScrollBar : record.horizontalScrollBar;
    const LONG_PTR bit = vertical ? WS_VSCROLL : WS_HSCROLL;
    // An overlay whose control has lost the matching scroll style counts as not shown, even while
    // its window is still visible.
    return overlay && (style & bit) && IsWindowVisible(overlay) ? overlay : nullptr;
}

// Captures the ring's inputs: the control's screen rectangle, the snapshot's client hole and look
// flags, the theme colour and the form's frame-paint count. PaintListFrame compares the result
// with record.ringShown when `when` is kWhenChanged.
ListRingState CurrentRingState(const SkinListControlRecord& record, const ListFrameSnapshot& frame,
                               const SkinFormRecord* form)
{
    ListRingState state;
    state.painted = true;
    GetWindowRect(record.hwnd, &state.place);
    state.client = frame.client;
    state.hot = frame.hot;
    state.focused = frame.focused;
    state.veil = frame.veil;
    state.frameEffect = frame.frameEffect;
    state.veilAlpha = frame.veilAlpha;
    state.theme = g_themeColour;
    state.framePaints = form ? form->framePaints : 0;
    return state;
}

bool SameRingState(const ListRingState& a, const ListRingState& b)
{
    return a.painted == b.painted && EqualRect(&a.place, &b.place) && EqualRect(&a.client, &b.client) &&
           a.hot == b.hot && a.focused == b.focused && a.veil == b.veil && a.frameEffect == b.frameEffect &&
           a.veilAlpha == b.veilAlpha && a.theme == b.theme && a.framePaints == b.framePaints;
}

}  // namespace

// Visits the vertical direction, then the horizontal one, skipping any not asked for or with no
// shown overlay. drawnOver bypasses the comparison because the native bar has already drawn over
// the overlay. Example: with drawnOver false and the same place, range, page, position and theme,
// the overlay is left alone.
void RepaintOverlaysWhereDue(SkinListControlRecord& record, const SkinFormRecord* form, bool drawnOver,
                             bool vertical, bool horizontal)
{
    const LONG_PTR style = GetWindowLongPtrA(record.hwnd, GWL_STYLE);
    for (const bool isVertical : {true, false}) {
        if (!(isVertical ? vertical : horizontal))
            continue;
        HWND overlay = ShownOverlay(record, style, isVertical);
        if (!overlay)
            continue;
        OverlayState& shown = isVertical ? record.verticalShown : record.horizontalShown;
        const OverlayState now = CurrentOverlayState(record.hwnd, overlay, isVertical, form);
        if (!drawnOver && SameOverlayState(now, shown))
            continue;
        PaintScrollOverlay(record.hwnd, overlay, isVertical, kOverlayHitNone,
                           isVertical ? record.verticalParts : record.horizontalParts);
        // Updated only after a paint, so a skipped direction keeps comparing against the picture
        // actually on screen.
        shown = now;
    }
}

// The ring holds the native bars' places, so it is painted around the shown overlays.
void PaintListFrame(SkinListControlRecord& record, const SkinFormRecord* form, std::optional<bool> hot,
                    std::optional<bool> focused, RingPaint when)
{
    const ListFrameSnapshot frame = TakeListFrameSnapshot(record, hot, focused);
    // A wholly keyed picture would change nothing anywhere.
    if (frame.keyedWhole)
        return;
    const ListRingState now = CurrentRingState(record, frame, form);
    // kAlways and kOverBars always paint the ring; kWhenChanged paints only when some field of the
    // ring state differs from the last painted one.
    if (when != RingPaint::kWhenChanged || !SameRingState(now, record.ringShown)) {
        // The client hole is keyed: only the ring reaches the screen and the back buffer.
        PaintNonClientRing(
            record.hwnd, frame.width, frame.height, frame.client,
            [&](GdipGraphics& graphics) { DrawListFrameFace(graphics, frame); },
            PlacesUnderShownOverlays(record.hwnd, record.verticalScrollBar, record.horizontalScrollBar));
        // The next kWhenChanged call compares against this, the state of the pixels just drawn.
        record.ringShown = now;
    }
    // The overlays are checked even when the ring was skipped. Only kOverBars forces them, since
    // after WM_NCPAINT the native bars have drawn over them.
    RepaintOverlaysWhereDue(record, form, when == RingPaint::kOverBars);
}

// False when no ring is drawn, or when a scroll bit is set whose overlay is missing or hidden,
// because that bar's native pixels would show. Example: WS_VSCROLL set with a hidden vertical
// overlay gives false; a ringed control with neither bit gives true.
bool RingAndOverlaysCoverTheFrame(const SkinListControlRecord& record)
{
    if (TakeListFrameSnapshot(record, std::nullopt, std::nullopt).keyedWhole)
        return false;
    const LONG_PTR style = GetWindowLongPtrA(record.hwnd, GWL_STYLE);
    for (const bool vertical : {true, false}) {
        const LONG_PTR bar = vertical ? WS_VSCROLL : WS_HSCROLL;
        if ((style & bar) && !ShownOverlay(record, style, vertical))
            return false;
    }
    return true;
}

void SyncOwnOverlays(const SkinListControlRecord& record, bool raise)
{
    SyncOverlayWindows(record.hwnd, false, record.verticalScrollBar, record.horizontalScrollBar, raise);
}

// Restores the ring from the back buffer instead of redrawing it. Like PaintListFrame, it does
// nothing when the whole picture would be colour key.
void CopyFrameFromBackBuffer(const SkinListControlRecord& record)
{
    const ListFrameSnapshot frame = TakeListFrameSnapshot(record, std::nullopt, std::nullopt);
    if (!frame.keyedWhole)
        BlitRingFromBackBuffer(record.hwnd, frame.width, frame.height, frame.client);
}

// width and height are of the whole window rectangle, so client is in the same window coordinates.
// keyedWhole holds when the record has a kind that draws no ring, or when the control has no
// border; a record without a kind draws unless it is borderless.
ListFrameSnapshot TakeListFrameSnapshot(const SkinListControlRecord& record, std::optional<bool> hot,
                                        std::optional<bool> focused)
{
    ListFrameSnapshot frame;
    RECT r = {};
    GetWindowRect(record.hwnd, &r);
    frame.width = r.right - r.left;
    frame.height = r.bottom - r.top;
    frame.client = GetEditNonClientOffsets(record.hwnd);
    frame.keyedWhole = (record.kind && !record.kind->drawsRing) || GetBorderKind(record.hwnd) == kBorderNone;
    frame.hot = hot.value_or(record.hot);
    frame.focused = focused.value_or(record.focused);
    frame.veil = g_veilEnabled;
    frame.veilAlpha = g_veilAlpha;
    frame.frameEffect = g_listFrameEffect;
    return frame;
}

// Draws in three clip passes. The ring (the window minus the client rectangle) gets the veil or
// opaque white, the client rectangle gets the colour key so it drops out, and the clip is then
// reset for the frame line. Hot with the effect gives a 2-pixel theme line; neither hot nor
// focused gives a faint black line; otherwise a 1-pixel theme line.
void DrawListFrameFace(GdipGraphics& graphics, const ListFrameSnapshot& frame)
{
    if (frame.keyedWhole) {
        graphics.GraphicsClear(MakeArgbColor(kColourKey, 255));
        return;
    }
    const float w = static_cast<float>(frame.width);
    const float h = static_cast<float>(frame.height);
    const RECT& c = frame.client;
    const float cx = static_cast<float>(c.left);
    const float cy = static_cast<float>(c.top);
    const float cw = static_cast<float>(c.right - c.left);
    const float ch = static_cast<float>(c.bottom - c.top);
    graphics.SetClipRect(0, 0, w, h, kCombineReplace);
    // XOR with the full window leaves only the band between the window edge and the client
    // rectangle.
    graphics.SetClipRect(cx, cy, cw, ch, kCombineXor);
    if (frame.veil) {
        FillVeil(graphics, 0, 0, w, h, frame.veilAlpha);
    } else {
        graphics.GraphicsClear(MakeArgbColor(kWhite, 255));
    }
    graphics.SetClipRect(cx, cy, cw, ch, kCombineReplace);
    graphics.GraphicsClear(MakeArgbColor(kColourKey, 255));
    graphics.ResetClip();

    GdipPen pen;
    if (frame.hot && frame.frameEffect) {
        pen.CreatePen(MakeArgbColor(g_themeColour, 200), 2);
        // A 2-pixel pen centred one pixel in covers the outer two pixels on every side; the
        // 1-pixel lines below run along the outermost pixels.
        graphics.DrawRectangle(pen, 1, 1, w - 2, h - 2);
    } else if (!frame.hot && !frame.focused) {
        pen.CreatePen(MakeArgbColor(kBlack, 90), 1);
        graphics.DrawRectangle(pen, 0, 0, w - 1, h - 1);
    } else {
        pen.CreatePen(MakeArgbColor(g_themeColour, 200), 1);
        graphics.DrawRectangle(pen, 0, 0, w - 1, h - 1);
    }
}

// Paints nothing when no live record exists at that index among the form's list controls.
void PaintListControlFrame(int formNumber, int listIndex, std::optional<bool> hot, std::optional<bool> focused)
{
    if (SkinListControlRecord* record = LiveRecordAt(formNumber, listIndex, kListControls))
        PaintListFrame(*record, SkinFormAt(formNumber), hot, focused);
}

