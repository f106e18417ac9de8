#include "skin/controls/list_family.h"

#include <memory>

#include "skin/controls/address_field.h"
#include "skin/controls/combo_list.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/date_picker.h"
#include "skin/controls/drawing_core.h"
#include "skin/controls/list_box.h"
#include "skin/controls/list_frame.h"
#include "skin/controls/list_view.h"
#include "skin/controls/scroll_overlays.h"
#include "skin/controls/tree_view.h"
#include "skin/core/mouse_tracking.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"

namespace {

// The kinds in the order of the registering passes.
const ListKind* const kListKinds[] = {&kListBoxes, &kComboLists,     &kListViews,
                                      &kTreeViews, &kAddressFields, &kDatePickers};

// The message the host's message loop sends a control during keyboard navigation; ours sends none,
// so arrow keys do its work themselves (see WM_KEYDOWN).
constexpr UINT kNavigationMessage = WM_APP + 2;

// A move, a new size, showing or hiding: what the container behind the control must paint afresh for.
// A new frame alone (a scroll bar coming or going) leaves the container as it is.
bool ChangesPlace(const WINDOWPOS& position)
{
    return !(position.flags & SWP_NOMOVE) || !(position.flags & SWP_NOSIZE) ||
           (position.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW));
}

bool IsArrowKey(WPARAM key)
{
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

void RegisterList(int formNumber, HWND control, const ListKind& kind, bool withOverlays)
{
    auto record = std::make_unique<SkinListControlRecord>();
    record->hwnd = control;
    record->kind = &kind;
    if (withOverlays) {
        const LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE);
        const bool visible = (style & WS_VISIBLE) != 0;
        record->verticalScrollBar = CreateVScrollOverlay(control, visible && (style & WS_VSCROLL));
        record->horizontalScrollBar = CreateHScrollOverlay(control, visible && (style & WS_HSCROLL));
    }
    record->dirty = true;
    RegisterSkinnedControl(formNumber, FormControls(*SkinFormAt(formNumber), kListControls), std::move(record),
                           ListControlWndProc);
}

LRESULT Erase(HWND control, SkinListControlRecord& record, WPARAM wParam, LPARAM lParam)
{
    if (!g_veilEnabled)
        return CallRecordedProc(record.previousProc, control, WM_ERASEBKGND, wParam, lParam);
    return record.kind->eraseUnderVeil(control, record, wParam, lParam);
}

// The client area in the way chosen; the paint's start (BeginPaint) sends WM_NCPAINT first when the
// frame waits for its paint.
LRESULT PaintClient(HWND control, SkinListControlRecord& record, const SkinFormRecord& form, ListPaintWay way,
                    WPARAM wParam, LPARAM lParam)
{
    switch (way) {
    case ListPaintWay::kOverVeil:
        return record.kind->paintOverVeil(control, record, form, wParam, lParam);
    case ListPaintWay::kNative:
        return CallRecordedProc(record.previousProc, control, WM_PAINT, wParam, lParam);
    case ListPaintWay::kBackBuffer:
    default:
        BlitFormBackground(control);
        return DefWindowProcA(control, WM_PAINT, wParam, lParam);
    }
}

LRESULT Paint(HWND control, SkinListControlRecord& record, const SkinFormRecord& form, WPARAM wParam, LPARAM lParam)
{
    SyncOwnOverlays(record, false);
    // Only while the form is dragged, and the mouse has not rested on the control, does the last
    // picture stand in, its frame included.
    if (!(form.moving && !record.hoverSeen))
        record.dirty = true;
    const ListPaintWay way = ChooseListPaintWay(*record.kind, g_veilEnabled, record.dirty);
    if (way == ListPaintWay::kBackBuffer) {
        CopyFrameFromBackBuffer(record);
        return PaintClient(control, record, form, way, wParam, lParam);
    }
    // The ring after the client: a frame that waited for its paint got the ring and the overlays with
    // WM_NCPAINT, and the ring is not painted twice. The first client paint may have drawn the bars.
    const bool first = !record.clientPainted;
    const bool markedBefore = record.focusMarkShown;
    const LRESULT result = PaintClient(control, record, form, way, wParam, lParam);
    // The list's own paint after a row took the focus covers that row only: the focus mark goes from all
    // of it (once the paint has validated the control).
    if (record.focusMarkShown != markedBefore) {
        record.dirty = true;
        RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
    }
    record.clientPainted = true;
    PaintListFrame(record, &form, std::nullopt, std::nullopt, first ? RingPaint::kOverBars : RingPaint::kWhenChanged);
    return result;
}

void OnMouseMove(HWND control, SkinListControlRecord& record, SkinFormRecord& form, int listIndex)
{
    if (!record.hoverSeen)
        TrackMouseHoverAndLeave(control, 0);
    form.hotIndex = listIndex;
    if (form.prevHotIndex != form.hotIndex || form.hoverKind != kHoverListControls) {
        record.hot = true;
        PaintListFrame(record, &form, true);
        form.prevHotIndex = form.hotIndex;
        form.hoverKind = kHoverListControls;
    }
}

// The control's client area, not its children: the paints leave a list view's header alone, and the
// header need not paint again for every list paint.
void InvalidateList(HWND control, bool erase)
{
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | (erase ? RDW_ERASE : 0));
}

void InvalidateWhenVeiled(HWND control)
{
    if (g_veilEnabled)
        InvalidateList(control, true);
}

bool WantsFocusMark(const SkinListControlRecord& record)
{
    return record.kind->wantsFocusMark && record.kind->wantsFocusMark(record.hwnd);
}

}  // namespace

ListPaintWay ChooseListPaintWay(const ListKind& kind, bool veil, bool dirty)
{
    if (!dirty)
        return ListPaintWay::kBackBuffer;
    if (!veil || !kind.paintOverVeil)
        return ListPaintWay::kNative;
    return ListPaintWay::kOverVeil;
}

const ListKind* FindListKind(const std::string& className)
{
    for (const ListKind* kind : kListKinds) {
        if (className == kind->className)
            return kind;
    }
    return nullptr;
}

void SkinListControls(int formNumber, HWND parent)
{
    for (const ListKind* kind : kListKinds) {
        kind->skinChildren(formNumber, parent, [&](HWND control, bool withOverlays) {
            RegisterList(formNumber, control, *kind, withOverlays);
        });
    }
}

LRESULT CALLBACK ListControlWndProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const OwnRecord<SkinListControlRecord> own = LookUpOwnRecord(control, kListControls);
    if (!own.record || !own.record->kind)
        return CallPreviousProc(control, message, wParam, lParam);
    SkinListControlRecord& record = *own.record;
    const WNDPROC previous = record.previousProc;
    const auto pass = [&] { return CallRecordedProc(previous, control, message, wParam, lParam); };
    LRESULT answer = 0;
    if (record.kind->answerOwnMessage &&
        record.kind->answerOwnMessage(control, record, *own.form, message, wParam, lParam, answer))
        return answer;

    switch (message) {
    case WM_NCDESTROY:
        DestroyScrollOverlays(record.verticalScrollBar, record.horizontalScrollBar, control);
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(control, record, *own.form, own.listIndex);
        break;
    case WM_MOUSEHOVER:
        record.hoverSeen = true;
        break;
    case WM_MOUSELEAVE:
        record.hoverSeen = false;
        own.form->prevHotIndex = 0;
        record.hot = false;
        PaintListFrame(record, own.form, false);
        break;
    case WM_SHOWWINDOW:
        SyncOwnOverlays(record, true);
        break;
    case WM_WINDOWPOSCHANGING:
        if (lParam && ChangesPlace(*reinterpret_cast<const WINDOWPOS*>(lParam)))
            MarkContainerDirty(control);
        break;
    case WM_MOVE:
        InvalidateWhenVeiled(control);
        break;
    case WM_WINDOWPOSCHANGED:
    case WM_GETMINMAXINFO:
        SyncOwnOverlays(record, RaisesOverlays(message, lParam));
        record.dirty = true;
        break;
    case WM_ERASEBKGND:
        return Erase(control, record, wParam, lParam);
    case WM_PAINT:
        return Paint(control, record, *own.form, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        record.focused = message == WM_SETFOCUS;
        PaintListFrame(record, own.form);
        // A list view's focus mark comes or goes.
        if (record.focusMarkShown || WantsFocusMark(record)) {
            record.dirty = true;
            InvalidateRect(control, nullptr, FALSE);
        }
        break;
    case WM_SETTEXT:
        record.dirty = true;
        break;
    case WM_NCPAINT:
        // The skin's ring and the shown overlays cover the native border and bars, which are painted
        // first only where they would show.
        if (RingAndOverlaysCoverTheFrame(record)) {
            PaintListFrame(record, own.form);
            return 0;
        }
        DefWindowProcA(control, WM_NCPAINT, wParam, lParam);
        PaintListFrame(record, own.form, std::nullopt, std::nullopt, RingPaint::kOverBars);
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL: {
        record.dirty = true;
        InvalidateWhenVeiled(control);
        const LRESULT result = pass();
        RepaintOverlaysWhereDue(record, own.form, true, message != WM_HSCROLL, message != WM_VSCROLL);
        return result;
    }
    case WM_KEYDOWN:
        record.dirty = true;
        if (IsArrowKey(wParam)) {
            record.arrowKeyDown = true;
            RepaintOverlaysWhereDue(record, own.form, true);
            // What the host's navigation message would do before each queued key: the whole list is
            // drawn afresh over the veil at the next paint.
            if (g_veilEnabled)
                InvalidateList(control, false);
        }
        break;
    case WM_KEYUP:
        record.dirty = true;
        record.arrowKeyDown = false;
        break;
    case kNavigationMessage:
        if (g_veilEnabled && record.arrowKeyDown) {
            record.dirty = true;
            InvalidateList(control, false);
        }
        break;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTVSCROLL || wParam == HTHSCROLL)
            RepaintOverlaysWhereDue(record, own.form, true, wParam == HTVSCROLL, wParam == HTHSCROLL);
        break;
    case WM_NCMOUSEMOVE:
        if (wParam == HTVSCROLL || wParam == HTHSCROLL) {
            HighlightScrollOverlays(control, record, GetWindowLongPtrA(control, GWL_STYLE), lParam,
                                    wParam == HTVSCROLL, wParam == HTHSCROLL);
            // The next ring paint puts the plain picture back.
            record.verticalShown.painted = record.horizontalShown.painted = false;
        }
        break;
    default:
        break;
    }
    return pass();
}
