#include "skin/controls/list_box.h"

#include "skin/controls/control_framework.h"
#include "skin/controls/control_styles.h"
#include "skin/controls/back_buffer_copies.h"
#include "skin/controls/veiled_background.h"
#include "skin/controls/window_classes.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_registry.h"
#include "skin/core/text_colours.h"
#include "skin/core/window_props.h"

namespace {

constexpr char kListBoxClass[] = "ListBox";

void SkinListBoxes(int formNumber, HWND parent, const TakeListControl& take)
{
    ForEachNewChild(formNumber, parent, kListBoxClass, kListControls, [&](HWND box) { take(box, true); });
}

LRESULT EraseListBox(HWND control, SkinListControlRecord& record, WPARAM wParam, LPARAM lParam)
{
    if (IsOwnerDrawListBox(control))
        return EraseNatively(control, record, wParam, lParam);
    return EraseTransparently(control, record, wParam, lParam);
}

// A list box draws each item on an opaque background of the context's colour: it draws into a
// scratch context whose background colour is the key (set where the list asks for its colours), and
// what it drew is laid over the ground, its text in black or white as the ground wants.
void DrawListBoxItems(HWND control, SkinListControlRecord& record, HDC ground, const RECT& rc, LPARAM lParam)
{
    HDC scratch = CreateMemoryDC(rc.right, rc.bottom);
    if (!scratch)
        return;
    HBRUSH key = CreateSolidBrush(kColourKey);
    FillRect(scratch, &rc, key);
    DeleteObject(key);
    const COLORREF text =
        ReadableTextColour(static_cast<COLORREF>(GetWindowProp(control, kPropTextColour)), GroundOf(ground));
    SetWindowProp(control, kPropKeyedListText, static_cast<LONG_PTR>(text) + 1);
    CallRecordedProc(record.previousProc, control, WM_PAINT, reinterpret_cast<WPARAM>(scratch), lParam);
    RemoveWindowProp(control, kPropKeyedListText);
    KeyedCopy(ground, 0, 0, rc.right, rc.bottom, scratch, 0, 0, kColourKey);
    ReleaseMemoryDC(scratch);
}

// A list box's lines lie over a calm ground, as an Edit's do.
LRESULT PaintListBox(HWND control, SkinListControlRecord& record, const SkinFormRecord&, WPARAM, LPARAM lParam)
{
    if (HDC ground = MakeTextBoxBackgroundDc(control)) {
        PaintItemsOverGround(control, record, ground,
                             [&](const RECT& client) { DrawListBoxItems(control, record, ground, client, lParam); });
    }
    return DefWindowProcA(control, WM_PAINT, 0, lParam);
}

}  // namespace

const ListKind kListBoxes{kListBoxClass, SkinListBoxes, EraseListBox, PaintListBox, nullptr, nullptr, true};
