#include "skin/controls/draw_item.h"

#include "skin/controls/button_painters.h"
#include "skin/controls/control_records.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

namespace {

// Push buttons the button family made owner-drawn; radio buttons and check boxes paint themselves.
void DrawButtonItem(SkinFormRecord& form, const DRAWITEMSTRUCT& item)
{
    SkinButtonRecord* button =
        RecordAt(FormControls(form, kButtons), GetWindowPropNumber(item.hwndItem, kPropHwListIndex));
    if (button && button->hwnd == item.hwndItem && button->kind == kButtonKindPush) {
        PaintPushButton(item.hwndItem, item.hDC, item.itemState, item.rcItem);
        ++button->drawn;
    }
}

}  // namespace

void HandleDrawItem(int formNumber, const DRAWITEMSTRUCT& item)
{
    SkinFormRecord* form = SkinFormAt(formNumber);
    switch (item.CtlType) {
    case ODT_BUTTON:
        if (form)
            DrawButtonItem(*form, item);
        break;
    case ODT_MENU:
        // A menu item is painted even without its owner form, so that the menu shows no blank rows.
        if (g_menuItemPainter)
            g_menuItemPainter(formNumber, item);
        break;
    default:
        break;
    }
}

void HandleDrawItemMessage(int formNumber, LPARAM lParam)
{
    if (lParam)
        HandleDrawItem(formNumber, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
}
