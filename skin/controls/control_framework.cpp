/*
 * Shared helpers of the skinned control families. GetControlFontInfo reads a control's font
 * through GDI+ and keeps up to 64 answers, keyed by LOGFONT and guarded by a mutex. The render
 * functions build a memory context holding what lies behind the control, attach GDI+ graphics to
 * it and run the caller's layers. PaintOverWholeWindow and PaintNonClientRing then copy that
 * context onto the window and into the form's back buffer and release it; with the plain render
 * functions the caller does both. Hover state and repaint permission are read from and written to
 * the form's record.
 */
#include "skin/controls/control_framework.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <vector>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "skin/controls/back_buffer_copies.h"
#include "skin/controls/container_record.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/memory_dc.h"
#include "skin/core/mouse_tracking.h"

namespace {

constexpr char kDefaultFace[] = "宋体";
constexpr int kDefaultSize = 12;
// A reported size whose magnitude is at most this counts as no size and becomes kDefaultSize.
constexpr float kNoSize = 1e-7f;
constexpr size_t kKeptFontInfos = 64;

// Taking a font apart through GDI+ costs a context and several round trips to the display, about two
// milliseconds under Wine, and every control asks on its skinning and its paints: the answer for one
// font is kept. Fonts are told apart by what they are (their LOGFONT), not by their handle, which may
// be freed and handed to another font.
struct KeptFontInfo {
    LOGFONTA font;
    ControlFontInfo info;
};
std::mutex g_fontInfoMutex;
std::vector<KeptFontInfo> g_fontInfos;

bool SameFont(const LOGFONTA& a, const LOGFONTA& b)
{
    // The fields before the face name are compared byte for byte and the face only up to its
    // terminator, so leftover bytes after the name never make two equal fonts differ.
    return std::memcmp(&a, &b, offsetof(LOGFONTA, lfFaceName)) == 0 &&
           std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

bool KeptInfoOf(const LOGFONTA& font, ControlFontInfo& info)
{
    std::lock_guard<std::mutex> lock(g_fontInfoMutex);
    for (const KeptFontInfo& kept : g_fontInfos) {
        if (SameFont(kept.font, font)) {
            info = kept.info;
            return true;
        }
    }
    return false;
}

void KeepInfo(const LOGFONTA& font, const ControlFontInfo& info)
{
    std::lock_guard<std::mutex> lock(g_fontInfoMutex);
    // Eviction is first in, first out rather than by use: the 65th distinct font pushes out the
    // first one kept, even if that font is asked for often.
    if (g_fontInfos.size() >= kKeptFontInfos)
        g_fontInfos.erase(g_fontInfos.begin());
    g_fontInfos.push_back({font, info});
}

}  // namespace

ControlFontInfo GetControlFontInfo(HWND window)
{
    ControlFontInfo info;
    info.face = kDefaultFace;
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    if (!font)
        return info;
    LOGFONTA described = {};
    // The cache is used only when GetObjectA fills the whole LOGFONTA; otherwise the font is
    // measured on every call and never kept.
    const bool known = GetObjectA(font, sizeof described, &described) == sizeof described;
    if (known && KeptInfoOf(described, info))
        return info;
    // This context is released at the end on every path below, including when GDI+ fails.
    HDC dc = GetDC(window);
    GdipFont gdipFont;
    if (gdipFont.CreateFontFromDCAndHFont(dc, font)) {
        const float size = gdipFont.GetFontSize();
        // The size is truncated, not rounded, so 10.5 becomes 10.
        info.size = std::fabs(size) <= kNoSize ? kDefaultSize : static_cast<int>(size);
        info.style = gdipFont.GetFontStyle();
        // Every GetFamily hands out a new family, which its wrapper does not free by itself.
        GdipFontFamily family;
        if (gdipFont.GetFamily(family)) {
            std::string name = family.GetFamilyName();
            if (!name.empty())
                info.face = name;
            family.DeleteFontFamily();
        }
        // Only a successful measurement is kept; after a failure the defaults are returned
        // uncached and the next call tries again.
        if (known)
            KeepInfo(described, info);
    }
    ReleaseDC(window, dc);
    return info;
}

LRESULT CallPreviousProc(HWND window, const char* procProperty, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallReplacedProc(GetWindowPropHandle<WNDPROC>(window, procProperty), window, message, wParam, lParam);
}

bool WholeClientAwaitsPaint(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    // FALSE reads the update region without erasing anything. The result is true only for one
    // rectangle equal to the client area: a client of {0,0,100,20} fully invalidated passes, while
    // a partial invalidation or an empty region (NULLREGION) fails.
    const int kind = GetUpdateRgn(window, update, FALSE);
    RECT box = {};
    GetRgnBox(update, &box);
    DeleteObject(update);
    return kind == SIMPLEREGION && EqualRect(&box, &client);
}

LRESULT EraseWithTextColour(HWND window, WPARAM wParam)
{
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetBkMode(dc, TRANSPARENT);
    return static_cast<LRESULT>(SetTextColor(dc, static_cast<COLORREF>(GetWindowProp(window, kPropTextColour))));
}

bool EnterControlHover(HWND window, SkinFormRecord& form, int listIndex, int hoverCode, bool movedOn)
{
    TrackMouseLeave(window);
    form.hotIndex = listIndex;
    // The same control of the same family already shown hot needs no repaint. hotIndex and leave
    // tracking are still refreshed above.
    if (form.prevHotIndex == form.hotIndex && form.hoverKind == hoverCode && !movedOn)
        return false;
    form.prevHotIndex = form.hotIndex;
    form.hoverKind = hoverCode;
    return true;
}

HDC RenderOverBackground(HWND window, int width, int height, const std::function<void(GdipGraphics&)>& drawLayers)
{
    return RenderAreaOverBackground(window, RECT{0, 0, width, height}, drawLayers);
}

HDC RenderOverBackgroundSeen(HWND window, int width, int height,
                             const std::function<void(GdipGraphics&, HDC pixels)>& drawLayers)
{
    HDC memory = CreateBackgroundDC(window, RECT{0, 0, width, height});
    if (!memory)
        return nullptr;
    // The surface and graphics end with this function; the memory context outlives them and
    // belongs to the caller.
    GdipBitmap surface;
    GdipGraphics graphics;
    AttachOpaqueGraphics(graphics, surface, memory);
    drawLayers(graphics, memory);
    return memory;
}

HDC RenderAreaOverBackground(HWND window, const RECT& area, const std::function<void(GdipGraphics&)>& drawLayers)
{
    HDC memory = CreateBackgroundDC(window, area);
    if (!memory)
        return nullptr;
    GdipBitmap surface;
    GdipGraphics graphics;
    AttachOpaqueGraphics(graphics, surface, memory);
    drawLayers(graphics);
    return memory;
}

void PaintOverWholeWindow(HWND window, int width, int height, bool publishWholeWindow,
                          const std::function<void(GdipGraphics&)>& drawLayers)
{
    HDC memory = RenderOverBackground(window, width, height, drawLayers);
    if (!memory)
        return;
    // The picture is published before it is put on screen, and publishing also passes the text
    // ink.
    BlitToControl(window, memory, false, publishWholeWindow);
    HDC dc = GetWindowDC(window);
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    ReleaseMemoryDC(memory);
}

void PaintNonClientRing(HWND window, int width, int height, const RECT& client,
                        const std::function<void(GdipGraphics&)>& drawLayers, const std::vector<RECT>& covered)
{
    // Top and bottom span the full width; left and right only span the client's height, so each
    // corner is painted once. For example, width 100, height 30 and client {2,2,98,28} give
    // {0,0,100,2}, {0,28,100,30}, {0,2,2,28} and {98,2,100,28}.
    const RECT sides[] = {
        {0, 0, width, client.top},
        {0, client.bottom, width, height},
        {0, client.top, client.left, client.bottom},
        {client.right, client.top, width, client.bottom},
    };
    HDC dc = GetWindowDC(window);
    // These clip only the copy onto the window; the back buffer is spared through `covered` in
    // BlitAreaToControl.
    for (const RECT& r : covered)
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    for (const RECT& side : sides) {
        // A side of zero size is skipped, such as the top side when client.top is 0.
        if (side.right <= side.left || side.bottom <= side.top)
            continue;
        HDC memory = RenderAreaOverBackground(window, side, [&](GdipGraphics& graphics) {
            // Layers written in window coordinates land at the memory context's origin.
            graphics.TranslateWorldTransform(static_cast<float>(-side.left), static_cast<float>(-side.top));
            drawLayers(graphics);
        });
        // Failing here stops the remaining sides, but the window context is still released.
        if (!memory)
            break;
        BitBlt(dc, side.left, side.top, side.right - side.left, side.bottom - side.top, memory, 0, 0, SRCCOPY);
        BlitAreaToControl(window, memory, side, false, covered);
        ReleaseMemoryDC(memory);
    }
    ReleaseDC(window, dc);
}

bool HandleWholeWindowPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam, void (*paint)(HWND),
                            LRESULT& result)
{
    switch (message) {
    // Returning false lets the native procedure still see the message.
    case WM_WINDOWPOSCHANGING:
        MarkContainerDirty(window);
        return false;
    case WM_MOVE:
        paint(window);
        return false;
    case WM_ERASEBKGND:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        result = 1;
        return true;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint validates the update region; the painter draws through its own contexts.
        BeginPaint(window, &ps);
        paint(window);
        EndPaint(window, &ps);
        result = 0;
        return true;
    }
    case WM_NCPAINT:
        paint(window);
        result = 1;
        return true;
    default:
        return false;
    }
}

bool FormAllowsControlRepaint(HWND window, bool useHandedNumbers)
{
    const SkinFormRecord* form =
        SkinFormAt(GetWindowPropNumber(window, useHandedNumbers ? kPropHandedFormNumber : kPropFormNumber));
    if (!form)
        return false;
    // While the form moves, the control repaints only if the form is also being sized; otherwise
    // only while it is active.
    return form->moving ? form->sizing : form->active;
}

void MarkContainerDirty(HWND window)
{
    HWND parent = GetParent(window);
    const int n = GetWindowPropNumber(parent, kPropFormNumber);
    SkinFormRecord* form = SkinFormAt(n);
    if (!form)
        return;
    SkinContainerRecord* container = RecordAt(FormControls(*form, kContainers), FindContainerIndex(n, parent));
    // The flag is set only when the parent is a listed container with no kPropCanvasIndex
    // property.
    if (container && !GetWindowProp(parent, kPropCanvasIndex))
        container->childrenMoved = true;
}
