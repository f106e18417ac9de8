#pragma once
// The names of the 自选列表 page's units that code or tests reach, each written once: the page's
// definition defines the units under them and every other file reaches them through them.
#include "runtime/forms/unit_name.h"

inline constexpr forms::UnitName kFavouritesList{"超级列表框3"};
// Reads the favourites list a part at a time while it ticks.
inline constexpr forms::UnitName kFavouritesReadTimer{"时钟读取自选列表"};

// The ids of the page's units that handlers are bound to or that contain others, among the main
// window's ids (app/main_window_kit/main_window_unit_ids.h says how they are given out).
enum FavouritesPageUnitId : int {
    kFavouritesListId = 36,
};
