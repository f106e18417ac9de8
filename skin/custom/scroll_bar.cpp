// The scroll bar's creation, window procedure, scroll actions, hit test, hover and detach, and the
// methods a host feeds it through.
#include "skin/core/drawing_primitives.h"
#include "skin/custom/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "skin/controls/control_framework.h"
#include "skin/controls/message_words.h"
#include "skin/core/item_place_question.h"
#include "skin/core/memory_dc.h"
#include "skin/custom/custom_control_frame.h"
#include "skin/custom/scroll_bar_record.h"

namespace {

// Takes the low 16 bits as a signed value, so a point left of the window, as the mouse can report
// while captured during a drag, comes out negative rather than near 65535.
int MouseX(LPARAM lParam)
{
    return static_cast<int16_t>(LowWord(static_cast<uint32_t>(lParam)));
}

int MouseY(LPARAM lParam)
{
    return HighWord(static_cast<uint32_t>(lParam));
}

// Both edges count as inside, so a point on an edge shared by two parts matches whichever part
// HitTestScrollPart tests first.
bool Contains(const RectF& r, int x, int y)
{
    return r.x <= x && x <= r.x + r.width && r.y <= y && y <= r.y + r.height;
}

// Reads the host's form number before attaching, sets the record's defaults (range 1 to 100, step
// 1, page 10, position 1, fully transparent back colour), lays the bar out and starts the repeat
// timer. Returns the index from AttachCustomControl; the window is stored only when that index is
// positive.
int CreateBar(SkinScrollBar& object, HWND window, int mode, const ScrollBarOptions& options)
{
    // Only a stand-alone bar belongs to a form itself; a host keeps the form number it had.
    const LONG_PTR hostFormNumber = GetWindowProp(window, kPropFormNumber);
    const int index = AttachCustomControl(
        g_scrollBars, window, kScrollBarKeys, ScrollBarWindowProcThunk, [&](ScrollBarRecord& bar) {
            if (mode != kScrollBarStandAlone)
                SetWindowProp(window, kPropFormNumber, hostFormNumber);
            bar.minimum = options.minimum.value_or(1);
            bar.maximum = options.maximum.value_or(100);
            bar.step = options.step.value_or(1);
            bar.page = options.page.value_or(10);
            bar.position = options.position.value_or(1);
            bar.backColour = options.backColour.value_or(GetSysColor(COLOR_BTNFACE));
            bar.backAlpha = options.backAlpha.value_or(0);
            bar.mode = mode;
            // The thumb's height is set before LayoutScrollBar and ComputeScrollThumb run on this
            // new record.
            bar.thumbRect.height = kScrollThumbLength;
            LayoutScrollBar(window);
            ComputeScrollThumb(window);
            bar.dirty = true;
            // This timer drives the held-button repeat in WM_TIMER; arrow and track clicks scroll
            // only on its ticks.
            SetTimer(window, kScrollRepeatTimer, kScrollRepeatPeriod, nullptr);
        });
    if (index > 0)
        object.window = window;
    return index;
}

// If minimum exceeds maximum, maximum wins: minimum 5, maximum 3 and position 4 give max(4,5)=5,
// then min(5,3)=3.
void ClampPosition(ScrollBarRecord& bar)
{
    bar.position = std::min(std::max(bar.position, bar.minimum), bar.maximum);
}

// The thumb follows the mouse within its run; the position follows the thumb. A thumb that fills its
// whole run has nowhere to go.
void DragThumb(ScrollBarRecord& bar, LPARAM mouse)
{
    // travel is the run the thumb can move over. ratio is range values per pixel: range 1 to 100
    // with travel 50 gives 100/50 = 2, so a stand-alone thumb at y=40 gives position (40-15)*2 =
    // 50.
    const int travel = static_cast<int>(bar.barRect.height - kScrollThumbLength - bar.thumbRect.height);
    if (travel <= 0)
        return;
    const double ratio = static_cast<double>(bar.maximum - bar.minimum + 1) / travel;
    const int y = MouseY(mouse);
    bar.thumbRect.y += static_cast<float>(y - bar.dragOriginY);
    const float lowest = bar.barRect.height - bar.thumbRect.height;
    // A stand-alone bar keeps the thumb 15 pixels from each end, an embedded one 16 from the top
    // and 13 from the bottom. A detached bar matches neither branch: its thumb moves without
    // bounds and its position is only clamped.
    if (bar.mode == kScrollBarStandAlone) {
        bar.thumbRect.y = std::min(std::max(bar.thumbRect.y, 15.0f), lowest - 15);
        bar.position = static_cast<int>((bar.thumbRect.y - 15) * ratio);
    } else if (bar.mode == kScrollBarEmbedded) {
        bar.thumbRect.y = std::min(std::max(bar.thumbRect.y, 16.0f), lowest - 13);
        bar.position = static_cast<int>((bar.thumbRect.y - 16) * ratio);
    }
    ClampPosition(bar);
    bar.dragOriginY = y;
}

}  // namespace

// Looks the record up by window on every call, so every method sees null once the control has been
// detached and checks for it.
ScrollBarRecord* SkinScrollBar::Record() const
{
    return FindScrollBar(window);
}

int SkinScrollBar::Create(HWND barWindow, std::optional<bool> standAlone, const ScrollBarOptions& options)
{
    // A missing standAlone flag means an embedded bar.
    return CreateBar(*this, barWindow, standAlone.value_or(false) ? kScrollBarStandAlone : kScrollBarEmbedded,
                     options);
}

int SkinScrollBar::CreateDetached(HWND barWindow, const ScrollBarOptions& options)
{
    return CreateBar(*this, barWindow, kScrollBarDetached, options);
}

bool SkinScrollBar::SetTargetDC(HDC dc) const
{
    ScrollBarRecord* bar = Record();
    if (!bar)
        return false;
    bar->targetDC = dc;
    return Refresh();
}

// A stand-alone bar is invalidated and repainted through WM_PAINT, an embedded bar is painted at
// once, and a detached bar is only laid out and marked dirty.
bool SkinScrollBar::Refresh() const
{
    ScrollBarRecord* bar = Record();
    if (!bar)
        return false;
    LayoutScrollBar(window);
    bar->dirty = true;
    if (bar->mode == kScrollBarStandAlone)
        InvalidateRect(window, nullptr, FALSE);
    else if (bar->mode == kScrollBarEmbedded)
        PaintScrollBar(window);
    return true;
}

int SkinScrollBar::Position(std::optional<int> position) const
{
    ScrollBarRecord* bar = Record();
    if (!bar)
        return 0;
    // A new position is stored unclamped. The record is fetched again after Refresh, because
    // painting may detach the control and free it.
    if (position) {
        bar->position = *position;
        ComputeScrollThumb(window);
        Refresh();
        if (!(bar = Record()))
            return 0;
    }
    return bar->position;
}

// Replaces only the values that are given. Nothing is clamped, the thumb is not recomputed and
// nothing is repainted, so a caller follows this with Position or Refresh.
bool SkinScrollBar::SetRange(std::optional<int> minimum, std::optional<int> maximum, std::optional<int> step,
                             std::optional<int> page, std::optional<int> position) const
{
    ScrollBarRecord* bar = Record();
    if (!bar)
        return false;
    bar->minimum = minimum.value_or(bar->minimum);
    bar->maximum = maximum.value_or(bar->maximum);
    bar->step = step.value_or(bar->step);
    bar->page = page.value_or(bar->page);
    bar->position = position.value_or(bar->position);
    return true;
}

// A detached control yields default rectangles. Otherwise each rectangle is truncated from its
// float form.
ScrollPartRects SkinScrollBar::GetPartRects() const
{
    const ScrollBarRecord* bar = Record();
    if (!bar)
        return ScrollPartRects();
    return ScrollPartRects{TruncatedRect(bar->barRect), TruncatedRect(bar->upRect), TruncatedRect(bar->downRect),
                           TruncatedRect(bar->thumbRect)};
}

int SkinScrollBar::HitTest(int x, int y) const
{
    return Record() ? HitTestScrollPart(window, x, y) : kScrollHitNone;
}

bool SkinScrollBar::SetScrollCallback(SkinCallback handler) const
{
    ScrollBarRecord* bar = Record();
    if (!bar)
        return false;
    bar->scrollCallback = handler;
    return true;
}

bool SkinScrollBar::SetThumbLength(int length) const
{
    ScrollBarRecord* bar = Record();
    if (!bar)
        return false;
    // Only the stored height changes. The bar is not laid out again until Refresh or a creation
    // runs LayoutScrollBar.
    bar->thumbRect.height = static_cast<float>(length);
    return true;
}

bool SkinScrollBar::SetBarLength(int length) const
{
    ScrollBarRecord* bar = Record();
    if (!bar)
        return false;
    bar->barRect.height = static_cast<float>(length);
    return true;
}

// Step and page moves stop at the bounds. For page and wheel actions an argument of 0 moves toward
// minimum and any other value toward maximum.
void ApplyScrollAction(HWND window, LPARAM argument, int action)
{
    ScrollBarRecord* bar = FindScrollBar(window);
    if (!bar)
        return;
    switch (action) {
    case kScrollDrag:
        DragThumb(*bar, argument);
        break;
    case kScrollStepUp:
        bar->position = std::max(bar->position - bar->step, bar->minimum);
        break;
    case kScrollStepDown:
        bar->position = std::min(bar->position + bar->step, bar->maximum);
        break;
    case kScrollPage:
        if (argument == 0)
            bar->position = std::max(bar->position - bar->page, bar->minimum);
        else
            bar->position = std::min(bar->position + bar->page, bar->maximum);
        break;
    case kScrollWheel: {
        // A wheel notch is a tenth of the page, but at least 1. Page 35 gives 3.5, so position 20
        // becomes int(16.5) = 16. Page 5 gives a notch of 1.
        const double tenth = bar->page / 10.0;
        const double notch = tenth >= 1 ? tenth : 1;
        if (argument == 0)
            bar->position = std::max(static_cast<int>(bar->position - notch), bar->minimum);
        else
            bar->position = std::min(static_cast<int>(bar->position + notch), bar->maximum);
        break;
    }
    default:
        return;
    }
    // A drag has already placed the thumb from the mouse, so the thumb is recomputed from the
    // position only for the other actions.
    if (action != kScrollDrag)
        ComputeScrollThumb(window);
    bar->dirty = true;
    PaintScrollBar(window);
    // The record is found again because painting may have detached the control. The callback
    // receives the window handle and the new position.
    if ((bar = FindScrollBar(window)) != nullptr && bar->scrollCallback)
        InvokeCallback(bar->scrollCallback, {HandleToLong(bar->hwnd), bar->position});
}

int HitTestScrollPart(HWND window, int x, int y)
{
    const ScrollBarRecord* bar = FindScrollBar(window);
    if (!bar)
        return kScrollHitNone;
    // The thumb is tested first, so a point on the thumb reports the thumb and not the track
    // beneath it.
    if (Contains(bar->thumbRect, x, y))
        return kScrollHitThumb;
    if (Contains(bar->upRect, x, y))
        return kScrollHitUp;
    if (Contains(bar->downRect, x, y))
        return kScrollHitDown;
    if (Contains(bar->barRect, x, y))
        return kScrollHitTrack;
    return kScrollHitNone;
}

void SetScrollHoverPart(HWND window, int part)
{
    ScrollBarRecord* bar = FindScrollBar(window);
    // Repaints are skipped only when the track is hovered again. Any other part repaints on every
    // mouse move. lastHoverPart is written after the paint, on a freshly found record.
    if (!bar || (part == bar->lastHoverPart && part == kScrollHitTrack))
        return;
    bar->hoverPart = part;
    PaintScrollBar(window);
    if ((bar = FindScrollBar(window)) != nullptr)
        bar->lastHoverPart = part;
}

void BeginThumbDrag(HWND window, LPARAM position)
{
    // Stores the y coordinate from which DragThumb measures its first delta.
    if (ScrollBarRecord* bar = FindScrollBar(window))
        bar->dragOriginY = MouseY(position);
}

void DetachScrollBar(HWND window)
{
    DetachCustomControl(g_scrollBars, window, kScrollBarKeys, true, [](ScrollBarRecord&) {});
}

LRESULT CALLBACK ScrollBarWindowProcThunk(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ScrollBarWindowProc(window, message, wParam, lParam);
}

namespace {

// Where the asked arrow lies; 0 for any other name, and on a detached bar, whose parts lie in another
// window's coordinates.
LRESULT AnswerArrowPlace(const ScrollBarRecord& bar, ItemPlaceQuestion& question)
{
    if (bar.mode == kScrollBarDetached)
        return 0;
    if (AsksFor(question, kScrollUpArrowName))
        return AnswerItemPlace(question, TruncatedRect(bar.upRect));
    if (AsksFor(question, kScrollDownArrowName))
        return AnswerItemPlace(question, TruncatedRect(bar.downRect));
    return 0;
}

void OnButtonDown(HWND window, ScrollBarRecord& bar, LPARAM lParam)
{
    bar.held = true;
    const int y = MouseY(lParam);
    // Capture is taken only for the thumb, so a drag keeps receiving mouse moves outside the
    // window. Arrow and track presses set pressedPart and take effect on the next timer tick.
    switch (HitTestScrollPart(window, MouseX(lParam), y)) {
    case kScrollHitThumb:
        BeginThumbDrag(window, lParam);
        bar.pressedPart = kScrollDrag;
        SetCapture(window);
        break;
    case kScrollHitUp:
        bar.pressedPart = kScrollStepUp;
        break;
    case kScrollHitDown:
        bar.pressedPart = kScrollStepDown;
        break;
    case kScrollHitTrack:
        bar.pressedPart = kScrollPage;
        // A press above the thumb's top pages toward minimum (0), and anywhere else toward maximum
        // (1).
        bar.pageDirection = y < bar.thumbRect.y ? 0 : 1;
        break;
    default:
        bar.pressedPart = 0;
        break;
    }
}

}  // namespace

LRESULT ScrollBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ScrollBarRecord* bar = FindScrollBar(window);
    // A window without a record is still passed to the procedure saved in its properties.
    if (!bar)
        return CallPreviousProc(window, kScrollBarKeys, message, wParam, lParam);
    // Kept here: a handler may detach the control (its record goes, its properties stay).
    const WNDPROC previous = bar->oldWndProc;
    const bool standAlone = bar->mode == kScrollBarStandAlone;
    // When a question is answered, 1 is returned without calling the previous procedure.
    if (ItemPlaceQuestion* question = AskedItemPlace(message, lParam)) {
        if (AnswerArrowPlace(*bar, *question))
            return 1;
    }
    switch (message) {
    case WM_WINDOWPOSCHANGING:
        if (standAlone)
            MarkContainerDirty(window);
        break;
    case WM_MOVE:
        if (standAlone) {
            bar->dirty = true;
            InvalidateRect(window, nullptr, FALSE);
        }
        break;
    case WM_SIZE:
        bar->dirty = true;
        break;
    // Only a stand-alone bar owns its target DC. After DetachScrollBar the record is gone, so the
    // code below the switch uses only previous and the window.
    case WM_NCDESTROY:
        if (standAlone) {
            ReleaseMemoryDC(bar->targetDC);
            bar->targetDC = nullptr;
        }
        KillTimer(window, kScrollRepeatTimer);
        DetachScrollBar(window);
        break;
    case WM_ERASEBKGND:
        if (standAlone)
            return EraseTransparently(wParam);
        break;
    case WM_PAINT:
        if (standAlone)
            return RunPaintCycle(window, wParam, lParam, [window](HDC dc) {
                const ScrollBarRecord* painted = FindScrollBar(window);
                if (painted && painted->dirty)
                    PaintScrollBar(window, dc);
                else
                    BlitScrollBarBuffer(window);
            });
        break;
    case WM_MOUSEMOVE:
        TrackMouseLeave(window);
        // The drag is applied before the hover test, so hit testing sees the thumb where it has
        // just moved.
        if (bar->pressedPart == kScrollDrag && bar->held)
            ApplyScrollAction(window, lParam, kScrollDrag);
        SetScrollHoverPart(window, HitTestScrollPart(window, MouseX(lParam), MouseY(lParam)));
        break;
    case WM_MOUSELEAVE:
        // Clearing held stops the timer repeat once the mouse leaves the bar.
        bar->held = false;
        SetScrollHoverPart(window, kScrollHitNone);
        break;
    case WM_LBUTTONDOWN:
        OnButtonDown(window, *bar, lParam);
        break;
    case WM_LBUTTONUP:
        bar->held = false;
        bar->pressedPart = 0;
        ReleaseCapture();
        break;
    case WM_TIMER:
        // Every timer message counts as a tick: a host must not use timer 1 for anything else.
        if (bar->held && (bar->pressedPart == kScrollStepUp || bar->pressedPart == kScrollStepDown))
            ApplyScrollAction(window, 0, bar->pressedPart);
        else if (bar->held && bar->pressedPart == kScrollPage)
            ApplyScrollAction(window, bar->pageDirection, kScrollPage);
        break;
    case WM_MOUSEWHEEL:
        ApplyScrollAction(window, HighWord(static_cast<uint32_t>(wParam)) > 0 ? 0 : 1, kScrollWheel);
        break;
    default:
        break;
    }
    // The scroll handler may have destroyed the window.
    if (!IsWindow(window))
        return 0;
    // Every message, handled here or not, is passed on to the procedure that was replaced.
    return CallRecordedProc(previous, window, message, wParam, lParam);
}
