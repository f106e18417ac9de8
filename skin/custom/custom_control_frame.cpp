/*
 * Helpers the custom-drawn control classes share, used from their window procedures. They pass
 * messages on to the replaced procedure, answer background erasing without erasing, and handle the
 * kept picture: RenewKeptPicture makes it from what lies behind the control, DrawOnKeptPicture
 * draws on it through an opaque GDI+ surface, and CopyPictureToWindow puts an area of it on
 * screen.
 */
#include "skin/custom/custom_control_frame.h"

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_graphics.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/memory_dc.h"
#include "skin/core/text_ink.h"

LRESULT CallPreviousProc(HWND window, const CustomControlKeys& keys, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallPreviousProc(window, keys.previousProc, message, wParam, lParam);
}

LRESULT EraseTransparently(WPARAM wParam)
{
    // The nonzero return tells Windows the background is erased. The transparent mode leaves
    // whatever the painter drew behind text showing.
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    return 1;
}

HDC RenewKeptPicture(HWND window, HDC& kept)
{
    RECT client = {};
    GetClientRect(window, &client);
    // The old picture goes first. When CreateBackgroundDC gives nothing, a plain memory context of
    // the client size takes its place, and that may also fail and give 0.
    ReleaseMemoryDC(kept);
    kept = CreateBackgroundDC(window, client);
    if (!kept)
        kept = CreateMemoryDC(client.right - client.left, client.bottom - client.top);
    return kept;
}

void DrawOnKeptPicture(HDC picture, const std::function<void(GdipGraphics&)>& draw)
{
    GdipBitmap pixels;  // outlives the graphics drawing into it
    GdipGraphics surface;
    AttachOpaqueGraphics(surface, pixels, picture);
    draw(surface);
}

void CopyPictureToWindow(HWND window, HDC picture, const RECT& area, HDC target)
{
    // Without a target, a DC of the window is borrowed for the copy and released straight after.
    HDC dc = target ? target : GetDC(window);
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, picture, area.left, area.top,
           SRCCOPY);
    if (!target)
        ReleaseDC(window, dc);
    TakeTextInk(window, picture);
}
