#pragma once
// The names of the 趣味工具 page's units that code or tests reach, each written once: the page's
// definition defines the units under them and every other file reaches them through them.
#include "runtime/forms/unit_name.h"

// The side list's panel, the feature pages' tab control, and the feature pages' boxes, viewers and
// group boxes.
inline constexpr forms::UnitName kSideListPanel{"画板5"};
inline constexpr forms::UnitName kFeatureTabs{"高级选择夹2"};
inline constexpr forms::UnitName kFestivalsBox{"编辑框3"};
inline constexpr forms::UnitName kZodiacTableBox{"编辑框4"};
inline constexpr forms::UnitName kBloodTypesBox{"编辑框血型配对"};
inline constexpr forms::UnitName kLuckyDaysViewer{"超文本浏览框2"};
inline constexpr forms::UnitName kDictionaryPinyinViewer{"超文本浏览框4"};
inline constexpr forms::UnitName kDictionaryStrokesViewer{"超文本浏览框6"};
inline constexpr forms::UnitName kHundredSurnamesViewer{"超文本浏览框百家姓"};
inline constexpr forms::UnitName kBoyOrGirlGroup{"分组框7"};
inline constexpr forms::UnitName kZodiacYearGroup{"分组框9"};
inline constexpr forms::UnitName kFingerprintsGroup{"分组框10"};
inline constexpr forms::UnitName kStarSignsGroup{"分组框11"};
inline constexpr forms::UnitName kStarSignsNoteGroup{"分组框26"};
inline constexpr forms::UnitName kNumbersGroup{"分组框12"};
inline constexpr forms::UnitName kZodiacPairsGroup{"分组框16"};
inline constexpr forms::UnitName kZodiacPairsNoteGroup{"分组框25"};
inline constexpr forms::UnitName kSurnameOriginsGroup{"分组框23"};
inline constexpr forms::UnitName kCalendarGroup{"分组框24"};

// The ids of the page's units that handlers are bound to or that contain others, among the main
// window's ids (app/main_window_kit/main_window_unit_ids.h says how they are given out).
enum FunToolsPageUnitId : int {
    kSideListPanelId = 5,
    kFeatureTabsId = 6,
};
