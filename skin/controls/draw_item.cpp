#include "skin/controls/draw_item.h"

#include "skin/controls/button_painters.h"
#include "skin/controls/button_record.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

namespace {

// Push buttons the button family made owner-drawn; radio buttons and check boxes paint themselves.
bool DrawButtonItem(SkinFormRecord& form, const DRAWITEMSTRUCT& item)
{
    SkinButtonRecord* button =
        RecordAt(FormControls(form, kButtons), GetWindowPropNumber(item.hwndItem, kPropListIndex));
    if (!button || button->hwnd != item.hwndItem || button->kind != kButtonKindPush)
        return false;
    PaintPushButton(item.hwndItem, item.hDC, item.itemState, item.rcItem);
    ++button->drawn;
    return true;
}

}  // namespace

bool HandleDrawItem(int formNumber, const DRAWITEMSTRUCT& item)
{
    SkinFormRecord* form = SkinFormAt(formNumber);
    switch (item.CtlType) {
    case ODT_BUTTON:
        return form && DrawButtonItem(*form, item);
    case ODT_MENU:
        // A menu item is painted even without its owner form, so that the menu shows no blank rows. Menu
        // items are the popup-menu service's alone: the painter draws the skin's and leaves the others.
        if (!g_menuItemPainter)
            return false;
        g_menuItemPainter(formNumber, item);
        return true;
    default:
        return false;
    }
}
