/*
 * Makes a window layered and shows a memory DC's pixels on it, blending the per-pixel alpha with a
 * constant alpha. It can copy the client area off the screen into an opaque memory picture, and it
 * runs a shrink-and-fade effect built on these. The effect takes the snapshot once, then over ten
 * steps scales it into a smaller memory picture, moves it toward the centre, lowers the alpha and
 * pushes it with UpdateLayeredWindowFromDc. A function-level static marks the window whose effect
 * is running.
 */
#include "skin/forms/layered_windows.h"

#include "runtime/forms/sent_messages.h"
#include "skin/controls/paint_helpers.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

namespace {

// Ten steps of 25 take the alpha from 255 down to 5.
constexpr int kSteps = 10;
constexpr int kAlphaStep = 25;

// Null for a window with no skinned form record, which makes UpdateLayeredWindowFromDc give up.
HDC FrameDcOfForm(HWND window)
{
    const SkinFormRecord* form = SkinFormOfWindow(window);
    return form ? form->frameDc : nullptr;
}

}  // namespace

void SetLayeredStyle(HWND window)
{
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_EXSTYLE);
    // Only writes the style when the flag is absent, sparing a style change on an already layered
    // window.
    if (!(style & WS_EX_LAYERED))
        SetWindowLongPtrA(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
}

void ClearLayeredStyle(HWND window)
{
    SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
}

bool UpdateLayeredWindowFromDc(HWND window, const LayeredUpdate& update)
{
    RECT r = {};
    GetWindowRect(window, &r);
    HDC source = update.source ? *update.source : FrameDcOfForm(window);
    if (!source)
        return false;
    // Unset fields default to the window's current position and full window size.
    POINT place = {update.x.value_or(r.left), update.y.value_or(r.top)};
    SIZE size = {update.width.value_or(r.right - r.left), update.height.value_or(r.bottom - r.top)};
    POINT from = {update.sourceX, update.sourceY};
    // AC_SRC_ALPHA makes the source's own alpha count per pixel, on top of the constant
    // update.alpha.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, update.alpha, AC_SRC_ALPHA};
    HDC target = GetWindowDC(window);
    const BOOL shown = UpdateLayeredWindow(window, target, &place, &size, source, &from, 0, &blend, ULW_ALPHA);
    ReleaseDC(window, target);
    return shown != FALSE;
}

HDC SnapshotClientArea(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    HDC snapshot = CreateMemoryDC(client.right, client.bottom);
    if (!snapshot)
        return nullptr;
    // Copies what the screen shows of the client area. The caller releases the returned DC with
    // ReleaseMemoryDC.
    HDC screen = GetDC(window);
    BitBlt(snapshot, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    ReleaseDC(window, screen);
    // A screen copy has alpha 0, which a layered window shows as nothing.
    MakeAreaOpaque(snapshot, RECT{0, 0, client.right, client.bottom});
    return snapshot;
}

void ShrinkFadeAnimation(HWND window)
{
    // The steps answer what is sent to the program meanwhile; a close sent then finds the effect running.
    static HWND running = nullptr;
    if (running == window)
        return;
    struct Running {
        HWND before;
        explicit Running(HWND window) : before(running) { running = window; }
        ~Running() { running = before; }
    } mark(window);
    ClearLayeredStyle(window);
    RECT client = {};
    GetClientRect(window, &client);
    HDC snapshot = SnapshotClientArea(window);
    HDC frame = CreateMemoryDC(client.right, client.bottom);
    if (!snapshot || !frame) {
        ReleaseMemoryDC(snapshot);
        ReleaseMemoryDC(frame);
        return;
    }
    RECT r = {};
    GetWindowRect(window, &r);
    int x = r.left, y = r.top;
    int width = r.right - r.left, height = r.bottom - r.top;
    int alpha = 255;
    // For a window 300 wide, dx is 30. Each step moves x by 15 and shrinks the width by 30, so the
    // width reaches 0 at step 10 and that step is skipped.
    const int dx = width / kSteps, dy = height / kSteps;
    SetLayeredStyle(window);
    for (int i = 1; i <= kSteps; ++i) {
        x = static_cast<int>(x + dx / 2.0);
        y = static_cast<int>(y + dy / 2.0);
        width -= dx;
        height -= dy;
        alpha -= kAlphaStep;
        // The whole snapshot is scaled into the top-left corner of the current size on the frame
        // picture.
        StretchBlt(frame, 0, 0, width, height, snapshot, 0, 0, client.right - client.left,
                   client.bottom - client.top, SRCCOPY);
        LayeredUpdate step;
        step.x = x;
        step.y = y;
        step.width = width;
        step.height = height;
        step.alpha = static_cast<BYTE>(alpha);
        step.source = frame;
        if (width > 0 && height > 0)
            UpdateLayeredWindowFromDc(window, step);
        // The pauses fall from 19 at the first step down to 10, 145 in all.
        PauseAnsweringSentMessages(static_cast<DWORD>(20 - i));
    }
    // The window is left layered, showing the last step drawn.
    ReleaseMemoryDC(snapshot);
    ReleaseMemoryDC(frame);
}
