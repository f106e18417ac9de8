/*
 * Runs the control-family installers over a parent's direct children and turns windows into
 * containers or handed controls. SkinContainerWindow registers a record, skins the children while
 * the window still has its own procedure, and only then subclasses it. Toolbars and handed
 * controls that have at least one child window become containers with paint flag 0. Because the
 * installers include SkinToolbars, nested toolbars are visited in turn. Dialogs also skin their
 * statics, made a little wider.
 */
#include "skin/controls/control_installers.h"

#include "skin/controls/button_family.h"
#include "skin/controls/container_family.h"
#include "skin/controls/edit_family.h"
#include "skin/controls/handed_controls.h"
#include "skin/controls/header_family.h"
#include "skin/controls/list_family.h"
#include "skin/controls/progress_family.h"
#include "skin/controls/static_family.h"
#include "skin/controls/trackbar_family.h"
#include "skin/controls/updown_family.h"

namespace {

// Dialogs make their text statics this much wider, so the glow of the last character fits.
constexpr int kDialogStaticExtraWidth = 6;

// The statics come only for dialogs and run just before the toolbars, which always come last.
void RunInstallers(int formNumber, HWND parent, bool dialog)
{
    SkinPushButtons(formNumber, parent);
    SkinCheckAndRadioButtons(formNumber, parent);
    SkinEditsAndCombos(formNumber, parent);
    SkinTrackbars(formNumber, parent);
    SkinProgressBars(formNumber, parent);
    SkinListControls(formNumber, parent);
    SkinUpDowns(formNumber, parent);
    SkinListViewHeaders(formNumber, parent);
    if (dialog)
        SkinStatics(formNumber, parent, kDialogStaticExtraWidth);
    SkinToolbars(formNumber, parent);
}

// A handed control with child windows becomes a container that leaves its own painting to it.
void HostHandedChildren(HWND control, COLORREF fillColour, int fillAlpha)
{
    // With no class or title given, FindWindowExA returns the first child, so any child at all
    // makes the control a container.
    if (FindWindowExA(control, nullptr, nullptr, nullptr))
        SkinContainerWindow(control, 0, fillColour, fillAlpha);
}

}  // namespace

void SkinToolbars(int /*formNumber*/, HWND parent)
{
    HWND toolbar = nullptr;
    // Each search starts after the toolbar found last, and the loop ends when FindWindowExA
    // returns null.
    while ((toolbar = FindWindowExA(parent, toolbar, kToolbarClass, nullptr)) != nullptr) {
        // An index of 0 means nothing was registered, and that toolbar gets no container.
        if (RegisterToolbar(toolbar) > 0)
            HostHandedChildren(toolbar, 0, 0);
    }
}

int SkinHandedControl(HWND control, std::optional<COLORREF> colourKey, COLORREF fillColour, int fillAlpha)
{
    const int index = RegisterHandedControl(control, colourKey);
    // A control that was not registered gets no container either, and 0 is passed back.
    if (index > 0)
        HostHandedChildren(control, fillColour, fillAlpha);
    return index;
}

int SkinContainerWindow(HWND window, int paintFlag, COLORREF fillColour, int fillAlpha, int option)
{
    const NewContainer added = AddContainerRecord(window, paintFlag, fillColour, fillAlpha, option);
    // Index 0 means no record was added, so the children are not visited and the window keeps its
    // procedure.
    if (added.index == 0)
        return 0;
    // The children are skinned while the container still has its own procedure.
    RunControlInstallers(added.formNumber, window);
    SubclassContainer(added);
    return added.index;
}

void RunControlInstallers(int formNumber, HWND parent)
{
    RunInstallers(formNumber, parent, false);
}

void RunDialogControlInstallers(int formNumber, HWND dialog)
{
    RunInstallers(formNumber, dialog, true);
}
