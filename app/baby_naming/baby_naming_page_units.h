#pragma once
// The names of the 宝宝取名 page's units that code or tests reach, each written once: the page's
// definition defines the units under them and every other file reaches them through them.
#include "runtime/forms/unit_name.h"

// The random names and the names collected by hand.
inline constexpr forms::UnitName kRandomNamesList{"超级列表框1"};
inline constexpr forms::UnitName kCollectedGroup{"分组框13"};
inline constexpr forms::UnitName kCollectedNamesBox{"超级编辑框1"};

// The random-name generator's timers, and all four in the order of NameTimer (Boy2, Boy3, Girl2,
// Girl3).
inline constexpr forms::UnitName kBoyTwoCharTimer{"时钟取2个字男名字"};
inline constexpr forms::UnitName kBoyThreeCharTimer{"时钟取3个字男名字"};
inline constexpr forms::UnitName kGirlTwoCharTimer{"时钟取2个字女名字"};
inline constexpr forms::UnitName kGirlThreeCharTimer{"时钟取3个字女名字"};
inline constexpr forms::UnitName kNameTimers[] = {kBoyTwoCharTimer, kBoyThreeCharTimer, kGirlTwoCharTimer,
                                                  kGirlThreeCharTimer};

// The ids of the page's units that handlers are bound to or that contain others, among the main
// window's ids (app/main_window_kit/main_window_unit_ids.h says how they are given out).
enum BabyNamingPageUnitId : int {
    kCollectedGroupId = 7,
    kBoyTwoCharTimerId = 15,
    kBoyThreeCharTimerId = 16,
    kGirlTwoCharTimerId = 17,
    kGirlThreeCharTimerId = 18,
    kRandomNamesListId = 34,
};
