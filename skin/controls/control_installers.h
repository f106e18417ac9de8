#pragma once
// The installers of the skinned control families, run over the direct children of a skinned form,
// dialog or container, and what makes a window a container or a handed control whose children they
// visit in turn: a container's children are skinned by the installers, and the installers make a
// toolbar with child windows a container.
#include <windows.h>

#include <optional>

// Runs the installers with (formNumber, parent) in their fixed order: push buttons, check boxes and
// radio buttons, edit and combo boxes, track bars, progress bars, list-type controls, up-down
// controls, list headers, toolbars. Each registers the children of its classes in the form's lists
// and subclasses them, and does nothing while g_skinChildControls is off (toolbars excepted).
void RunControlInstallers(int formNumber, HWND parent);
// The same for a skinned dialog or message box, whose static controls are skinned too, after the list
// headers and before the toolbars.
void RunDialogControlInstallers(int formNumber, HWND dialog);

// Registers the window as a container of the skinned form that owns it (AddContainerRecord,
// container_family.h), runs the control installers on its children and subclasses it with
// ContainerWndProc. A tab control or group box always paints itself (paint flag 1) and keeps its
// font; any other window takes the paint flag given. Only the low byte of the fill alpha counts; a
// fill colour of 0 means no fill. Returns the new container index; 0 when nothing was done: the window
// belongs to no skinned form, it is a container already (its children are then not visited again), or
// another skinned procedure holds its numbers (HoldsSkinProperties: a control of a family list, a
// form, a text label, a custom-drawn control).
int SkinContainerWindow(HWND window, int paintFlag = 1, COLORREF fillColour = 0, int fillAlpha = 255, int option = 0);

// Registers the control as a handed control (RegisterHandedControl, handed_controls.h). A control with a
// child window also becomes a container that leaves its own painting to it (paint flag 0), with the fill
// given (0 and 0 when left out). Returns its index among the handed controls; 0 when nothing was done
// (no container either).
int SkinHandedControl(HWND control, std::optional<COLORREF> colourKey = std::nullopt, COLORREF fillColour = 0,
                  int fillAlpha = 0);

// Registers the direct "ToolbarWindow32" children of `parent` that are not handed controls yet (their
// image list goes into kPropToolbarImages), each as SkinHandedControl does. Runs whatever
// g_skinChildControls says; the form number is not used (each toolbar's own form is found).
void SkinToolbars(int formNumber, HWND parent);
