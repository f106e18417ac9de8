#pragma once
// The names of the 取英文名 page's units that code or tests reach, each written once: the page's
// definition defines the units under them and every other file reaches them through them.
#include "runtime/forms/unit_name.h"

inline constexpr forms::UnitName kEnglishGroup{"分组框5"};
inline constexpr forms::UnitName kEnglishNamesList{"超级列表框取英文名"};

// The ids of the page's units that handlers are bound to or that contain others, among the main
// window's ids (app/main_window_kit/main_window_unit_ids.h says how they are given out).
enum EnglishNamesPageUnitId : int {
    kEnglishGroupId = 3,
};
