// What lies behind a control: the form's frame, a hosting drawing board's background, and the
// translucent fill of the container the control sits in or is.
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_path.h"
#include "skin/controls/background_sources.h"
#include "skin/controls/container_record.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"
#include "skin/core/window_rects.h"

namespace {

// The corner radius used for both the group-box frame and the tab page.
constexpr int kContainerCorner = 5;

// The fill is laid over what the context already holds, so an alpha below 255 blends with the
// frame or board beneath.
void FillPathWith(GdipGraphics& graphics, const GdipPath& path, const SkinContainerRecord& container)
{
    GdipSolidBrush brush;
    brush.CreateSolidFill(MakeArgbColor(container.fillColour, container.fillAlpha));
    graphics.FillPath(brush, path);
}

// The group box's rounded frame: from 5 pixels below its top (where the caption sits) to one pixel
// above its bottom.
void AddGroupBoxFrame(GdipPath& path, const RECT& area)
{
    // area.right serves as the width, so the frame starts at x 0. For a box 60 high it spans y 5
    // to 58, with rows 0 to 4 and row 59 outside it.
    AddRoundRectPath(path, 0, 5, static_cast<float>(area.right), static_cast<float>(area.bottom - 6),
                     kContainerCorner);
}

// A plain rectangle fill with no clip, used for a control inside a filled container.
void FillWholeArea(HDC dc, int width, int height, const SkinContainerRecord& container)
{
    GdipGraphics graphics;
    graphics.CreateFromHDC(dc);
    GdipPath path;
    path.CreatePath();
    path.AddPathRectangle(0, 0, static_cast<float>(width), static_cast<float>(height));
    FillPathWith(graphics, path, container);
}

// The fill of the container the control itself is: a group box inside its rounded frame, a tab control
// on its page area, anything else over the whole area.
void ApplyContainerFill(HDC dc, const RECT& area, const SkinContainerRecord& container)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    GdipGraphics graphics;
    graphics.CreateFromHDC(dc);
    GdipPath path;
    path.CreatePath();
    // For a group box the clip is set to the same path that is filled, so the rounded frame bounds
    // the fill.
    if (container.kind == kContainerKindGroupBox) {
        AddGroupBoxFrame(path, area);
        graphics.SetClipPath(path, kCombineReplace);
    } else if (GetWindowClassName(container.hwnd) == "SysTabControl32") {
        RECT page = GetTabPageRect(container.hwnd);
        AddRoundRectPath(path, static_cast<float>(page.left), static_cast<float>(page.top),
                         static_cast<float>(page.right - page.left), static_cast<float>(page.bottom - page.top),
                         kContainerCorner);
        graphics.SetClipPath(path, kCombineReplace);
    } else {
        path.AddPathRectangle(0, 0, static_cast<float>(width), static_cast<float>(height));
    }
    FillPathWith(graphics, path, container);
}

// A group box lying on a filled container shows that container's fill outside its rounded frame.
void FillGroupBoxCorners(GdipGraphics& graphics, HWND groupBox, int formNumber, const RECT& area)
{
    HWND parent = GetParent(groupBox);
    const SkinContainerRecord* outer = ContainerAt(formNumber, FindContainerIndex(formNumber, parent));
    // Skipped when the parent has no positive fill, or when the parent is a hosting board whose
    // picture already shows through.
    if (!HasPositiveFill(outer) || GetWindowPropNumber(parent, kPropCanvasHostsChildren) != 0)
        return;
    // A rectangle clip XORed with the frame leaves only the area outside the rounded frame: the
    // caption rows, the four corners and the last row.
    graphics.SetClipRect(0, 0, static_cast<float>(area.right), static_cast<float>(area.bottom), kCombineReplace);
    GdipPath frame;
    frame.CreatePath();
    AddGroupBoxFrame(frame, area);
    graphics.SetClipPath(frame, kCombineXor);
    GdipSolidBrush brush;
    brush.CreateSolidFill(MakeArgbColor(outer->fillColour, outer->fillAlpha));
    graphics.FillRectangle(brush, 0, 0, static_cast<float>(area.right), static_cast<float>(area.bottom));
    // The caller goes on drawing with the same graphics, so the corner clip must not stay in
    // force.
    graphics.ResetClip();
}

void CopyFrom(HDC dc, int width, int height, HDC source, const RECT& offset, const RECT& area)
{
    // The read position is the control's place in the source plus the area's origin. With a null
    // source the context is left as created.
    if (source)
        BitBlt(dc, 0, 0, width, height, source, offset.left + area.left, offset.top + area.top, SRCCOPY);
}

}  // namespace

// Returns true only when the window or an ancestor is a registered form, with formNumber set. It
// returns false with host set when a hosting board comes first (only when searchHosts is set). It
// also returns false with formNumber and containerNumber set when an ancestor is a container of a
// form, and false with nothing set when the walk reaches the top.
bool FindCustomContainer(HWND window, int& formNumber, int& containerNumber, HWND& host, bool searchHosts)
{
    if (searchHosts && GetWindowPropNumber(window, kPropCanvasHostsChildren) == 1) {
        host = window;
        return false;
    }
    // The window itself is tried as a board and as a form, never as a container; the container
    // search starts at its parent.
    if (int n = FindSkinnedWindow(window)) {
        formNumber = n;
        return true;
    }
    HWND ancestor = window;
    while ((ancestor = GetParent(ancestor)) != nullptr) {
        if (searchHosts && GetWindowPropNumber(ancestor, kPropCanvasHostsChildren) == 1) {
            host = ancestor;
            return false;
        }
        // For each ancestor the forms are tried from 1 upward, so the nearest matching ancestor
        // wins, and among forms the lowest number.
        for (int i = 1; i <= SkinFormCount(); ++i) {
            const SkinFormRecord* form = SkinFormAt(i);
            if (form->hwnd == ancestor) {
                formNumber = i;
                return true;
            }
            if (int j = FindContainerIndex(i, ancestor)) {
                // A container that sits on a hosting board hands the search over to that board,
                // but only when boards are searched.
                if (HWND outerHost = GetWindowPropHandle<HWND>(ancestor, kPropHostCanvas); searchHosts && outerHost) {
                    host = outerHost;
                    return false;
                }
                formNumber = i;
                containerNumber = j;
                return false;
            }
        }
    }
    return false;
}

// Walks up from the parent, stopping before stopWindow, and returns the nearest ancestor
// registered in this form whose record has paintAsContainer set. Returns 0 when there is none or
// the form number is unknown.
int FindContainerOfControl(int formNumber, HWND window, HWND stopWindow)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form)
        return 0;
    HWND ancestor = window;
    while ((ancestor = GetParent(ancestor)) != nullptr && ancestor != stopWindow) {
        int j = FindContainerIndex(formNumber, ancestor);
        if (j > 0 && RecordAt(FormControls(*form, kContainers), j)->paintAsContainer)
            return j;
    }
    return 0;
}

// Returns a memory context of the area's size holding what shows behind the control. Returns null
// when the context can't be made or the control belongs to no form; otherwise it is released with
// ReleaseMemoryDC.
HDC CreateBackgroundDC(HWND control, const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC dc = CreateMemoryDC(width, height);
    if (!dc)
        return nullptr;

    int formNumber = 0;
    int containerNumber = 0;
    HWND host = nullptr;
    if (FindCustomContainer(control, formNumber, containerNumber, host, true)) {
        // Straight on its form (or the form itself).
        CopyFrom(dc, width, height, FrameDcOf(formNumber), GetRectInCustomContainer(control), area);
        // The control may itself be a registered container, such as a tab control straight on the
        // form, which then lays its fill over its patch of the frame.
        const SkinContainerRecord* self = ContainerAt(formNumber, FindContainerIndex(formNumber, control));
        if (HasAnyFill(self))
            ApplyContainerFill(dc, area, *self);
        return dc;
    }

    if (host) {
        if (control == host) {
            // A hosting board takes its background from the board it lies in, or from its form.
            if (HWND outerHost = GetWindowPropHandle<HWND>(control, kPropHostCanvas)) {
                CopyFrom(dc, width, height, HostCanvasBackground(outerHost), GetRectRelativeTo(outerHost, control),
                         area);
            } else if (int n = FindOwningSkinnedWindow(control)) {
                CopyFrom(dc, width, height, FrameDcOf(n), GetRectInSkinnedWindow(control), area);
            }
            return dc;
        }
        // Any other control on a board reads the board's background at its place relative to that
        // board.
        CopyFrom(dc, width, height, HostCanvasBackground(host), GetRectRelativeTo(host, control), area);
        if (formNumber == 0)
            formNumber = FindOwningSkinnedWindow(control);
        if (formNumber > 0) {
            // A plain control takes the fill of the nearest painting container between it and the
            // board, over its whole area. A container takes its own shaped fill instead.
            int self = FindContainerIndex(formNumber, control);
            if (self < 1) {
                const SkinContainerRecord* around =
                    ContainerAt(formNumber, FindContainerOfControl(formNumber, control, host));
                if (HasPositiveFill(around))
                    FillWholeArea(dc, width, height, *around);
            } else if (const SkinContainerRecord* container = ContainerAt(formNumber, self);
                       HasPositiveFill(container)) {
                ApplyContainerFill(dc, area, *container);
            }
        }
        return dc;
    }

    // Inside a container, or in nothing registered.
    if (formNumber == 0)
        formNumber = FindOwningSkinnedWindow(control);
    // With neither a container ancestor nor an owning form, the context is released so that
    // nothing is left registered.
    if (formNumber == 0) {
        ReleaseMemoryDC(dc);
        return nullptr;
    }
    // A control that is itself a container uses its own record in place of the enclosing container
    // found by the search.
    const int self = FindContainerIndex(formNumber, control);
    if (self > 0)
        containerNumber = self;
    CopyFrom(dc, width, height, FrameDcOf(formNumber), GetRectInSkinnedWindow(control), area);
    const SkinContainerRecord* container = ContainerAt(formNumber, containerNumber);
    // Without a fill, the frame patch alone is the background.
    if (!HasAnyFill(container))
        return dc;
    GdipGraphics graphics;
    graphics.CreateFromHDC(dc);
    GdipPath path;
    path.CreatePath();
    // The order matters for a group box. The outer container's fill goes outside the frame first;
    // then the clip is replaced by the frame and the box's own fill goes inside it.
    if (containerNumber == self && container->kind == kContainerKindGroupBox) {
        FillGroupBoxCorners(graphics, control, formNumber, area);
        AddGroupBoxFrame(path, area);
        graphics.SetClipPath(path, kCombineReplace);
    } else {
        path.AddPathRectangle(0, 0, static_cast<float>(width), static_cast<float>(height));
    }
    FillPathWith(graphics, path, *container);
    return dc;
}

HBITMAP MakeVeiledBackgroundBitmap(HWND control)
{
    // The test's 100 x 30 edit box with a client edge yields a 96 x 26 area.
    RECT area = GetEditNonClientOffsets(control);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC dc = CreateBackgroundDC(control, area);
    if (!dc)
        return nullptr;
    {
        GdipGraphics graphics;
        graphics.CreateFromHDC(dc);
        GdipSolidBrush veil;
        veil.CreateSolidFill(MakeArgbColor(0xFFFFFF, static_cast<BYTE>(g_veilAlpha)));
        graphics.FillRectangle(veil, 0, 0, static_cast<float>(width), static_cast<float>(height));
    }
    return CopyDcToBitmap(dc, width, height);
}
