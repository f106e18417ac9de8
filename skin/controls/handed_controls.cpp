/*
 * Subclasses toolbars and other whole controls handed to the skin, keeps a record for each in the
 * form's handed list, and paints them over the skinned background. Registration appends the
 * record, swaps in HandedControlWndProc and writes the index, form number and previous procedure
 * as properties, which LookUpHandedControl uses to find the record again. The procedure turns
 * mouse, size and erase messages into the repaint flag, and on WM_PAINT picks a path by class:
 * toolbars, self-painting classes drawn into memory, or the rest read back from the screen. Other
 * messages then reach the recorded previous procedure.
 */
#include "skin/controls/handed_controls.h"

#include <commctrl.h>

#include <memory>
#include <string>

#include "skin/controls/back_buffer_copies.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/drawing_core.h"
#include "skin/controls/handed_control_record.h"
#include "skin/controls/toolbar_painting.h"
#include "skin/controls/veiled_background.h"
#include "skin/core/memory_dc.h"
#include "skin/core/mouse_tracking.h"
#include "skin/core/skin_options.h"
#include "skin/core/window_rects.h"

namespace {

constexpr char kRichEditClass[] = "RichEdit20A";

// Classes that paint themselves into a given context: their picture is laid over the background with
// the key colour left out.
bool PaintsIntoGivenDc(const std::string& className)
{
    return className == "SysMonthCal32" || className == "SysTabControl32" || className == "msctls_statusbar32" ||
           className == "Button" || className == "msctls_trackbar32";
}

// The record the window's handed form number and index name, when it is this window's.
OwnRecord<SkinHandedControlRecord> LookUpHandedControl(HWND window)
{
    return LookUpOwnRecord(window, kHandedControls, kHandedRecordProperties);
}

LRESULT CallHandedPrevious(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallPreviousProc(window, kPropHandedProc, message, wParam, lParam);
}

LRESULT PaintToolbarMessage(HWND toolbar, const SkinHandedControlRecord& record, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(toolbar, &ps);
    // repaint renders the toolbar afresh; when it is false the toolbar is not rendered again and
    // BlitFormBackground draws into the paint context.
    if (record.repaint)
        PaintToolbar(toolbar);
    else
        BlitFormBackground(toolbar, true, false, dc);
    EndPaint(toolbar, &ps);
    // The toolbar's previous procedure never sees WM_PAINT on this path.
    return DefWindowProcA(toolbar, WM_PAINT, wParam, lParam);
}

// The control paints itself into a context holding what lies behind it; that picture, key colour left
// out, goes over the veiled background.
LRESULT PaintOverBackground(HWND control, const SkinHandedControlRecord& record, WPARAM wParam, LPARAM lParam)
{
    RECT client = {};
    GetClientRect(control, &client);
    HDC memory = CreateBackgroundDC(control, client);
    // Without a background context the control paints itself natively, unskinned.
    if (!memory)
        return CallHandedPrevious(control, WM_PAINT, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(control, &ps);
    // Common controls take a non-null WM_PAINT wParam as the context to draw into, so the control
    // draws over the background copy rather than on screen.
    const LRESULT result = CallHandedPrevious(control, WM_PAINT, reinterpret_cast<WPARAM>(memory), lParam);
    if (HDC veiled = MakeVeiledBackgroundDc(control)) {
        // Batched drawing into memory must be finished before KeyedCopy reads those pixels.
        GdiFlush();
        // Pixels equal to colourKey are skipped, so the veiled background shows through wherever
        // the control painted that colour.
        KeyedCopy(veiled, 0, 0, client.right, client.bottom, memory, 0, 0, record.colourKey);
        BitBlt(dc, 0, 0, client.right, client.bottom, veiled, 0, 0, SRCCOPY);
        BlitToControl(control, veiled, true);
        ReleaseMemoryDC(veiled);
    }
    ReleaseMemoryDC(memory);
    EndPaint(control, &ps);
    return result;
}

// The control paints on the screen; its fresh pixels are read back over the background, key colour
// left out, and the composite goes back on the screen.
LRESULT PaintByReadingBack(HWND control, const SkinHandedControlRecord& record, WPARAM wParam, LPARAM lParam)
{
    RECT update = {};
    // With no update region there is nothing to composite; the message passes on unchanged.
    if (!GetUpdateRect(control, &update, FALSE))
        return CallHandedPrevious(control, WM_PAINT, wParam, lParam);
    // The background and the back buffer take the area in window coordinates.
    const RECT client = GetClientRectInWindow(control);
    RECT area = update;
    // Example: client starting at (2,2) in the window and update (10,10)-(30,20) give area
    // (12,12)-(32,22), with width 20 and height 10.
    OffsetRect(&area, client.left, client.top);
    const int width = update.right - update.left;
    const int height = update.bottom - update.top;
    HDC memory = CreateBackgroundDC(control, area);
    if (!memory)
        return CallHandedPrevious(control, WM_PAINT, wParam, lParam);
    HDC dc = GetDC(control);
    const LRESULT result = CallHandedPrevious(control, WM_PAINT, reinterpret_cast<WPARAM>(memory), lParam);
    GdiFlush();
    // The screen pixels at the update's client position are copied onto the background in memory,
    // all but colourKey.
    KeyedCopy(memory, 0, 0, width, height, dc, update.left, update.top, record.colourKey);
    BitBlt(dc, update.left, update.top, width, height, memory, 0, 0, SRCCOPY);
    InvalidateVisibleChildren(control);
    BlitAreaToControl(control, memory, area, true);
    ReleaseMemoryDC(memory);
    ReleaseDC(control, dc);
    return result;
}

LRESULT PaintHandedControl(HWND control, const SkinHandedControlRecord& record, WPARAM wParam, LPARAM lParam)
{
    // With child skinning off, every handed control paints natively.
    if (!g_skinChildControls)
        return CallHandedPrevious(control, WM_PAINT, wParam, lParam);
    // A class not named by kToolbarClass or PaintsIntoGivenDc, such as RichEdit20A, takes the
    // read-back path.
    const std::string className = GetWindowClassName(control);
    if (className == kToolbarClass)
        return PaintToolbarMessage(control, record, wParam, lParam);
    if (PaintsIntoGivenDc(className))
        return PaintOverBackground(control, record, wParam, lParam);
    return PaintByReadingBack(control, record, wParam, lParam);
}

bool IsToolbar(HWND window)
{
    return GetWindowClassName(window) == kToolbarClass;
}

}  // namespace

int RegisterToolbar(HWND toolbar)
{
    // A toolbar already registered returns 0, the same value as a refusal.
    if (LookUpHandedControl(toolbar).record)
        return 0;
    SetWindowProp(toolbar, kPropToolbarImages, SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0));
    return RegisterHandedControl(toolbar);
}

int RegisterHandedControl(HWND control, std::optional<COLORREF> colourKey)
{
    const int formNumber = FindOwningSkinnedWindow(control);
    SkinFormRecord* form = SkinFormAt(formNumber);
    // A positive index means the control is already listed; every refusal returns 0.
    if (!form || !IsWindow(control) || FindListIndex(FormControls(*form, kHandedControls), control) > 0 ||
        HoldsSkinProperties(control))
        return 0;
    auto record = std::make_unique<SkinHandedControlRecord>();
    record->hwnd = control;
    // Toolbars start with repaint set, so their first WM_PAINT renders them rather than copying
    // the background.
    record->repaint = IsToolbar(control);
    const ControlFontInfo font = GetControlFontInfo(control);
    record->fontFace = font.face;
    record->fontSize = font.size;
    record->fontStyle = font.style;
    // Without a given key, the system button-face colour is the one left out.
    record->colourKey = colourKey ? *colourKey : GetSysColor(COLOR_BTNFACE);
    // The reference is taken before the move, which empties record; the list owns it from here on.
    SkinHandedControlRecord& added = *record;
    const int index = AppendRecord(FormControls(*form, kHandedControls), std::move(record));
    added.previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HandedControlWndProc)));
    SetWindowProp(control, kPropHandedListIndex, index);
    SetWindowProp(control, kPropHandedFormNumber, formNumber);
    // The previous procedure is kept both in the record and in kPropHandedProc, which
    // CallHandedPrevious reads.
    SetWindowProp(control, kPropHandedProc, reinterpret_cast<LONG_PTR>(added.previousProc));
    return index;
}

LRESULT CALLBACK HandedControlWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const OwnRecord<SkinHandedControlRecord> own = LookUpHandedControl(window);
    // A window whose properties do not lead back to its own record goes straight to the procedure
    // in kPropHandedProc.
    if (!own.record)
        return CallHandedPrevious(window, message, wParam, lParam);
    SkinHandedControlRecord& record = *own.record;
    const WNDPROC previous = record.previousProc;
    switch (message) {
    case WM_MOUSEMOVE:
        // Hover changes a toolbar's look, so the next paint renders afresh.
        record.repaint = true;
        // mouseTracking keeps a TME_LEAVE request from being armed on every move; WM_MOUSELEAVE
        // clears it so the next move arms one again.
        if (!record.mouseTracking) {
            record.mouseTracking = true;
            TrackMouseLeave(window);
        }
        break;
    case WM_LBUTTONDOWN:
        record.repaint = true;
        break;
    case WM_MOUSELEAVE:
        record.mouseTracking = false;
        record.repaint = true;
        break;
    case WM_WINDOWPOSCHANGING:
        MarkContainerDirty(window);
        break;
    case WM_MOVE:
        if (g_veilEnabled)
            InvalidateRect(window, nullptr, FALSE);
        break;
    case WM_ERASEBKGND:
        if (!g_veilEnabled)
            break;
        // A toolbar not already due a repaint takes whatever FormAllowsControlRepaint answers.
        if (!record.repaint && IsToolbar(window))
            record.repaint = FormAllowsControlRepaint(window, true);
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        // Returning 1 reports the background erased, so the previous procedure's erase never runs
        // and the picture comes only from WM_PAINT.
        return 1;
    case WM_SIZE:
        // A resized toolbar must be rendered again at its new size.
        if (IsToolbar(window))
            record.repaint = true;
        break;
    case WM_PAINT:
        return PaintHandedControl(window, record, wParam, lParam);
    case WM_VSCROLL:
    case WM_HSCROLL:
        // Scrolling moves the rich edit's text, so the whole client area is invalidated without
        // erasing and recomposed on the next paint.
        if (GetWindowClassName(window) == kRichEditClass)
            InvalidateRect(window, nullptr, FALSE);
        break;
    default:
        break;
    }
    // Every case that breaks ends here, so native behaviour such as clicks, moves and sizing is
    // kept.
    return CallRecordedProc(previous, window, message, wParam, lParam);
}

