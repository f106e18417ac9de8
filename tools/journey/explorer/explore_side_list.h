#pragma once
// The side list of 趣味工具 as the explorer reads it: where each row lies against what shows of the
// list, and whether the list shows a scroll bar. The rows are items the list draws itself, found by
// their captions (skin/core/item_place_question.h).
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/journey/explorer/explore_view.h"

namespace journey {

struct SideListState {
    HWND list = nullptr;  // null when the side list does not show
    RECT shown = {};      // what shows of the list on the screen
    std::vector<std::pair<std::string, RECT>> above, below;  // rows out of view, by caption
    LONG firstRowTop = 0;
    bool scrollBar = false;
};

SideListState ReadSideList(const ProgramView& view, HWND main);

// The part of each control that shows: its client area inside what shows of its parents, by window.
std::vector<std::pair<HWND, RECT>> ShownParts(const WindowView& window);

}  // namespace journey
