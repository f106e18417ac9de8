/*
 * Treats the list of each simple combo box on a skinned parent as a list-type control.
 * SkinComboLists walks the parent's combo boxes and hands each eligible list to the take callback.
 * kComboLists bundles this with native erasing.
 */
#include "skin/controls/combo_list.h"

#include "skin/controls/control_framework.h"
#include "skin/controls/window_classes.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"

namespace {

constexpr char kComboListClass[] = "ComboLBox";

// The list of each simple combo box of the parent, unless the application draws it with fixed height.
void SkinComboLists(int formNumber, HWND parent, const TakeListControl& take)
{
    if (!g_skinChildControls)
        return;
    HWND combo = nullptr;
    while ((combo = FindWindowExA(parent, combo, kComboClass, nullptr)) != nullptr) {
        HWND list = FindWindowExA(combo, nullptr, kComboListClass, nullptr);
        const SkinFormRecord* form = SkinFormAt(formNumber);
        // Boxes with no list child are skipped, as are drop-down boxes, whose dropped list is not
        // a child. So are lists already recorded in the form.
        if (!list || !form || FindListIndex(FormControls(*form, kListControls), list) != 0)
            continue;
        // Lists with LBS_OWNERDRAWFIXED are left to the application.
        if (!HasStyleBits(GetWindowLongPtrA(list, GWL_STYLE), LBS_OWNERDRAWFIXED))
            take(list, false);
    }
}

}  // namespace

const ListKind kComboLists{kComboListClass, SkinComboLists, EraseNatively, nullptr, nullptr, nullptr, false};
