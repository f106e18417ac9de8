// The drawing board's attach, setters, window procedure, mouse reports and detach.
#include "skin/custom/skin_canvas.h"

#include "skin/controls/control_framework.h"
#include "skin/controls/form_repaint.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/memory_dc.h"
#include "skin/custom/skin_canvas_painting.h"

namespace {

// The board's handle narrowed to int, the single argument its mouse callbacks receive.
int BoardArgument(HWND window)
{
    return static_cast<int>(reinterpret_cast<INT_PTR>(window));
}

// Composes the board only when it or its form is marked dirty, clearing both flags; otherwise, or
// with no record, the kept background is copied back. Transparent children are invalidated after
// EndPaint and only after a compose, so they redraw over the new background.
LRESULT PaintBoard(HWND window, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT ps = {};
    HDC dc = BeginPaint(window, &ps);
    SkinCanvasRecord* board = FindSkinCanvas(window);
    const bool compose = board && (board->dirty || board->formDirty);
    if (compose) {
        PaintSkinCanvas(window);
        board->dirty = false;
        board->formDirty = false;
    } else {
        EraseSkinCanvas(window, dc);
    }
    EndPaint(window, &ps);
    if (compose)
        InvalidateTransparentChildren(window);
    return DefWindowProcA(window, WM_PAINT, wParam, lParam);
}

}  // namespace

// Looked up on each call, so it is null once the board has been detached.
SkinCanvasRecord* SkinCanvas::Record() const
{
    return FindSkinCanvas(window);
}

// The client size is taken before attaching, and dirty makes the first paint compose. The object
// takes the board only when the returned index is positive, so a failed attach leaves it on its
// previous window.
int SkinCanvas::Attach(HWND board, std::optional<int> shape, std::optional<int> glowEdges, std::optional<int> border,
                       std::optional<COLORREF> dividerColour, std::optional<std::string> backgroundImage,
                       std::optional<int> imageMode)
{
    RECT client = {};
    GetClientRect(board, &client);
    const int index =
        AttachCustomControl(g_skinCanvases, board, kSkinCanvasKeys, SkinCanvasWindowProcEntry, [&](SkinCanvasRecord& r) {
            r.shape = shape.value_or(1);
            r.glowEdges = glowEdges.value_or(0);
            r.border = border.value_or(0);
            r.dividerColour = dividerColour.value_or(0);
            r.backgroundImage = backgroundImage.value_or(std::string());
            r.imageMode = imageMode.value_or(0);
            r.clientWidth = client.right;
            r.clientHeight = client.bottom;
            r.dirty = true;
            HostSkinCanvasChildren(r);
        });
    if (index > 0)
        window = board;
    return index;
}

// Keeps each value not given. Alphas keep only their low byte, so 300 becomes 44. Nothing is
// repainted until Refresh.
bool SkinCanvas::SetGradient(std::optional<int> mode, std::optional<COLORREF> colour1, std::optional<int> alpha1,
                             std::optional<COLORREF> colour2, std::optional<int> alpha2) const
{
    SkinCanvasRecord* board = Record();
    if (!board)
        return false;
    board->gradientMode = mode.value_or(board->gradientMode);
    board->gradientColour1 = colour1.value_or(board->gradientColour1);
    board->gradientColour2 = colour2.value_or(board->gradientColour2);
    board->gradientAlpha1 = alpha1 ? (*alpha1 & 0xFF) : board->gradientAlpha1;
    board->gradientAlpha2 = alpha2 ? (*alpha2 & 0xFF) : board->gradientAlpha2;
    return true;
}

// Unlike SetGradient and SetBorderColour, this repaints through Refresh.
bool SkinCanvas::SetGlow(int edges, int width, COLORREF colour, int alpha) const
{
    SkinCanvasRecord* board = Record();
    if (!board)
        return false;
    board->glowEdges = edges;
    board->glowWidth = width;
    board->glowColour = colour;
    board->glowAlpha = alpha;
    return Refresh();
}

// False when the stored window has no board record.
bool SkinCanvas::Refresh() const
{
    return InvalidateSkinCanvas(window);
}

bool SkinCanvas::SetBorderColour(std::optional<COLORREF> colour, std::optional<int> alpha) const
{
    SkinCanvasRecord* board = Record();
    if (!board)
        return false;
    board->borderColour = colour.value_or(board->borderColour);
    board->borderAlpha = alpha.value_or(board->borderAlpha);
    return true;
}

bool SkinCanvas::SetMouseEnterCallback(SkinCallback handler) const
{
    SkinCanvasRecord* board = Record();
    if (!board)
        return false;
    board->mouseEnterCallback = handler;
    return true;
}

bool SkinCanvas::SetMouseLeaveCallback(SkinCallback handler) const
{
    SkinCanvasRecord* board = Record();
    if (!board)
        return false;
    board->mouseLeaveCallback = handler;
    return true;
}

// An omitted mode falls back to 0, not to the board's current mode.
bool SkinCanvas::SetBackgroundImage(const std::string& picture, std::optional<int> mode) const
{
    SkinCanvasRecord* board = Record();
    if (!board)
        return false;
    board->backgroundImage = picture;
    board->imageMode = mode.value_or(0);
    return Refresh();
}

// The board's kept background picture, which the record owns and releases at detach; null without
// a record.
HDC SkinCanvas::GetBackgroundDC() const
{
    const SkinCanvasRecord* board = Record();
    return board ? board->backgroundDC : nullptr;
}

// Marks the board dirty and invalidates it without erasing, so the next WM_PAINT composes rather
// than copies.
bool InvalidateSkinCanvas(HWND window)
{
    SkinCanvasRecord* board = FindSkinCanvas(window);
    if (!board)
        return false;
    board->dirty = true;
    InvalidateRect(window, nullptr, FALSE);
    return true;
}

// Copies the kept background over the client area with the children clipped out. When dc is null,
// the context from ExcludeChildrenFromClip is released here. A board with no picture draws
// nothing.
void EraseSkinCanvas(HWND window, HDC dc)
{
    const SkinCanvasRecord* board = FindSkinCanvas(window);
    if (!board || !board->backgroundDC)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    HDC target = ExcludeChildrenFromClip(window, dc);
    BitBlt(target, 0, 0, client.right, client.bottom, board->backgroundDC, 0, 0, SRCCOPY);
    if (!dc)
        ReleaseDC(window, target);
    BlitToControl(window, board->backgroundDC);
}

void DetachSkinCanvas(HWND window)
{
    // The workers are joined before the record goes, and with no guard held: a worker clipping its
    // frame takes the registry's read guard.
    if (SkinCanvasRecord* board = FindSkinCanvas(window))
        StopAllAnimatedImages(*board);
    // The kept background is released together with the record.
    DetachCustomControl(g_skinCanvases, window, kSkinCanvasKeys, true, [](SkinCanvasRecord& board) {
        ReleaseMemoryDC(board.backgroundDC);
        board.backgroundDC = nullptr;
    });
    UnhostSkinCanvasChildren(window);
}

LRESULT CALLBACK SkinCanvasWindowProcEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SkinCanvasWindowProc(window, message, wParam, lParam);
}

// Every message reaches the previous procedure except WM_ERASEBKGND and WM_PAINT, which are
// answered here, and a mouse leave or hover whose callback returns false.
LRESULT SkinCanvasWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    SkinCanvasRecord* board = FindSkinCanvas(window);
    if (!board)
        return CallPreviousProc(window, kSkinCanvasKeys, message, wParam, lParam);
    // Kept here: a handler may detach the control (its record goes, its properties stay).
    const WNDPROC previous = board->oldWndProc;
    switch (message) {
    case WM_WINDOWPOSCHANGING:
        MarkContainerDirty(window);
        break;
    case WM_NCDESTROY:
        // The previous procedure still runs after the detach, from the copy taken above.
        DetachSkinCanvas(window);
        break;
    case WM_MOVE: {
        // The previous procedure handles the move first; the board is then recomposed.
        const LRESULT result = CallRecordedProc(previous, window, message, wParam, lParam);
        InvalidateSkinCanvas(window);
        return result;
    }
    case WM_ERASEBKGND:
        return EraseTransparently(wParam);
    case WM_PAINT:
        return PaintBoard(window, wParam, lParam);
    case WM_MOUSEMOVE:
        // Tracking is asked for on each move until WM_MOUSEHOVER sets hovering, and again after a
        // leave clears it.
        if (!board->hovering)
            TrackMouseHoverAndLeave(window);
        break;
    case WM_MOUSELEAVE:
        // A leave also ends a press, so buttonDown is not left set when the mouse goes out with
        // the button held.
        board->buttonDown = false;
        board->hovering = false;
        if (board->mouseLeaveCallback &&
            !InvokeControlCallback(board->mouseLeaveCallback, {BoardArgument(window)}, g_skinCanvases, window,
                                   kSkinCanvasKeys))
            return 0;
        break;
    case WM_MOUSEHOVER:
        board->hovering = true;
        if (board->mouseEnterCallback &&
            !InvokeControlCallback(board->mouseEnterCallback, {BoardArgument(window)}, g_skinCanvases, window,
                                   kSkinCanvasKeys))
            return 0;
        break;
    case WM_SIZE:
        // Only marked here: the next paint composes.
        board->dirty = true;
        break;
    case WM_LBUTTONUP:
        board->buttonDown = false;
        break;
    case WM_LBUTTONDOWN:
        board->buttonDown = true;
        break;
    default:
        break;
    }
    return CallRecordedProc(previous, window, message, wParam, lParam);
}
