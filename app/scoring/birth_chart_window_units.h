#pragma once
// The names of the birth chart window's units that code or tests reach, each written once: the
// definition (birth_chart_window.cpp) defines the units under them.
#include "runtime/forms/unit_name.h"

inline constexpr forms::UnitName kBirthChartElementGroup{"分组框2"};
inline constexpr forms::UnitName kBirthChartAnalysisBox{"编辑框_分析"};
inline constexpr forms::UnitName kBirthChartElementList{"列表框_五行"};
inline constexpr forms::UnitName kBirthChartAdviceGroup{"分组框3"};
inline constexpr forms::UnitName kBirthChartMissingLabel{"标签_五行"};
inline constexpr forms::UnitName kBirthChartAdviceBox{"编辑框_姓"};
