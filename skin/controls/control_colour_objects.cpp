#include "skin/controls/control_colour_objects.h"

#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

namespace {

void FreeColourObjectsIfHeld(HWND window)
{
    if (GetWindowProp(window, kPropCtlColourBrush) || GetWindowProp(window, kPropCtlColourBitmap))
        FreeControlColourObjects(window);
}

BOOL CALLBACK FreeColourObjectsOfChild(HWND child, LPARAM)
{
    FreeColourObjectsIfHeld(child);
    return TRUE;
}

// A window about to be destroyed gives up the pairs it and every window inside it hold: their
// properties go with them, and nobody could find the handles afterwards.
LRESULT CALLBACK FreeColourObjectsOnDestroy(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_DESTROYWND) {
        HWND window = reinterpret_cast<HWND>(wParam);
        FreeColourObjectsIfHeld(window);
        EnumChildWindows(window, FreeColourObjectsOfChild, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// One hook per thread, set before the first pair is handed out there and kept while the thread runs.
void WatchDestructions()
{
    thread_local HHOOK hook = nullptr;
    if (!hook)
        hook = SetWindowsHookExA(WH_CBT, FreeColourObjectsOnDestroy, nullptr, GetCurrentThreadId());
}

}  // namespace

void KeepControlColourObjects(HWND control, HBRUSH brush, HBITMAP bitmap)
{
    WatchDestructions();
    SetWindowProp(control, kPropCtlColourBrush, reinterpret_cast<LONG_PTR>(brush));
    SetWindowProp(control, kPropCtlColourBitmap, reinterpret_cast<LONG_PTR>(bitmap));
}

void FreeControlColourObjects(HWND control)
{
    HGDIOBJ brush = GetWindowPropHandle<HGDIOBJ>(control, kPropCtlColourBrush);
    if (brush && brush != GetStockObject(NULL_BRUSH))
        DeleteObject(brush);
    RemoveWindowProp(control, kPropCtlColourBrush);
    // A toolbar keeps its image list under the same name: that is the toolbar's own.
    if (GetWindowClassName(control) == "ToolbarWindow32")
        return;
    if (HGDIOBJ bitmap = GetWindowPropHandle<HGDIOBJ>(control, kPropCtlColourBitmap))
        DeleteObject(bitmap);
    RemoveWindowProp(control, kPropCtlColourBitmap);
}
