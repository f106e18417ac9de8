/*
 * Looks up where a control's background comes from: a container record by form and number, whether
 * it has a fill, a form's frame context, and a host window's stored background.
 */
#include "skin/controls/background_sources.h"

#include "skin/controls/container_record.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

const SkinContainerRecord* ContainerAt(int formNumber, int containerNumber)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    return FormControlAt(form, kContainers, containerNumber);
}

bool HasAnyFill(const SkinContainerRecord* container)
{
    return container && container->fillColour != 0;
}

bool HasPositiveFill(const SkinContainerRecord* container)
{
    // Read as an int, a colour with its top bit set is negative and fails here, though HasAnyFill
    // accepts it.
    return container && static_cast<int>(container->fillColour) > 0;
}

HDC FrameDcOf(int formNumber)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    return form ? form->frameDc : nullptr;
}

HDC HostCanvasBackground(HWND host)
{
    return GetWindowPropHandle<HDC>(host, kPropCanvasBackgroundDc);
}
