/*
 * Skins the common-control track bars of a form and repaints them with GDI+ over the whole window.
 * SkinTrackbars gives each child of the track-bar class a record built from its style, then
 * subclasses it with TrackbarWndProc. Painting runs from PaintTrackbar through
 * TakeTrackbarSnapshot, which copies the record and the control's current position, range,
 * selection, channel and thumb rectangles into a TrackbarSnapshot, to DrawTrackbarFace. The
 * record's hot flag chooses the large or small thumb; the window procedure sets it on mouse move
 * and clears it on mouse leave. Messages the whole-window paint handling does not consume still
 * reach the recorded previous procedure.
 */
#include "skin/controls/trackbar_family.h"

#include <commctrl.h>

#include <memory>

#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/trackbar_record.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/skin_colours.h"
#include "skin/core/skin_options.h"

namespace {

constexpr char kTrackbarClass[] = "msctls_trackbar32";
// Thickness in pixels of the channel when the bar has a selection range; the reported channel is
// narrowed to this and kept centred.
constexpr float kSelectedChannel = 4;
// Diameter of the thumb circle while the mouse is over the bar.
constexpr float kHotThumb = 11;
constexpr float kThumb = 6;

// The checks run in order, so TBS_NOTICKS wins over TBS_TOP and TBS_TOP wins over TBS_BOTH; with
// none of them set the ticks are bottom or right.
int TickModeOf(LONG_PTR style)
{
    if (HasStyleBits(style, TBS_NOTICKS))
        return kTickModeNone;
    if (HasStyleBits(style, TBS_TOP))
        return kTickModeTopOrLeft;
    if (HasStyleBits(style, TBS_BOTH))
        return kTickModeBoth;
    return kTickModeBottomOrRight;
}

void StrokeRectangle(GdipGraphics& graphics, const RectF& r, uint32_t argb)
{
    GdipPath path;
    path.CreatePath();
    path.AddPathRectangle(r.x, r.y, r.width, r.height);
    StrokePath(graphics, path, argb);
}

// The thumb is a circle of the given diameter, placed through axes so it follows the bar's
// orientation. It is filled solid white, then given a radial shade, then a dark outline, and the
// outline is drawn last so it stays on top.
void DrawThumb(GdipGraphics& graphics, const BarAxes& axes, float along, float across, float size)
{
    GdipPath circle;
    circle.CreatePath();
    const RectF r = axes.Rect(along, across, size, size);
    circle.AddPathEllipse(r.x, r.y, r.width, r.height);
    FillPathSolid(graphics, circle, MakeArgbColor(kWhite, 255));
    FillPathRadial(graphics, circle, MakeArgbColor(kWhite, 32), MakeArgbColor(kBlack, 60));
    StrokePath(graphics, circle, MakeArgbColor(kBlack, 60));
}

void PaintOwnTrackbar(HWND window)
{
    PaintOwnRecord(window, kTrackbars, PaintTrackbar);
}

}  // namespace

void SkinTrackbars(int formNumber, HWND parent)
{
    // The flags are read from the style once, here, and stored in the record; later style changes
    // do not reach the drawing.
    ForEachNewChild(formNumber, parent, kTrackbarClass, kTrackbars, [formNumber](HWND child) {
        const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
        auto record = std::make_unique<SkinTrackbarRecord>();
        record->hwnd = child;
        record->vertical = HasStyleBits(style, TBS_VERT);
        record->tickMode = TickModeOf(style);
        record->selectionRange = HasStyleBits(style, TBS_ENABLESELRANGE);
        // The unique_ptr is moved, so the form's track-bar list owns the record from here on.
        RegisterSkinnedControl(formNumber, FormControls(*SkinFormAt(formNumber), kTrackbars), std::move(record),
                               TrackbarWndProc);
    });
}

// Returns false and leaves bar untouched when the window has no track-bar record. Size comes from
// the window rectangle, and the position, range and rectangles are queried from the control on
// each call, so a snapshot is current at the moment it is taken.
bool TakeTrackbarSnapshot(HWND window, TrackbarSnapshot& bar)
{
    const SkinTrackbarRecord* record = FindOwnRecord(window, kTrackbars);
    if (!record)
        return false;
    RECT r = {};
    GetWindowRect(window, &r);
    bar.width = r.right - r.left;
    bar.height = r.bottom - r.top;
    bar.vertical = record->vertical;
    bar.tickMode = record->tickMode;
    bar.hot = record->hot;
    bar.selectionRange = record->selectionRange;
    bar.position = static_cast<float>(SendMessageA(window, TBM_GETPOS, 0, 0));
    bar.maximum = static_cast<float>(SendMessageA(window, TBM_GETRANGEMAX, 0, 0));
    // Both rectangles come back in client coordinates and are written straight into the snapshot's
    // RECTs.
    SendMessageA(window, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&bar.channel));
    SendMessageA(window, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&bar.thumb));
    bar.selectionStart = static_cast<float>(SendMessageA(window, TBM_GETSELSTART, 0, 0));
    bar.selectionEnd = static_cast<float>(SendMessageA(window, TBM_GETSELEND, 0, 0));
    bar.frameEffect = g_trackbarEffect;
    return true;
}

void DrawTrackbarFace(GdipGraphics& graphics, const TrackbarSnapshot& bar)
{
    const BarAxes axes{bar.vertical};
    // The trough is drawn first so the channel, lines and thumb lie on top of it.
    if (bar.frameEffect)
        DrawSoftTrough(graphics, static_cast<float>(bar.width), static_cast<float>(bar.height), bar.vertical, 30, 3);

    // The channel: the reported one, or 4 pixels centred in it when the bar shows a selection.
    const float start = static_cast<float>(bar.channel.left);
    // The channel's left and right are always taken as the along-axis extent and its top and
    // bottom as the across extent; axes turns them for vertical bars.
    const float length = static_cast<float>(bar.channel.right - bar.channel.left);
    float across = static_cast<float>(bar.channel.top);
    float thickness = static_cast<float>(bar.channel.bottom - bar.channel.top);
    if (bar.selectionRange) {
        // Example: with a reported thickness of 10, across moves down (10 - 4) / 2 = 3 and the
        // thickness becomes 4.
        across += (thickness - kSelectedChannel) / 2;
        thickness = kSelectedChannel;
    }
    GdipPath channel;
    const RectF lane = axes.Rect(start, across, length, thickness);
    MakeRoundRectPath(channel, lane.x, lane.y, lane.width, lane.height, 1);
    FillPathGradient(graphics, channel,
                     {axes.Point(0, across), axes.Point(0, across + thickness), MakeArgbColor(kBlack, 50),
                      MakeArgbColor(kBlack, 40)});

    // Without a positive maximum there is no scale for the selection.
    if (bar.selectionRange && bar.maximum > 0) {
        // Pixels per unit of range. Example: a length of 200 and a maximum of 100 give 2, so a
        // selection of 10..30 is a line starting at start + 21 that is 40 - 3 = 37 pixels long.
        const float scale = length / bar.maximum;
        StrokeRectangle(graphics,
                        axes.Rect(start + bar.selectionStart * scale + 1, across + 1,
                                  (bar.selectionEnd - bar.selectionStart) * scale - 3, 1),
                        MakeArgbColor(kWhite, 200));
    }

    // At the maximum, the filled line is lengthened by 10 pixels and the resting thumb is moved 8
    // pixels along so that it meets the end.
    const bool atMaximum = bar.position == bar.maximum;
    const float thumbNear = static_cast<float>(bar.vertical ? bar.thumb.top : bar.thumb.left);
    // This is the filled part of the bar, drawn in the theme colour. Example: with start 10 and
    // the thumb's near edge at 60, it runs from 11 for 60 - 10 - 2 = 48 pixels.
    StrokeRectangle(graphics,
                    axes.Rect(start + 1, across + 1, thumbNear - start - 2 + (atMaximum ? 10 : 0), 1),
                    MakeArgbColor(g_themeColour, 200));

    if (bar.hot) {
        // The hot thumb sits (11 - 3) / 2 = 4 pixels before across and is pushed 2 pixels for top
        // or left ticks and 1 for both. Example: with across 20 and top ticks it lands at 20 - 4 +
        // 2 = 18.
        float shift = 0;
        if (bar.tickMode == kTickModeTopOrLeft)
            shift = 2;
        else if (bar.tickMode == kTickModeBoth)
            shift = 1;
        DrawThumb(graphics, axes, thumbNear, across - (kHotThumb - 3) / 2 + shift, kHotThumb);
    } else {
        DrawThumb(graphics, axes, thumbNear + (atMaximum ? 8 : 0), across - (kThumb - 3) / 2, kThumb);
    }
}

// Nothing is drawn when the list slot has no live record or the snapshot fails.
void PaintTrackbar(int formNumber, int listIndex)
{
    const SkinTrackbarRecord* record = LiveRecordAt(formNumber, listIndex, kTrackbars);
    TrackbarSnapshot bar;
    if (record && TakeTrackbarSnapshot(record->hwnd, bar))
        PaintOverWholeWindow(record->hwnd, bar.width, bar.height, false,
                             [&](GdipGraphics& graphics) { DrawTrackbarFace(graphics, bar); });
}

LRESULT CALLBACK TrackbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const OwnRecord<SkinTrackbarRecord> own = LookUpOwnRecord(window, kTrackbars);
    if (!own.record)
        return CallPreviousProc(window, message, wParam, lParam);
    SkinTrackbarRecord* bar = own.record;
    SkinFormRecord* form = own.form;
    const WNDPROC previous = bar->previousProc;
    LRESULT result = 0;
    // Paint messages that HandleWholeWindowPaint takes return its result at once and never reach
    // the previous procedure.
    if (HandleWholeWindowPaint(window, message, wParam, lParam, PaintOwnTrackbar, result))
        return result;
    switch (message) {
    case WM_MOUSEMOVE:
        // Only when EnterControlHover returns true is the bar marked hot and repainted with the
        // large thumb.
        if (EnterControlHover(window, *form, own.listIndex, kHoverTrackbars)) {
            bar->hot = true;
            PaintOwnTrackbar(window);
        }
        break;
    case WM_MOUSELEAVE:
        // Leaving the control clears the form's prevHotIndex and the hot flag, then repaints with
        // the small thumb.
        form->prevHotIndex = 0;
        bar->hot = false;
        PaintOwnTrackbar(window);
        break;
    default:
        break;
    }
    return CallRecordedProc(previous, window, message, wParam, lParam);
}
