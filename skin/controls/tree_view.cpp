/*
 * Skins a form's tree-view children as list-type controls described by kTreeViews. With the veil
 * on, each tree's background is set to the key colour before take receives it. Each paint has the
 * tree draw into a scratch context, key-copies the result over the veiled background and shows it.
 */
#include "skin/controls/tree_view.h"

#include <commctrl.h>

#include "skin/controls/back_buffer_copies.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/drawing_core.h"
#include "skin/controls/veiled_background.h"
#include "skin/controls/window_classes.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_options.h"

namespace {

constexpr char kTreeViewClass[] = "SysTreeView32";

void SkinTreeViews(int formNumber, HWND parent, const TakeListControl& take)
{
    ForEachNewChild(formNumber, parent, kTreeViewClass, kListControls, [&](HWND tree) {
        // Without the veil the tree keeps its own background colour.
        if (g_veilEnabled)
            SendMessageA(tree, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(kColourKey));
        take(tree, true);
    });
}

// The tree draws itself, its background the key colour, into a scratch context; what it drew is laid
// over the veiled background.
LRESULT PaintTreeView(HWND control, SkinListControlRecord& record, const SkinFormRecord&, WPARAM wParam,
                      LPARAM lParam)
{
    RECT rc = {};
    GetClientRect(control, &rc);
    HDC scratch = CreateBackgroundDC(control, rc);
    HDC veiled = MakeVeiledBackgroundDc(control);
    // Both contexts are needed; if either is missing nothing is drawn and dirty stays set.
    if (scratch && veiled) {
        // Common controls paint into the DC passed in wParam of WM_PAINT, which here is the
        // scratch context.
        CallRecordedProc(record.previousProc, control, WM_PAINT, reinterpret_cast<WPARAM>(scratch), lParam);
        // Pixels in the key colour are skipped, so only what the tree drew lands on the veiled
        // background.
        KeyedCopy(veiled, 0, 0, rc.right, rc.bottom, scratch, 0, 0, kColourKey);
        HDC screen = ExcludeOwnChildren(control, GetDC(control));
        BitBlt(screen, 0, 0, rc.right, rc.bottom, veiled, 0, 0, SRCCOPY);
        BlitToControl(control, veiled);
        ReleaseDC(control, screen);
        record.dirty = false;
    }
    ReleaseMemoryDC(scratch);
    ReleaseMemoryDC(veiled);
    // DefWindowProcA validates the update region, so WM_PAINT is not sent again for it.
    return DefWindowProcA(control, WM_PAINT, wParam, lParam);
}

}  // namespace

const ListKind kTreeViews{kTreeViewClass, SkinTreeViews, EraseTransparently, PaintTreeView, nullptr, nullptr, true};
