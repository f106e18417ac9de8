/*
 * Subclasses a control so that, after its own procedure has painted, a one-pixel frame is drawn
 * round it. A bordered control gets the frame on WM_NCPAINT in window coordinates; others get it
 * on WM_PAINT or WM_PRINTCLIENT round the client area. The frame's colour is worked out from the
 * card pixel two in from the top-left corner. The replaced procedure is kept in a window property
 * and put back at WM_NCDESTROY.
 */
#include "skin/controls/card_frame.h"

#include "skin/core/skin_colours.h"
#include "skin/core/skin_options.h"
#include "skin/core/text_colours.h"
#include "skin/core/window_props.h"

namespace {

// The window procedure the frame replaced, on the control.
constexpr char kPropCardFrameProc[] = "Kp_hProc";

COLORREF CardColourAt(HDC dc, int x, int y)
{
    const COLORREF colour = GetPixel(dc, x, y);
    // GetPixel gives CLR_INVALID when the point cannot be read, and the card is then taken as
    // white.
    return colour == CLR_INVALID ? kWhite : colour;
}

// One pixel round the rectangle of the context.
void DrawFrame(HDC dc, const RECT& r, COLORREF card)
{
    HBRUSH brush = CreateSolidBrush(CardFrameColour(card));
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
}

LRESULT CALLBACK CardFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC previous = GetWindowPropHandle<WNDPROC>(window, kPropCardFrameProc);
    // Without the saved procedure there is nothing to chain to, so default handling is used.
    if (!previous)
        return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The old procedure is restored and the property removed before the last message is passed
        // on, so nothing runs through CardFrameProc afterwards.
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemoveWindowProp(window, kPropCardFrameProc);
        return CallWindowProcA(previous, window, message, wParam, lParam);
    }
    // The previous procedure paints first, so the frame lies over its picture.
    const LRESULT result = CallWindowProcA(previous, window, message, wParam, lParam);
    const bool bordered = (GetWindowLongPtrA(window, GWL_STYLE) & WS_BORDER) != 0;
    // The ternary binds loosest: a bordered control reacts only to WM_NCPAINT, and one without a
    // border to WM_PAINT or WM_PRINTCLIENT.
    if (bordered ? message == WM_NCPAINT : message == WM_PAINT || message == WM_PRINTCLIENT) {
        RECT r = {};
        if (bordered) {
            GetWindowRect(window, &r);
            OffsetRect(&r, -r.left, -r.top);
        } else {
            GetClientRect(window, &r);
        }
        // WM_PRINTCLIENT brings the caller's context in wParam, which is why it is not released
        // below.
        HDC dc = message == WM_PRINTCLIENT ? reinterpret_cast<HDC>(wParam)
                                           : bordered ? GetWindowDC(window) : GetDC(window);
        if (dc) {
            // The card's own colour just inside the frame.
            DrawFrame(dc, r, CardColourAt(dc, r.left + 2, r.top + 2));
            if (message != WM_PRINTCLIENT)
                ReleaseDC(window, dc);
        }
    }
    return result;
}

}  // namespace

COLORREF CardFrameColour(COLORREF card)
{
    // Only the low 24 bits of the base colour and the card colour are used.
    const LineInk ink = VisibleLineInk(g_skinBaseColour & 0xFFFFFF, 255, PlainGround(card & 0xFFFFFF));
    return ink.colour;
}

bool SkinCardFrame(HWND control)
{
    // A control that already has the property is refused, so it is never subclassed twice.
    if (!IsWindow(control) || GetPropA(control, kPropCardFrameProc))
        return false;
    const LONG_PTR previous =
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CardFrameProc));
    // SetWindowLongPtrA returns 0 when it fails; no property is set then.
    if (!previous)
        return false;
    SetWindowProp(control, kPropCardFrameProc, previous);
    // RDW_FRAME repaints the non-client area too, so a bordered control shows its frame at once.
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    return true;
}
