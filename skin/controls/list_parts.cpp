/*
 * Provides the erase handlers the list kinds share and the common tail of a veiled client paint.
 * PaintItemsOverGround lets the kind draw into a memory context, copies it to the screen between
 * BeginPaint and EndPaint with visible children clipped out, publishes it through BlitToControl,
 * releases the context and clears the record's dirty flag.
 */
#include "skin/controls/list_parts.h"

#include "skin/controls/control_framework.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/memory_dc.h"
#include "skin/core/window_rects.h"

LRESULT EraseTransparently(HWND, SkinListControlRecord&, WPARAM wParam, LPARAM)
{
    // Returning 1 reports the background as erased, so the control does not fill it; the paint
    // supplies it.
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    return 1;
}

LRESULT EraseNatively(HWND control, SkinListControlRecord& record, WPARAM wParam, LPARAM lParam)
{
    return CallRecordedProc(record.previousProc, control, WM_ERASEBKGND, wParam, lParam);
}

LRESULT EraseInTextColour(HWND control, SkinListControlRecord&, WPARAM wParam, LPARAM)
{
    return EraseWithTextColour(control, wParam);
}

HDC ExcludeOwnChildren(HWND control, HDC dc)
{
    HWND child = nullptr;
    // FindWindowExA walks the direct children, each call starting after the previous child; hidden
    // children stay in the clip.
    while ((child = FindWindowExA(control, child, nullptr, nullptr)) != nullptr) {
        if (!IsWindowVisible(child))
            continue;
        const RECT r = GetRectInAncestorClient(child);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    return dc;
}

void PaintItemsOverGround(HWND control, SkinListControlRecord& record, HDC ground,
                          const std::function<void(const RECT& client)>& drawItems)
{
    RECT rc = {};
    GetClientRect(control, &rc);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(control, &ps);
    drawItems(rc);
    // The children (a list view's header) keep what they show: repainting them over the picture
    // would cost each list paint a header paint.
    BitBlt(ExcludeOwnChildren(control, dc), 0, 0, rc.right, rc.bottom, ground, 0, 0, SRCCOPY);
    BlitToControl(control, ground);
    EndPaint(control, &ps);
    ReleaseMemoryDC(ground);
    // Cleared last, once both the screen and the back buffer hold the new picture.
    record.dirty = false;
}
