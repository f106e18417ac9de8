#pragma once
// The names of the name scoring window's units that code or tests reach, each written once: the
// definition (scoring_window.cpp) defines the units under them.
#include "runtime/forms/unit_name.h"

inline constexpr forms::UnitName kScoringNameGroup{"分组框17"};
inline constexpr forms::UnitName kScoringGivenNameBox{"编辑框姓名评分"};
inline constexpr forms::UnitName kScoringStartButton{"按钮名字评分"};
