/*
 * Answers mouse questions about a skinned form's painted frame by looking up the form's record
 * through SkinFormAt and testing client points against its caption strip, caption button
 * rectangles, status band segments and the frame border. Points packed in an lParam are split into
 * signed words, so positions left of or above the client area stay negative. FindBorderZone yields
 * a zone number from 1 to 8 that indexes kZones for both the size command and the cursor, which
 * UpdateResizeCursor and BeginBorderDrag share. Dragging and resizing hand control to the system's
 * modal move or size loop by sending messages to the form's window. The maximised-size helpers
 * take the taskbar's extent off the primary screen.
 */
#include "skin/forms/frame_hit_testing.h"

#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"

namespace {

// Corner zones reach this many pixels along both edges whatever the border depth, and edge zones
// stop short of them.
constexpr int kCornerSize = 10;

int SignedLow(LPARAM value)
{
    // The cast to short keeps the sign, so a word of 0xFFFF becomes -1 rather than 65535, as for a
    // point one pixel left of the client area.
    return static_cast<short>(LOWORD(static_cast<DWORD_PTR>(value)));
}

int SignedHigh(LPARAM value)
{
    return static_cast<short>(HIWORD(static_cast<DWORD_PTR>(value)));
}

// Row 0 of kZones is the empty zone, so a zone number indexes the table directly.
struct Zone {
    WPARAM command;
    LPCSTR cursor;
};

// Indexed by zone number.
const Zone kZones[] = {
    {0, nullptr},
    {SC_SIZE + WMSZ_LEFT, IDC_SIZEWE},
    {SC_SIZE + WMSZ_RIGHT, IDC_SIZEWE},
    {SC_SIZE + WMSZ_TOP, IDC_SIZENS},
    {SC_SIZE + WMSZ_BOTTOM, IDC_SIZENS},
    {SC_SIZE + WMSZ_TOPLEFT, IDC_SIZENWSE},
    {SC_SIZE + WMSZ_TOPRIGHT, IDC_SIZENESW},
    {SC_SIZE + WMSZ_BOTTOMLEFT, IDC_SIZENESW},
    {SC_SIZE + WMSZ_BOTTOMRIGHT, IDC_SIZENWSE},
};

// A pretended left press on the caption makes the system run its modal move loop, and SendMessageA
// returns only when that loop ends.
void DragByCaption(HWND window)
{
    SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace

bool IsPointInCaptionStrip(int formNumber, LPARAM point)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form)
        return false;
    const int x = SignedLow(point), y = SignedHigh(point);
    const FormRect& strip = form->captionStrip;
    // The strip is taken to start at row 0 whatever strip.y is; with strip x 306 and height 22, x
    // 304 to the strip's right end and y 0 to 22 count.
    return x >= strip.x - 2 && x <= strip.x + strip.width && y >= 0 && y <= strip.height;
}

// Points left of, above or below the strip are rejected first, but the strip's right end is not
// checked. The buttons are then scanned from 1 upward with strict bounds, so a point on a button's
// edge hits nothing: x 308 on a button starting at 308 gives 0, and x 309 gives 1.
int HitTestCaptionButtons(int formNumber, int x, int y)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form)
        return 0;
    const FormRect& strip = form->captionStrip;
    if (x < strip.x || y < strip.y || y > strip.y + strip.height)
        return 0;
    // The loop index is the button number, the same numbering FindMaximizeButton and the layout's
    // tooltip tools use.
    for (int i = 1; i <= RecordCount(form->captionButtons); ++i) {
        const RectF& r = RecordAt(form->captionButtons, i)->rect;
        if (r.x < x && x < r.x + r.width && r.y < y && y < r.y + r.height)
            return i;
    }
    return 0;
}

// Edge zones are tested before the corners, and an edge needs the point more than 10 pixels from
// both of its ends. With border 3, (3, 11) is the left edge and (10, 10) the top-left corner. Each
// range is bounded on the inner side only, so a point beyond the client area still matches the
// edge or corner on its side.
int FindBorderZone(int x, int y, const RECT& client, int border)
{
    const int right = client.right, bottom = client.bottom, c = kCornerSize;
    if (x <= border && y > c && y < bottom - c)
        return 1;
    if (x >= right - border && y > c && y < bottom - c)
        return 2;
    if (x > c && x < right - c && y <= border)
        return 3;
    if (x > c && x < right - c && y >= bottom - border)
        return 4;
    if (x <= c && y <= c)
        return 5;
    if (x >= right - c && y <= c)
        return 6;
    if (x <= c && y >= bottom - c)
        return 7;
    if (x >= right - c && y >= bottom - c)
        return 8;
    return 0;
}

WPARAM BorderZoneCommand(int zone)
{
    // Zone 0 and any number outside 1 to 8 map to 0 here and to nullptr in BorderZoneCursor, so
    // kZones is read only at its rows 1 to 8.
    return zone >= 1 && zone <= 8 ? kZones[zone].command : 0;
}

LPCSTR BorderZoneCursor(int zone)
{
    return zone >= 1 && zone <= 8 ? kZones[zone].cursor : nullptr;
}

// The cursor is left untouched when the form is missing or not resizable, or when the point lies
// in no zone; the edge depth comes from g_frameBorder.
void UpdateResizeCursor(int formNumber, LPARAM point, const RECT& client)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form || !form->resizable)
        return;
    if (int zone = FindBorderZone(SignedLow(point), SignedHigh(point), client, g_frameBorder))
        SetCursor(LoadCursorA(nullptr, BorderZoneCursor(zone)));
}

// The order of the tests decides the outcome. A press on the caption strip is left to the caption
// buttons, and then a disabled frame ends the handling. Next, the caption away from the border
// drags the form, and only after that do the border zones resize it.
void BeginBorderDrag(int formNumber, LPARAM point, const RECT& client)
{
    SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form)
        return;
    const int x = SignedLow(point), y = SignedHigh(point);
    const FormRect& strip = form->captionStrip;
    // The strip counts only from y 3, so rows 0 to 2 above it fall through to the top edge zone;
    // (320, 2) resizes from the top.
    if (x >= strip.x && x <= strip.x + strip.width && y >= 3 && y <= strip.height)
        return;  // the press belongs to the caption buttons
    if (!form->frameEnabled)
        return;
    const HWND window = form->hwnd;
    // Requiring x and y above 3 keeps the border out of the caption drag: (3, 15) goes on to
    // resize from the left, and (5, 3) becomes the top-left corner.
    if (y <= form->captionHeight && y > 3 && x > 3 && x < client.right - g_frameBorder) {
        DragByCaption(window);
        return;
    }
    if (!form->resizable)
        return;
    if (int zone = FindBorderZone(x, y, client, g_frameBorder)) {
        // The flag is raised before the send because SendMessageA does not return until the size
        // loop ends.
        form->needsFullRepaint = true;
        SetCursor(LoadCursorA(nullptr, BorderZoneCursor(zone)));
        SendMessageA(window, WM_SYSCOMMAND, BorderZoneCommand(zone), 0);
        return;
    }
    // A caption press that no zone claimed still drags the form.
    if (y <= form->captionHeight)
        DragByCaption(window);
}

// The band's bounds are inclusive but the segments' bounds are strict, so a point on a segment's
// edge gives 0 even inside the band. Segment numbers are 1-based positions in statusSegmentRects.
int IsPointInStatusBand(int formNumber, int x, int y)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form || form->statusHeight <= 0)
        return 0;
    const FormRect& band = form->statusRect;
    if (x < band.x || x > band.x + band.width || y < band.y || y > band.y + band.height)
        return 0;
    for (size_t i = 0; i < form->statusSegmentRects.size(); ++i) {
        const FormRect& s = form->statusSegmentRects[i];
        if (s.x < x && x < s.x + s.width && s.y < y && y < s.y + s.height)
            return static_cast<int>(i + 1);
    }
    return 0;
}

int FindMaximizeButton(int formNumber)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form)
        return 0;
    for (int i = 1; i <= RecordCount(form->captionButtons); ++i) {
        if (RecordAt(form->captionButtons, i)->kind == kCaptionMaximize)
            return i;
    }
    return 0;
}

// A taskbar wider than tall is horizontal and takes its height off the screen's. Otherwise it
// counts as vertical, including an empty rectangle where both sizes are 0, and takes its width
// off. On a 1024 x 768 screen, {0, 728, 1024, 768} gives 1024 x 728.
SIZE MaximizedSizeFor(const RECT& taskbar, bool taskbarVisible, int screenWidth, int screenHeight,
                      bool forMinMaxInfo)
{
    const int tw = taskbar.right - taskbar.left;
    const int th = taskbar.bottom - taskbar.top;
    SIZE size = {screenWidth, screenHeight};
    if (tw > th) {
        // A horizontal taskbar pushed off the screen or hidden at the bottom edge frees the height.
        if (!(taskbar.top < 0 || taskbar.top >= screenHeight - 5))
            size.cy = screenHeight - th;
    } else {
        // The side's position is not checked, so a vertical taskbar always costs its width unless
        // it is hidden and the size is for WM_GETMINMAXINFO; {0, 0, 60, 768} gives 964.
        size.cx = screenWidth - tw;
        if (forMinMaxInfo && !taskbarVisible)
            size.cx = screenWidth;
    }
    return size;
}

SIZE MaximizedFormSize(bool forMinMaxInfo)
{
    // Without a tray window the rectangle stays empty, which counts as a vertical taskbar 0 wide
    // and so gives the full screen.
    RECT taskbar = {};
    HWND tray = FindWindowA("Shell_TrayWnd", nullptr);
    if (tray)
        GetWindowRect(tray, &taskbar);
    const bool visible = tray && (GetWindowLongPtrA(tray, GWL_STYLE) & WS_VISIBLE);
    return MaximizedSizeFor(taskbar, visible, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                            forMinMaxInfo);
}
