#pragma once
// The names of the about window's units that code or tests reach, each written once: the definition
// (about_window.cpp) defines the units under them.
#include "runtime/forms/unit_name.h"

inline constexpr forms::UnitName kAboutHomeLink{"超级链接框1"};
inline constexpr forms::UnitName kAboutDownloadLabel{"透明标签5"};
inline constexpr forms::UnitName kAboutDownloadLink{"超级链接框2"};
inline constexpr forms::UnitName kAboutCloseButton{"按钮1"};
