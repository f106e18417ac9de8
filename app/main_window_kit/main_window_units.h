#pragma once
// The names of MainWindow's own units that code or tests reach, each written once: the definition
// (main_window_definition.cpp) defines the units under these constants and every other file reaches them
// through them. Each page's units are named in its folder (<page>_page_units.h). Only unit_name.h comes
// in, so any folder may include this header.
#include "runtime/forms/unit_name.h"

// The caption band.
inline constexpr forms::UnitName kNavBarPicture{"图片框1"};
inline constexpr forms::UnitName kHelpLabel{"透明标签使用帮助"};

// The input group: surname, sex and birth.
inline constexpr forms::UnitName kInputGroup{"分组框18"};
inline constexpr forms::UnitName kSurnameBox{"编辑框_姓1"};
inline constexpr forms::UnitName kBoyRadio{"单选框选择男"};
inline constexpr forms::UnitName kGirlRadio{"单选框选择女"};
inline constexpr forms::UnitName kYearCombo{"组合框年1"};
inline constexpr forms::UnitName kMonthCombo{"组合框月1"};
inline constexpr forms::UnitName kDayCombo{"组合框日1"};
inline constexpr forms::UnitName kHourCombo{"组合框时1"};
inline constexpr forms::UnitName kMinuteCombo{"组合框分1"};
// The birth combos year to minute, in the order of BirthTexts.
inline constexpr forms::UnitName kBirthCombos[] = {kYearCombo, kMonthCombo, kDayCombo, kHourCombo, kMinuteCombo};

// The input group: name length, element limits, the fixed character and the minimum score.
inline constexpr forms::UnitName kNameLengthCombo{"组合框设置名字个数"};
inline constexpr forms::UnitName kSecondCharCheck{"选择框第二个字"};
inline constexpr forms::UnitName kThirdCharCheck{"选择框第三个字"};
// The element radios of the second and the third character, and the element pools the generator
// carries between presses (hidden boxes), each in the order of PoolElements: 金 木 水 火 土.
inline constexpr forms::UnitName kSecondCharElementRadios[] = {
    forms::UnitName{"单选框金1"}, forms::UnitName{"单选框木1"}, forms::UnitName{"单选框水1"},
    forms::UnitName{"单选框火1"}, forms::UnitName{"单选框土1"}};
inline constexpr forms::UnitName kThirdCharElementRadios[] = {
    forms::UnitName{"单选框金2"}, forms::UnitName{"单选框木2"}, forms::UnitName{"单选框水2"},
    forms::UnitName{"单选框火2"}, forms::UnitName{"单选框土2"}};
inline constexpr forms::UnitName kElementPoolBoxes[] = {
    forms::UnitName{"编辑框金"}, forms::UnitName{"编辑框木"}, forms::UnitName{"编辑框水"},
    forms::UnitName{"编辑框火"}, forms::UnitName{"编辑框土"}};
inline constexpr forms::UnitName kFixedCharCheck{"选择框自定义名字"};
inline constexpr forms::UnitName kFixedCharPositionCombo{"组合框名字限定字位数"};
inline constexpr forms::UnitName kFixedCharBox{"编辑框限定字"};
inline constexpr forms::UnitName kMinimumScoreCheck{"选择框自定义分数"};
inline constexpr forms::UnitName kMinimumScoreBox{"编辑框分数"};

// The input group: the buttons and the export's dialog.
inline constexpr forms::UnitName kGenerateButton{"按钮生成"};
inline constexpr forms::UnitName kStopButton{"按钮停止"};
inline constexpr forms::UnitName kExportButton{"按钮导出"};
inline constexpr forms::UnitName kExportDialog{"通用对话框保存"};

// The tab control of the eight pages.
inline constexpr forms::UnitName kMainTabs{"高级选择夹1"};

// The menus 使用帮助 and 托盘菜单 with their items.
inline constexpr forms::UnitName kUseHelpMenu{"使用帮助"};
inline constexpr forms::UnitName kContactUsItem{"联系我们"};
inline constexpr forms::UnitName kSoftwareUpgradeItem{"软件升级"};
inline constexpr forms::UnitName kTrayMenu{"托盘菜单"};
inline constexpr forms::UnitName kSoftwareUpdateItem{"软件更新"};

// The database: the connection, the favourites' record set, attached to it when it opens, and a record
// set no code attaches (closed with the window).
inline constexpr forms::UnitName kDatabaseConnection{"数据库连接1"};
inline constexpr forms::UnitName kFavouriteRecords{"记录集3"};
inline constexpr forms::UnitName kSpareRecords{"记录集1"};
