#pragma once
// The names of the 取小名 page's units that code or tests reach, each written once: the page's
// definition defines the units under them and every other file reaches them through them.
#include "runtime/forms/unit_name.h"

inline constexpr forms::UnitName kNicknameAARadio{"单选框AA型"};
inline constexpr forms::UnitName kNicknameXiaoARadio{"单选框小A型"};
inline constexpr forms::UnitName kNicknameAErRadio{"单选框A儿型"};
inline constexpr forms::UnitName kCustomTestButton{"按钮自定义测算"};
inline constexpr forms::UnitName kCustomTestBox{"编辑框自定义测算"};
inline constexpr forms::UnitName kNicknameList{"超级列表框取小名"};

// The ids of the page's units that handlers are bound to or that contain others, among the main
// window's ids (app/main_window_kit/main_window_unit_ids.h says how they are given out).
enum NicknamePageUnitId : int {
    kCustomTestButtonId = 19,
    kNicknameListId = 20,
    kCustomTestBoxId = 39,
    kNicknameAARadioId = 40,
    kNicknameXiaoARadioId = 41,
    kNicknameAErRadioId = 42,
};
