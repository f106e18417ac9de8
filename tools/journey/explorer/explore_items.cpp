/*
 * Tells which controls draw their own items by asking each one for the place of a known first item
 * name, and caches the result per window handle together with its class name. The same name lists
 * say which items a control of each kind draws. Tab headers are read once per handle, and
 * ClickableTabHeaders filters them by their current places.
 */
#include "tools/journey/explorer/explore_items.h"

#include <algorithm>
#include <map>

#include "tools/journey/explorer/explore_program.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

const std::vector<std::string>& NavigationNames()
{
    // Built once from the navigation entries' captions, on first use.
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
    // A handle may be given again to another window once its own is gone: what is known holds for the
    // window of the same class.
    static std::map<HWND, std::pair<std::string, DrawnKind>> known;
    const std::string kindName = WindowClass(control);
    const auto found = known.find(control);
    // A cached kind counts only while the handle still has the class it had when asked.
    if (found != known.end() && found->second.first == kindName)
        return found->second.second;
    DrawnKind drawn = DrawnKind::None;
    RECT ignored;
    // Each list must be non-empty for front(). The kinds are tried in this order and the first
    // control that answers wins, so a control answering several names counts as the navigation
    // bar.
    if (DrawnItemRect(control, NavigationNames().front(), ignored))
        drawn = DrawnKind::NavigationBar;
    else if (DrawnItemRect(control, SideListRows().front(), ignored))
        drawn = DrawnKind::SideList;
    else if (DrawnItemRect(control, StripNames().front(), ignored))
        drawn = DrawnKind::TabStrip;
    // None is cached too, so a control that draws no items is not asked again.
    known[control] = {kindName, drawn};
    return drawn;
}

HWND FindDrawing(const WindowView& window, DrawnKind kind)
{
    // Returns the first match in the window's control order.
    for (const ControlView& control : window.controls)
        if (KindOfDrawing(control.window) == kind)
            return control.window;
    return nullptr;
}

const std::vector<std::string>& DrawnItemNames(DrawnKind kind)
{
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
    static std::map<HWND, std::vector<std::string>> known;
    auto found = known.find(tabs);
    // Once read, a handle's headers are never read again.
    if (found == known.end())
        found = known.emplace(tabs, TabHeaderTexts(tabs)).first;
    return found->second;
}

std::vector<std::string> ClickableTabHeaders(const ProgramView& view, HWND tabs)
{
    const std::vector<std::string>& headers = KnownTabHeaders(tabs);
    const std::vector<RECT> places = TabHeaderRects(tabs);
    std::vector<std::string> clickable;
    // Stops at the shorter of the two lists. A header is dropped when it is empty, has no place,
    // is not reached by a click, shares its text with another header, or shares its place with an
    // earlier one. For example, if A, B and C have C's place equal to A's, only A and B stay.
    for (size_t i = 0; i < headers.size() && i < places.size(); ++i)
        if (!headers[i].empty() && !IsRectEmpty(&places[i]) && ClickReaches(view, tabs, CentreOf(places[i])) &&
            std::count(headers.begin(), headers.end(), headers[i]) == 1 &&
            std::none_of(places.begin(), places.begin() + static_cast<long>(i),
                         [&](const RECT& r) { return EqualRect(&r, &places[i]); }))
            clickable.push_back(headers[i]);
    return clickable;
}

}  // namespace journey
