/*
 * Skins progress bars. SkinProgressBars gives each new progress child a record holding its
 * orientation and subclasses it with ProgressBarWndProc. That procedure passes whole-window paints
 * through PaintOwnProgressBar to PaintProgressBar and sends every other message to the previous
 * procedure. PaintProgressBar first reads the control into a ProgressSnapshot (size, position,
 * range and the ground behind it), then has DrawProgressFace draw the trough and the gradient bar
 * over the whole window.
 */
#include "skin/controls/progress_family.h"

#include <commctrl.h>

#include <memory>

#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/progress_record.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_colours.h"
#include "skin/core/skin_options.h"

namespace {

constexpr char kProgressClass[] = "msctls_progress32";

void PaintOwnProgressBar(HWND window)
{
    PaintOwnRecord(window, kProgressBars, PaintProgressBar);
}

}  // namespace

void SkinProgressBars(int formNumber, HWND parent)
{
    ForEachNewChild(formNumber, parent, kProgressClass, kProgressBars, [formNumber](HWND child) {
        auto record = std::make_unique<SkinProgressRecord>();
        record->hwnd = child;
        // The orientation is read from the style once, at registration; every later layout follows
        // this stored flag.
        record->vertical = HasStyleBits(GetWindowLongPtrA(child, GWL_STYLE), PBS_VERTICAL);
        RegisterSkinnedControl(formNumber, FormControls(*SkinFormAt(formNumber), kProgressBars), std::move(record),
                               ProgressBarWndProc);
    });
}

bool TakeProgressSnapshot(HWND window, ProgressSnapshot& bar)
{
    // A window with no record in the progress-bar list gives no snapshot, so nothing is painted
    // for it.
    const SkinProgressRecord* record = FindOwnRecord(window, kProgressBars);
    if (!record)
        return false;
    RECT r = {};
    GetWindowRect(window, &r);
    bar.width = r.right - r.left;
    bar.height = r.bottom - r.top;
    bar.vertical = record->vertical;
    bar.position = static_cast<int>(SendMessageA(window, PBM_GETPOS, 0, 0));
    PBRANGE range = {};
    SendMessageA(window, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
    bar.low = range.iLow;
    bar.high = range.iHigh;
    // The ground comes from a copy of what lies behind the window; when no such context can be
    // made, the snapshot keeps its default ground.
    if (HDC behind = CreateBackgroundDC(window, RECT{0, 0, bar.width, bar.height})) {
        bar.ground = GroundOf(behind);
        ReleaseMemoryDC(behind);
    }
    return true;
}

void DrawProgressFace(GdipGraphics& graphics, const ProgressSnapshot& bar)
{
    const float w = static_cast<float>(bar.width);
    const float h = static_cast<float>(bar.height);
    // Outline alpha 50 and face corner 1 for the progress trough.
    DrawSoftTrough(graphics, w, h, bar.vertical, 50, 1, bar.ground);

    // An empty or reversed range has no scale: the trough stands alone.
    const float span = static_cast<float>(bar.high) - static_cast<float>(bar.low);
    if (span <= 0)
        return;
    const float pos = static_cast<float>(bar.position);
    RectF fill;
    LinearGradient gradient;
    gradient.from = MakeArgbColor(kWhite, 90);
    gradient.to = MakeArgbColor(g_themeColour, 255);
    if (bar.vertical) {
        // A vertical bar grows up from the bottom: with h = 100, range 0 to 100 and position 30,
        // length is 30 and top is 70. Its gradient runs across the bar from left to right, while
        // the horizontal bar's runs from top to bottom.
        const int length = static_cast<int>(h / span * pos);
        const int top = static_cast<int>(h - h / span * pos);
        fill = RectF{0, static_cast<float>(top), w, static_cast<float>(length)};
        gradient.start = PointF{0, static_cast<float>(top)};
        gradient.end = PointF{w - 1, static_cast<float>(top)};
    } else {
        const int length = static_cast<int>(w / span * pos);
        fill = RectF{0, 0, static_cast<float>(length), h};
        gradient.start = PointF{0, 0};
        gradient.end = PointF{0, h - 1};
    }
    // A position at or below zero, or one too small to reach a whole pixel, leaves only the
    // trough.
    if ((bar.vertical ? fill.height : fill.width) <= 0)
        return;
    GdipPath path;
    // The bar is inset by 1 and shrunk by 3 with corner 3. A 200-wide horizontal bar at position
    // 50 of 0 to 100 has length 100, so the path is 1, 1, 97, h - 3.
    MakeRoundRectPath(path, fill.x + 1, fill.y + 1, fill.width - 3, fill.height - 3, 3);
    FillPathGradient(graphics, path, gradient);
    StrokePath(graphics, path, MakeArgbColor(g_themeColour, 150));
}

void PaintProgressBar(int formNumber, int listIndex)
{
    const SkinProgressRecord* record = LiveRecordAt(formNumber, listIndex, kProgressBars);
    ProgressSnapshot bar;
    // No live record at that index, or no snapshot, means no paint.
    if (record && TakeProgressSnapshot(record->hwnd, bar))
        PaintOverWholeWindow(record->hwnd, bar.width, bar.height, true,
                             [&](GdipGraphics& graphics) { DrawProgressFace(graphics, bar); });
}

LRESULT CALLBACK ProgressBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Mouse moves and leaves go straight on: progress bars take no part in the hover.
    LRESULT result = 0;
    if (FindOwnRecord(window, kProgressBars) &&
        HandleWholeWindowPaint(window, message, wParam, lParam, PaintOwnProgressBar, result))
        return result;
    return CallPreviousProc(window, message, wParam, lParam);
}
