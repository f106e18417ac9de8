#pragma once
// The names of the name report window's units that code or tests reach, each written once: the
// definition (report_window.cpp) defines the units under them.
#include "runtime/forms/unit_name.h"

inline constexpr forms::UnitName kReportTextBox{"超级编辑框1"};
