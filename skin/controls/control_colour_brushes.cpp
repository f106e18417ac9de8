#include "skin/controls/control_colour_brushes.h"

#include "skin/controls/control_colour_objects.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/control_styles.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/veiled_background.h"
#include "skin/controls/window_classes.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/text_colours.h"
#include "skin/core/text_ink.h"
#include "skin/core/window_props.h"

namespace {

void PrepareControlDc(HDC dc, HWND control)
{
    SetTextColor(dc, static_cast<COLORREF>(GetWindowProp(control, kPropTextColour)));
    SetBkMode(dc, TRANSPARENT);
}

}  // namespace

HBRUSH VeiledControlBrush(HDC dc, HWND control)
{
    PrepareControlDc(dc, control);
    FreeControlColourObjects(control);
    // An Edit's text lies over a calm ground; a label's over what lies behind it.
    HBITMAP bitmap = GetWindowClassName(control) == "Edit" ? MakeTextBoxBackgroundBitmap(control)
                                                           : MakeVeiledBackgroundBitmap(control);
    if (!bitmap)
        return nullptr;
    // The text stands out from the background the theme gives the control: white on a dark one.
    SetTextColor(dc, ReadableTextColour(static_cast<COLORREF>(GetWindowProp(control, kPropTextColour)),
                                        GroundOfBitmap(bitmap)));
    HBRUSH brush = CreatePatternBrush(bitmap);
    KeepControlColourObjects(control, brush, bitmap);
    return brush;
}

namespace {

// The null brush, after the control's previous brush is deleted (its bitmap stays until the next
// pattern brush or the control's end).
HBRUSH HollowBrush(HDC dc, HWND control)
{
    PrepareControlDc(dc, control);
    HGDIOBJ previous = GetWindowPropHandle<HGDIOBJ>(control, kPropCtlColourBrush);
    HGDIOBJ nullBrush = GetStockObject(NULL_BRUSH);
    if (previous && previous != nullBrush)
        DeleteObject(previous);
    SetWindowProp(control, kPropCtlColourBrush, reinterpret_cast<LONG_PTR>(nullBrush));
    return static_cast<HBRUSH>(nullBrush);
}

bool VeilOn()
{
    return g_skinChildControls && g_veilEnabled;
}

}  // namespace

HBRUSH ControlColourBrush(UINT message, HDC dc, HWND control)
{
    switch (message) {
    case WM_CTLCOLOREDIT:
        // The edit field of a combo box is the combo family's.
        if (GetWindowClassName(GetParent(control)) == "ComboBox")
            return nullptr;
        return VeilOn() ? VeiledControlBrush(dc, control) : nullptr;
    case WM_CTLCOLORSTATIC: {
        if (!VeilOn())
            return nullptr;
        HBRUSH brush = VeiledControlBrush(dc, control);
        // The system draws a label's text in the colour given here: an outside tool checks it.
        RECT client;
        if (brush && GetWindowClassName(control) == "Static" && GetWindowTextLengthA(control) > 0 &&
            GetClientRect(control, &client))
            TellTextInk(control, client, GetTextColor(dc));
        return brush;
    }
    case WM_CTLCOLORLISTBOX:
        if (VeilOn() && GetWindowClassName(control) == "ListBox" && !IsOwnerDrawListBox(control)) {
            HBRUSH brush = HollowBrush(dc, control);
            // Drawn for the skin to lay over its background: the items' background is the key.
            if (const LONG_PTR keyed = GetWindowProp(control, kPropKeyedListText)) {
                SetTextColor(dc, static_cast<COLORREF>(keyed - 1));
                SetBkColor(dc, kColourKey);
            }
            return brush;
        }
        return nullptr;
    case WM_CTLCOLORBTN:
        return VeilOn() ? HollowBrush(dc, control) : nullptr;
    default:
        return nullptr;
    }
}

void FreeChildrensColourObjects(HWND window)
{
    HWND child = nullptr;
    while ((child = FindWindowExA(window, child, nullptr, nullptr)) != nullptr)
        FreeControlColourObjects(child);
}
