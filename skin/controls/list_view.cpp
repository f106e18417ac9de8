#include "skin/controls/list_view.h"

#include <commctrl.h>

#include "skin/controls/control_framework.h"
#include "skin/controls/list_frame.h"
#include "skin/controls/veiled_background.h"
#include "skin/controls/window_classes.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/text_colours.h"

namespace {

void SkinListViews(int formNumber, HWND parent, const TakeListControl& take)
{
    ForEachNewChild(formNumber, parent, kListViewClass, kListControls, [&](HWND view) {
        if (HasStyleBits(GetWindowLongPtrA(view, GWL_STYLE), LVS_SORTASCENDING))
            return;
        // Item texts go straight onto the veiled background.
        if (g_veilEnabled)
            SendMessageA(view, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(CLR_NONE));
        take(view, true);
    });
}

// The list-view messages that read or change items (LVM_*) are none of the skin's business: they go
// straight to the list's previous procedure (filling a list sends about ten of them a row). The colour
// asked for is kept: the paint decides what the rows show.
bool AnswerItemMessage(HWND control, SkinListControlRecord& record, const SkinFormRecord& form, UINT message,
                       WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message < LVM_FIRST || message >= LVM_FIRST + 0x100)
        return false;
    if (message == LVM_SETTEXTCOLOR) {
        record.wantedTextColour = static_cast<COLORREF>(lParam);
        record.dirty = true;
    }
    result = CallRecordedProc(record.previousProc, control, message, wParam, lParam);
    if (message == LVM_SETITEMCOUNT)
        RepaintOverlaysWhereDue(record, &form, false);
    return true;
}

// The rows in the list's own colour while that stands out from the veil, else in black or white: a
// dark theme's veil leaves black rows unreadable.
void KeepRowTextReadable(HWND control, SkinListControlRecord& record, HDC veiled)
{
    if (record.wantedTextColour == CLR_INVALID)
        record.wantedTextColour =
            static_cast<COLORREF>(CallRecordedProc(record.previousProc, control, LVM_GETTEXTCOLOR, 0, 0));
    const COLORREF readable = ReadableTextColour(record.wantedTextColour, GroundOf(veiled));
    if (static_cast<COLORREF>(CallRecordedProc(record.previousProc, control, LVM_GETTEXTCOLOR, 0, 0)) != readable)
        CallRecordedProc(record.previousProc, control, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(readable));
}

// Whether the list view has the focus and shows no row with it (it has no rows, or none has the focus):
// the system then marks nothing, so the skin marks the list.
bool WantsListFocusMark(HWND control)
{
    return GetFocus() == control && SendMessageA(control, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED) < 0;
}

// While the list view wants its mark, a dotted line round the part below its header (drawn into the
// whole picture of a veiled paint).
void MarkFocusedList(HWND control, HDC dc)
{
    RECT area = {};
    GetClientRect(control, &area);
    HWND header = reinterpret_cast<HWND>(SendMessageA(control, LVM_GETHEADER, 0, 0));
    if (header && IsWindowVisible(header)) {
        RECT below = {};
        GetWindowRect(header, &below);
        MapWindowPoints(nullptr, control, reinterpret_cast<POINT*>(&below), 2);
        area.top = below.bottom;
    }
    InflateRect(&area, -2, -2);
    if (IsRectEmpty(&area))
        return;
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &area);
}

// A list view's rows and grid lie over the skin itself. A restored form refreshes its list views at its
// own next paint.
LRESULT PaintListView(HWND control, SkinListControlRecord& record, const SkinFormRecord& form, WPARAM wParam,
                      LPARAM lParam)
{
    if (form.restorePending)
        return DefWindowProcA(control, WM_PAINT, wParam, lParam);
    if (HDC veiled = MakeVeiledBackgroundDc(control)) {
        KeepRowTextReadable(control, record, veiled);
        bool marked = false;
        PaintItemsOverGround(control, record, veiled, [&](const RECT&) {
            CallRecordedProc(record.previousProc, control, WM_PAINT, reinterpret_cast<WPARAM>(veiled), lParam);
            marked = WantsListFocusMark(control);
            if (marked)
                MarkFocusedList(control, veiled);
        });
        record.focusMarkShown = marked;
    }
    return DefWindowProcA(control, WM_PAINT, 0, lParam);
}

}  // namespace

const ListKind kListViews{kListViewClass, SkinListViews, EraseTransparently, PaintListView, AnswerItemMessage,
                          WantsListFocusMark, true};
