/*
 * Sorts the program's owner-drawn controls into kinds of drawing (navigation bar, side list, tab
 * strip) and hands out the item names of each kind. A control's kind is found by asking whether it
 * draws the first name of each kind's list. The answer is then kept per window handle for the rest
 * of the run, and tab headers are kept the same way, so each control is asked only once. The
 * navigation and side-list names come from explore_program's tables; the strip's two names are
 * held here.
 */
#include "tools/journey/explore_items.h"

#include <map>

#include "tools/journey/explore_program.h"
#include "tools/journey/remote_controls.h"

namespace journey {
namespace {

const std::vector<std::string>& NavigationNames()
{
    // Built once, on the first call, from the captions of NavEntries in table order, so its front
    // is the first navigation item.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> captions;
        for (const NavEntry& entry : NavEntries())
            captions.push_back(entry.caption);
        return captions;
    }();
    return names;
}

const std::vector<std::string>& StripNames()
{
    static const std::vector<std::string> names = {"推荐皮肤", "颜色换肤"};
    return names;
}

}  // namespace

DrawnKind KindOfDrawing(HWND control)
{
    // Every answer is kept, None included, so a control that draws nothing is not asked again on
    // later steps.
    static std::map<HWND, DrawnKind> known;
    const auto found = known.find(control);
    if (found != known.end())
        return found->second;
    DrawnKind kind = DrawnKind::None;
    RECT ignored;
    // Only each list's first name is tried, in this order; a control that answers for more than
    // one takes the kind tried first.
    if (DrawnItemRect(control, NavigationNames().front(), ignored))
        kind = DrawnKind::NavigationBar;
    else if (DrawnItemRect(control, SideListRows().front(), ignored))
        kind = DrawnKind::SideList;
    else if (DrawnItemRect(control, StripNames().front(), ignored))
        kind = DrawnKind::TabStrip;
    known[control] = kind;
    return kind;
}

HWND FindDrawing(const WindowView& window, DrawnKind kind)
{
    for (const ControlView& control : window.controls)
        if (KindOfDrawing(control.window) == kind)
            return control.window;
    return nullptr;
}

const std::vector<std::string>& DrawnItemNames(DrawnKind kind)
{
    // An empty list for None, so a caller always gets a reference to a live vector.
    static const std::vector<std::string> none;
    switch (kind) {
    case DrawnKind::NavigationBar:
        return NavigationNames();
    case DrawnKind::SideList:
        return SideListRows();
    case DrawnKind::TabStrip:
        return StripNames();
    case DrawnKind::None:
        break;
    }
    return none;
}

const std::vector<std::string>& KnownTabHeaders(HWND tabs)
{
    // The headers are read once per tab control by TabHeaderTexts; a header that changes later is
    // not read again.
    static std::map<HWND, std::vector<std::string>> known;
    auto found = known.find(tabs);
    if (found == known.end())
        found = known.emplace(tabs, TabHeaderTexts(tabs)).first;
    return found->second;
}

}  // namespace journey
