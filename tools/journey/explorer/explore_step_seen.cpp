/*
 * Small readers of a ProgramView that the step checks share: the names used in findings, the main
 * window's tab page, the side list's first row and the generate button's state. It also tests for
 * system dialogs and takes a screen shot clipped to the screen.
 */
#include "tools/journey/explorer/explore_step_seen.h"

#include <commctrl.h>

#include "tools/journey/explorer/explore_program.h"
#include "tools/journey/explorer/explore_side_list.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {

std::string Named(const ControlView& control)
{
    // Quotes at most the first 40 characters of the text, and names a control without text by its
    // class alone.
    return control.kind + (control.text.empty() ? "" : " \"" + control.text.substr(0, 40) + "\"");
}

std::string WindowNamed(const WindowView& window)
{
    return "\"" + window.caption + "\" (" + window.kind + ")";
}

bool IsMenuOrDropList(const WindowView& window)
{
    return window.kind == kMenuClass || window.kind == kDropListClass;
}

LONG SideListFirstRowTop(const ProgramView& view, HWND main)
{
    const SideListState rows = ReadSideList(view, main);
    // LONG_MIN when the side list does not show, so it differs from any top a shown list gives.
    return rows.list ? rows.firstRowTop : LONG_MIN;
}

HWND MainTabs(const ProgramView& view, HWND main)
{
    const WindowView* window = view.Of(main);
    if (!window)
        return nullptr;
    for (const ControlView& control : window->controls)
        if (control.kind == WC_TABCONTROLA && control.parent == main)
            return control.window;
    return nullptr;
}

int MainPage(const ProgramView& view, HWND main)
{
    HWND tabs = MainTabs(view, main);
    // -1 when the main window is missing from the view or has no tabs.
    return tabs ? TabSelection(tabs) : -1;
}

bool GeneratorIdle(const ProgramView& view, HWND main)
{
    const WindowView* window = view.Of(main);
    if (!window)
        return false;
    for (const ControlView& control : window->controls)
        if (control.kind == WC_BUTTONA && IsGenerateButtonText(control.text))
            return control.enabled;
    return false;
}

bool IsSystemDialog(const WindowView& window)
{
    if (window.kind != kDialogClass)
        return false;
    // A dialog counts as a system dialog when its caption holds Wine or it has a control of either
    // class below.
    if (window.caption.find("Wine") != std::string::npos)
        return true;
    for (const ControlView& control : window.controls)
        if (control.kind == "SHELLDLL_DefView" || control.kind == "ComboBoxEx32")
            return true;
    return false;
}

ScreenShot TakeScreenShot(const RECT& place)
{
    ScreenShot shot;
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Clipped to the primary screen first; with no overlap the shot stays empty.
    if (IntersectRect(&shot.place, &place, &screen))
        shot.pixels = ScreenPixels(shot.place);
    // A pixel count that doesn't match the clipped area empties the shot. For example, {-10, 0,
    // 10, 10} clips to {0, 0, 10, 10}, which needs 100 pixels.
    if (shot.pixels.size() != static_cast<size_t>((shot.place.right - shot.place.left) * (shot.place.bottom - shot.place.top)))
        shot = ScreenShot{};
    return shot;
}

}  // namespace journey
