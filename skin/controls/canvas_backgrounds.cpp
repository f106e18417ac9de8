/*
 * Paints what lies behind a window into `dc` over `area`, in window coordinates.
 * PaintBackgroundInSkinCanvas picks one of four paths from what FindCustomContainer reports: on a
 * form's custom container, the window being a host canvas itself, a window inside a host, or a
 * window on the skinned form. Each path first copies the matching pixels of a source context,
 * either the form's frame context or a host canvas background, shifted by the window's position
 * there. Some paths then lay a container's translucent fill on top. A group box's fill starts 4
 * pixels down, so the strip behind its caption shows what lies under it.
 */
#include "skin/controls/canvas_backgrounds.h"

#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "skin/controls/background_sources.h"
#include "skin/controls/container_record.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"
#include "skin/core/window_rects.h"

namespace {

// A group box's fill starts this far below the top of an area: at its outer frame line for the patch
// behind its caption.
constexpr int kGroupBoxFillInset = 4;

void CopyArea(HDC dc, const RECT& area, HDC source, const RECT& offset)
{
    // The source is read at the area shifted by the window's offset there. For a window at (30,
    // 40) in the source, area (0, 0, 50, 20) copies source (30, 40)..(80, 60). A null source
    // leaves `dc` untouched.
    if (source)
        BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source,
               offset.left + area.left, offset.top + area.top, SRCCOPY);
}

RectF WholeOf(const RECT& area)
{
    return MakeRect(static_cast<float>(area.left), static_cast<float>(area.top),
                    static_cast<float>(area.right - area.left), static_cast<float>(area.bottom - area.top));
}

RectF BodyOf(const RECT& area)
{
    // Example: area (0, 0, 100, 50) gives a body at y 4 with height 46.
    RectF body = WholeOf(area);
    body.y += kGroupBoxFillInset;
    body.height -= kGroupBoxFillInset;
    return body;
}

void FillArea(GdipGraphics& graphics, const RectF& rect, const SkinContainerRecord& container)
{
    GdipSolidBrush brush;
    brush.CreateSolidFill(MakeArgbColor(container.fillColour, container.fillAlpha));
    // No clip of its own is set, so whatever clip the caller set on `graphics` limits the fill.
    graphics.FillRectangle(brush, rect.x, rect.y, rect.width, rect.height);
}

// The window's own fill as a container: a group box's below the top of the area, clipped there.
void ApplyOwnFill(HDC dc, const RECT& area, const SkinContainerRecord& container)
{
    GdipGraphics graphics;
    graphics.CreateFromHDC(dc);
    // A group box is filled, and clipped, only below the inset; any other kind fills the whole
    // area.
    const RectF rect = container.kind == kContainerKindGroupBox ? BodyOf(area) : WholeOf(area);
    if (container.kind == kContainerKindGroupBox)
        graphics.SetClipRect(rect.x, rect.y, rect.width, rect.height, kCombineReplace);
    GdipPath path;
    path.CreatePath();
    path.AddPathRectangle(rect.x, rect.y, rect.width, rect.height);
    GdipSolidBrush brush;
    brush.CreateSolidFill(MakeArgbColor(container.fillColour, container.fillAlpha));
    graphics.FillPath(brush, path);
}

void PaintOnForm(HWND window, HDC dc, const RECT& area, int formNumber)
{
    // A fill colour of 0 counts as no fill, so only the copied pixels stay.
    CopyArea(dc, area, FrameDcOf(formNumber), GetRectInCustomContainer(window));
    const SkinContainerRecord* own = ContainerAt(formNumber, FindContainerIndex(formNumber, window));
    if (own && own->fillColour != 0)
        ApplyOwnFill(dc, area, *own);
}

void PaintHost(HWND window, HDC dc, const RECT& area)
{
    // A window carrying kPropHostCanvas copies from that outer canvas's background. Without it,
    // the window copies from its owning form's frame context. With neither, `dc` is left as it
    // was.
    if (HWND outer = GetWindowPropHandle<HWND>(window, kPropHostCanvas)) {
        CopyArea(dc, area, HostCanvasBackground(outer), GetRectRelativeTo(outer, window));
    } else if (int n = FindOwningSkinnedWindow(window)) {
        CopyArea(dc, area, FrameDcOf(n), GetRectInSkinnedWindow(window));
    }
}

void PaintInHost(HWND window, HDC dc, const RECT& area, HWND host, int formNumber)
{
    // The host's background is always copied first; a form number is needed only for the fills.
    CopyArea(dc, area, HostCanvasBackground(host), GetRectRelativeTo(host, window));
    if (formNumber == 0)
        formNumber = FindOwningSkinnedWindow(window);
    if (formNumber == 0)
        return;
    // A window that is itself a container gets only its own fill, never the fill of the container
    // around it.
    if (const int own = FindContainerIndex(formNumber, window); own > 0) {
        if (const SkinContainerRecord* container = ContainerAt(formNumber, own); HasPositiveFill(container))
            ApplyOwnFill(dc, area, *container);
        return;
    }
    // Otherwise the fill of the container holding the control within this host covers the whole
    // area.
    const SkinContainerRecord* around = ContainerAt(formNumber, FindContainerOfControl(formNumber, window, host));
    if (HasPositiveFill(around)) {
        GdipGraphics graphics;
        graphics.CreateFromHDC(dc);
        FillArea(graphics, WholeOf(area), *around);
    }
}

void PaintInContainer(HWND window, HDC dc, const RECT& area, int formNumber, int containerNumber)
{
    // A container index of the window itself, when the form is known on entry, replaces the
    // container number passed in.
    int own = 0;
    if (formNumber > 0) {
        own = FindContainerIndex(formNumber, window);
        if (own > 0)
            containerNumber = own;
    }
    if (formNumber == 0)
        formNumber = FindOwningSkinnedWindow(window);
    if (formNumber == 0)
        return;
    CopyArea(dc, area, FrameDcOf(formNumber), GetRectInSkinnedWindow(window));
    const SkinContainerRecord* container = ContainerAt(formNumber, containerNumber);
    // A missing container, or fill colour 0, leaves just the copied frame pixels.
    if (!container || container->fillColour == 0)
        return;
    GdipGraphics graphics;
    graphics.CreateFromHDC(dc);
    // Clipping to the whole area XOR the body leaves only the top strip. For area (0, 0, 100, 50)
    // the outer container's fill covers rows 0..3 and the group box's own fill covers rows 4..49.
    // A parent with kPropCanvasHostsChildren set skips the strip fill.
    if (containerNumber == own && container->kind == kContainerKindGroupBox) {
        // Above its frame line a group box shows the fill of the container it lies on.
        HWND parent = GetParent(window);
        const SkinContainerRecord* outer = ContainerAt(formNumber, FindContainerIndex(formNumber, parent));
        const RectF body = BodyOf(area);
        if (HasPositiveFill(outer) && GetWindowPropNumber(parent, kPropCanvasHostsChildren) == 0) {
            graphics.SetClipRect(0, 0, static_cast<float>(area.right), static_cast<float>(area.bottom),
                                 kCombineReplace);
            graphics.SetClipRect(body.x, body.y, body.width, body.height, kCombineXor);
            FillArea(graphics, WholeOf(area), *outer);
            graphics.ResetClip();
        }
        graphics.SetClipRect(body.x, body.y, body.width, body.height, kCombineReplace);
    }
    FillArea(graphics, WholeOf(area), *container);
}

}  // namespace

void PaintBackgroundInSkinCanvas(HWND window, HDC dc, const RECT& area)
{
    int formNumber = 0;
    int containerNumber = 0;
    HWND host = nullptr;
    // The order matters: host == window must be tested before any non-null host, or a host canvas
    // would be painted as a window inside itself.
    if (FindCustomContainer(window, formNumber, containerNumber, host, true))
        PaintOnForm(window, dc, area, formNumber);
    else if (host == window)
        PaintHost(window, dc, area);
    else if (host)
        PaintInHost(window, dc, area, host, formNumber);
    else
        PaintInContainer(window, dc, area, formNumber, containerNumber);
}
