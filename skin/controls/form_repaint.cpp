/*
 * Looks up the skinned form behind a window and flags its kept pictures stale, either its
 * containers alone or all its own lists plus matching program-wide entries; separately,
 * invalidates see-through direct children.
 */
#include "skin/controls/form_repaint.h"

#include "skin/controls/container_record.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/program_control_lists.h"
#include "skin/core/skin_registry.h"

void MarkFormBackgroundsDirty(HWND formWindow, bool containersOnly)
{
    int n = 0;
    SkinFormRecord* form = SkinFormOfWindow(formWindow, &n);
    if (!form)
        return;
    if (containersOnly) {
        FormControlListOfKind(*form, kContainers).MarkStale();
        return;
    }
    for (const auto& controls : form->controlLists)
        controls->MarkStale();
    // n comes from SkinFormOfWindow, so each program-wide list marks only entries whose
    // form-number property names this form.
    for (const ProgramControlList* controls : ProgramControlLists())
        controls->MarkStale(n);
}

void InvalidateTransparentChildren(HWND window)
{
    ForEachChildWindow(window, [](HWND child) {
        if (IsTransparentWindow(child))
            InvalidateRect(child, nullptr, FALSE);
    });
}
