#pragma once
// The names of the 名字评分 page's units that code or tests reach, each written once: the page's
// definition defines the units under them and every other file reaches them through them.
#include "runtime/forms/unit_name.h"

inline constexpr forms::UnitName kScoringPageGroup{"分组框3"};

// The ids of the page's units that handlers are bound to or that contain others, among the main
// window's ids (app/main_window_kit/main_window_unit_ids.h says how they are given out).
enum ScoringPageUnitId : int {
    kScoringPageGroupId = 26,
};
