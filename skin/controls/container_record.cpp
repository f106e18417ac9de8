/*
 * Looks a window up in a form's container list by linear scan and gives its 1-based place;
 * IsContainer reduces that place to yes or no.
 */
#include "skin/controls/container_record.h"

#include "skin/core/skin_registry.h"

int FindContainerIndex(int formNumber, HWND window)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form || !window)
        return 0;
    const RecordList<SkinContainerRecord>& containers = FormControls(*form, kContainers);
    for (size_t j = 0; j < containers.size(); ++j) {
        if (containers[j]->hwnd == window)
            return static_cast<int>(j + 1);
    }
    return 0;
}

bool IsContainer(int formNumber, HWND window)
{
    return FindContainerIndex(formNumber, window) > 0;
}
