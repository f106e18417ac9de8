/*
 * Hooks the Windows IP-address control class into the skinning lists: SkinAddressFields hands each
 * child of that class that ForEachNewChild yields to take, with false.
 */
#include "skin/controls/address_field.h"

#include "skin/controls/control_framework.h"

namespace {

constexpr char kAddressClass[] = "SysIPAddress32";

void SkinAddressFields(int formNumber, HWND parent, const TakeListControl& take)
{
    ForEachNewChild(formNumber, parent, kAddressClass, kListControls, [&](HWND field) { take(field, false); });
}

}  // namespace

const ListKind kAddressFields{kAddressClass, SkinAddressFields, EraseInTextColour, nullptr, nullptr, nullptr, true};
