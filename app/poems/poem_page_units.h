#pragma once
// The names of the 诗词模式 page's units that code or tests reach, each written once: the page's
// definition defines the units under them and every other file reaches them through them.
#include "runtime/forms/unit_name.h"

// The dynasty labels in the order of kDynastyLabels (app/poems/poem_queries.h), the poet and title
// lists, the picked characters, the names made of them and their work box, and the character picker
// with its template box and buttons.
inline constexpr forms::UnitName kPreQinDynastyLabel{"透明标签_先秦"};
inline constexpr forms::UnitName kHanDynastyLabel{"透明标签_汉"};
inline constexpr forms::UnitName kWeiJinDynastyLabel{"透明标签_魏晋"};
inline constexpr forms::UnitName kNorthSouthDynastyLabel{"透明标签_南北朝"};
inline constexpr forms::UnitName kSuiDynastyLabel{"透明标签_随"};
inline constexpr forms::UnitName kTangDynastyLabel{"透明标签_唐"};
inline constexpr forms::UnitName kSongDynastyLabel{"透明标签_宋"};
inline constexpr forms::UnitName kYuanDynastyLabel{"透明标签_元"};
inline constexpr forms::UnitName kLiaoDynastyLabel{"透明标签_辽"};
inline constexpr forms::UnitName kJinDynastyLabel{"透明标签_金"};
inline constexpr forms::UnitName kMingDynastyLabel{"透明标签_明"};
inline constexpr forms::UnitName kQingDynastyLabel{"透明标签_清"};
inline constexpr forms::UnitName kModernDynastyLabel{"透明标签_现当代"};
inline constexpr forms::UnitName kUnknownDynastyLabel{"透明标签_不详"};
inline constexpr forms::UnitName kDynastyLabelUnits[] = {
    kPreQinDynastyLabel, kHanDynastyLabel,  kWeiJinDynastyLabel, kNorthSouthDynastyLabel, kSuiDynastyLabel,
    kTangDynastyLabel,   kSongDynastyLabel, kYuanDynastyLabel,   kLiaoDynastyLabel,       kJinDynastyLabel,
    kMingDynastyLabel,   kQingDynastyLabel, kModernDynastyLabel, kUnknownDynastyLabel};
inline constexpr forms::UnitName kPoetList{"超级列表框诗人"};
inline constexpr forms::UnitName kPoemTitleList{"超级列表框诗词标题"};
// Below the two lists while a dynasty the poem table holds no poem of is listed.
inline constexpr forms::UnitName kNoPoemsWord{"透明标签_无诗"};
inline constexpr forms::UnitName kPickedCharsBox{"编辑框诗内容"};
inline constexpr forms::UnitName kPoemNamesList{"超级列表框诗词模式"};
inline constexpr forms::UnitName kPoemWorkBox{"编辑框诗词模式临时用"};
inline constexpr forms::UnitName kCharPickerGroup{"分组框1"};
inline constexpr forms::UnitName kCharCheckTemplate{"选择框X"};
inline constexpr forms::UnitName kCheckAllCharsButton{"按钮4"};
inline constexpr forms::UnitName kClearCharsButton{"按钮2"};
inline constexpr forms::UnitName kConfirmCharsButton{"按钮1"};
// The picker's scroll bar, shown while a poem has more lines than the picker shows at once.
inline constexpr forms::UnitName kCharPickerScrollBar{"画板诗词滚动条"};
// The record set the poem lists read, and a second connection, opened by a double-click on the
// titles and never read; the main window defines both with its database.
inline constexpr forms::UnitName kPoemRecords{"记录集_诗词"};
inline constexpr forms::UnitName kPoemSecondConnection{"外部数据库1"};
