#pragma once
// The names of the 组合模式 page's units that code or tests reach, each written once: the page's
// definition defines the units under them and every other file reaches them through them.
#include "runtime/forms/unit_name.h"

// The user's characters, the names of them and the work box of their lines.
inline constexpr forms::UnitName kCombinationPoolBox{"编辑框名字"};
inline constexpr forms::UnitName kCombinationList{"组合模式_超级列表框"};
inline constexpr forms::UnitName kCombinationWorkBox{"编辑框临时用"};

// The ids of the page's units that handlers are bound to or that contain others, among the main
// window's ids (app/main_window_kit/main_window_unit_ids.h says how they are given out).
enum CombinationPageUnitId : int {
    kCombinationListId = 35,
};
