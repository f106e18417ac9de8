/*
 * Reads where the side list and its rows lie on the screen. ShownParts clips each control's client
 * area by what shows of its parent. ReadSideList asks the list for the places of its rows and of
 * the scroll-down arrow by caption, then sorts the rows cut off above or below what shows.
 */
#include "tools/journey/explorer/explore_side_list.h"

#include <map>

#include "skin/core/item_place_question.h"
#include "tools/journey/explorer/explore_items.h"
#include "tools/journey/explorer/explore_program.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

RECT ClientOnScreen(HWND window)
{
    RECT r = {};
    GetClientRect(window, &r);
    // The rect's two corners map as two points, from client coordinates to screen ones.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace

std::vector<std::pair<HWND, RECT>> ShownParts(const WindowView& window)
{
    std::map<HWND, RECT> shown;
    std::vector<std::pair<HWND, RECT>> parts;
    shown[window.window] = ClientOnScreen(window.window);
    parts.push_back({window.window, shown[window.window]});
    for (const ControlView& control : window.controls) {
        // A control is clipped only when its parent came earlier in the control list; otherwise it
        // keeps its whole client area.
        const auto parent = shown.find(control.parent);
        RECT area = ClientOnScreen(control.window);
        if (parent != shown.end())
            IntersectRect(&area, &area, &parent->second);
        shown[control.window] = area;
        parts.push_back({control.window, area});
    }
    return parts;
}

SideListState ReadSideList(const ProgramView& view, HWND main)
{
    SideListState state;
    const WindowView* window = view.Of(main);
    HWND list = window ? FindDrawing(*window, DrawnKind::SideList) : nullptr;
    if (!list)
        return state;
    for (const auto& [control, area] : ShownParts(*window))
        if (control == list)
            state.shown = area;
    // When nothing of the list shows, it returns with list still null, so callers treat the list
    // as not shown.
    if (IsRectEmpty(&state.shown))
        return state;
    state.list = list;
    std::vector<std::string> names = SideListRows();
    names.push_back(kScrollDownArrowName);
    const std::vector<RECT> places = DrawnItemRects(list, names);
    RECT part;
    // The arrow's place is the last one, matching the name pushed last. The scroll bar counts as
    // shown when the arrow overlaps what shows.
    state.scrollBar = IntersectRect(&part, &places.back(), &state.shown) != FALSE;
    for (size_t i = 0; i + 1 < names.size(); ++i) {
        const RECT& r = places[i];
        if (IsRectEmpty(&r))
            continue;
        // firstRowTop stays 0 when the first row has no place.
        if (i == 0)
            state.firstRowTop = r.top;
        // A row counts as out of view when any part sticks out: with the shown top at 100, a row
        // from 95 to 115 goes in above.
        if (r.top < state.shown.top)
            state.above.push_back({names[i], r});
        else if (r.bottom > state.shown.bottom)
            state.below.push_back({names[i], r});
    }
    return state;
}

}  // namespace journey
