#pragma once
// The ring of a list-type control: a thin frame the skin draws in the control's non-client area (what
// lies behind it under the white veil, or white, and a line by state), and the overlay scroll bars
// laid over its native bars (scroll_overlays.h), each painted again only when what it shows has
// changed. The family's procedure (list_family.h) and the kinds' paints call it. UI thread only.
#include <windows.h>

#include <optional>

#include "skin/controls/list_control_record.h"

class GdipGraphics;
struct SkinFormRecord;

// What the frame painter reads of the control.
struct ListFrameSnapshot {
    int width = 0;  // of the window rectangle
    int height = 0;
    RECT client = {};        // the client area in window coordinates (GetEditNonClientOffsets)
    bool keyedWhole = false;  // a combo box's list or a control without a border: nothing is drawn
    bool hot = false;
    bool focused = false;
    bool veil = false;
    int veilAlpha = 0;
    bool frameEffect = true;  // g_listFrameEffect: the hot frame is 2 pixels wide
};

// The snapshot of a registered control; a flag not given is the record's.
ListFrameSnapshot TakeListFrameSnapshot(const SkinListControlRecord& record, std::optional<bool> hot,
                                        std::optional<bool> focused);
// The ring (veil or white, the frame line) and the keyed client hole onto a graphics of the window's size.
void DrawListFrameFace(GdipGraphics& graphics, const ListFrameSnapshot& frame);

// When the ring is painted and how it leaves the overlays.
enum class RingPaint {
    kAlways,       // a new look (hover, focus) or a ring that may have been drawn over
    kWhenChanged,  // a client paint: the ring keeps its pixels unless its place, looks or background changed
    kOverBars,     // after the native frame and bars were drawn (WM_NCPAINT): the overlays too
};

// Paints the ring onto the control's window and into the form's back buffer, as `when` says, around
// the shown overlays, which keep their pictures unless those are out of date (RepaintOverlaysWhereDue).
// A flag not given is the record's. A list paints at every row it gets; the ring, the overlay and the
// rows each cost a few milliseconds under Wine.
void PaintListFrame(SkinListControlRecord& record, const SkinFormRecord* form, std::optional<bool> hot = std::nullopt,
                    std::optional<bool> focused = std::nullopt, RingPaint when = RingPaint::kAlways);
// Paints the ring of list-type control `listIndex` of form `formNumber`; a flag not given is the record's.
void PaintListControlFrame(int formNumber, int listIndex, std::optional<bool> hot = std::nullopt,
                           std::optional<bool> focused = std::nullopt);

// Paints the shown overlays of the directions asked for, no part hot, when what they show is out of
// date: the native bar draws itself over its overlay whenever its range, page or position change (and
// at every WM_NCPAINT, which passes `drawnOver`), and a moved overlay or a new frame behind it needs a
// new picture. Otherwise the overlay keeps the picture it has: painting one costs a memory context, the
// GDI+ layers and two decoded arrow pictures, and the list paints at every row it gets.
void RepaintOverlaysWhereDue(SkinListControlRecord& record, const SkinFormRecord* form, bool drawnOver,
                             bool vertical = true, bool horizontal = true);
// True when the ring and the shown overlays cover the whole frame: a ring is drawn, and each bar the
// control shows lies under its shown overlay. The native frame would then only be painted over.
bool RingAndOverlaysCoverTheFrame(const SkinListControlRecord& record);
// Shows, hides and moves the control's overlays as its native bars are (SyncOverlayWindows).
void SyncOwnOverlays(const SkinListControlRecord& record, bool raise);
// The ring as the frame painter last left it, from the back buffer.
void CopyFrameFromBackBuffer(const SkinListControlRecord& record);
