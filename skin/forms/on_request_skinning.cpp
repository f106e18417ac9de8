/*
 * Lets the application skin single windows after their form was skinned. Each call finds the
 * skinned form that owns the window and returns 0 or false, changing nothing, when none does.
 * SetContainerFillAlpha changes only a container record that already exists.
 */
#include "skin/forms/on_request_skinning.h"

#include "skin/controls/container_family.h"
#include "skin/controls/container_record.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/control_installers.h"
#include "skin/core/skin_registry.h"

int SkinControl(HWND control, std::optional<COLORREF> colourKey, COLORREF fillColour, int fillAlpha)
{
    return SkinHandedControl(control, colourKey, fillColour, fillAlpha);
}

int SkinGroupBox(HWND window, int paintFlag, COLORREF fillColour, int fillAlpha, int option)
{
    // A window that already has a container index of 1 or more is never registered twice. This
    // keeps it to one record and one procedure.
    if (FindContainerIndex(FindOwningSkinnedWindow(window), window) >= 1)
        return 0;
    // Only the low byte of the alpha is kept, so 0x1280 is stored as 0x80.
    return SkinContainerWindow(window, paintFlag, fillColour, fillAlpha & 0xFF, option);
}

bool SetContainerFillAlpha(HWND container, BYTE alpha)
{
    SkinContainerRecord* record = FindOwnRecord(container, kContainers);
    // A fill colour of 0 means the container has no fill, so there is no opacity to change.
    if (!record || record->fillColour == 0)
        return false;
    {
        // The drawing board's animation threads read container fills.
        SkinRegistryWriteGuard guard;
        record->fillAlpha = alpha;
        // Marking the background dirty makes the painters build the fill again with the new alpha,
        // instead of reusing the old one.
        record->backgroundDirty = true;
    }
    InvalidateRect(container, nullptr, FALSE);
    return true;
}

void SkinLateChild(HWND child)
{
    HWND parent = child ? GetParent(child) : nullptr;
    // A window with no parent is a top-level window, so it has no owning form to look up.
    const int formNumber = parent ? FindOwningSkinnedWindow(child) : 0;
    if (!formNumber)
        return;
    // The installers visit the parent's new children first. TakeInLateChildren then gives the
    // child the treatment a container parent gave to the children it had when it was registered.
    RunControlInstallers(formNumber, parent);
    TakeInLateChildren(formNumber, parent);
}
