#pragma once
// The units of the perpetual calendar window, each named once: the definition
// (calendar_window_def.cpp) defines them under these names, and the calendar pages, the clock tools
// and their tests reach them only through these names.
#include "runtime/forms/unit_name.h"

namespace calendar_units {

using forms::UnitName;

// The tab control whose five pages hold everything else, and its pages by their headers.
inline constexpr UnitName kTabs{"万年历选择夹"};
inline constexpr int kLunarPage = 0;  // 农历
inline constexpr int kSolarPage = 1;  // 公历
inline constexpr int kBoardPage = 2;  // 日历牌
inline constexpr int kTimePage = 3;   // 时间
inline constexpr int kTasksPage = 4;  // 事务

// 农历: the lunar month calendar, its essay in its place, the view radios and 今天.
inline constexpr UnitName kLunarCalendar{"农历月历1"};
inline constexpr UnitName kLunarEssay{"编辑框农历"};
inline constexpr UnitName kLunarEssayButton{"按钮公历说明"};
inline constexpr UnitName kSolarViewRadio{"单选框1"};
inline constexpr UnitName kLunarViewRadio{"单选框2"};
inline constexpr UnitName kLunarTodayButton{"按钮2"};

// 公历: the solar month calendar, its essay in its place, and the buttons and boxes beside it.
inline constexpr UnitName kSolarCalendar{"月历1"};
inline constexpr UnitName kSolarEssay{"编辑框公历"};
inline constexpr UnitName kSolarEssayButton{"按钮4"};
inline constexpr UnitName kSolarTodayButton{"按钮5"};
inline constexpr UnitName kSolarEdit{"编辑框1"};
inline constexpr UnitName kMonthCombo{"组合框2"};

// 日历牌: its buttons, the board for today with its labels and timer, ...
inline constexpr UnitName kRefreshButton{"按钮10"};
inline constexpr UnitName kPillarsButton{"按钮8"};
inline constexpr UnitName kTermsButton{"按钮7"};
inline constexpr UnitName kBoard{"图片框4"};
inline constexpr UnitName kBoardYearMonth{"透明标签1"};
inline constexpr UnitName kBoardDay{"透明标签2"};
inline constexpr UnitName kBoardWeekday{"透明标签3"};
inline constexpr UnitName kBoardTime{"透明标签4"};
inline constexpr UnitName kBoardLunar{"透明标签5"};
inline constexpr UnitName kBoardPillars{"透明标签6"};
inline constexpr UnitName kBoardTimer{"时钟2"};
// ... the two four-pillar calculators in one box, a solar date's and a lunar date's, ...
inline constexpr UnitName kCalculators{"图片框5"};
inline constexpr UnitName kSolarCalculator{"图片框7"};
inline constexpr UnitName kSolarDateCaption{"透明标签10"};
inline constexpr UnitName kSolarDate{"公历日期框"};
inline constexpr UnitName kSolarHour{"公历时编辑框"};
inline constexpr UnitName kSolarHourMark{"透明标签12"};
inline constexpr UnitName kSolarMinute{"公历分编辑框"};
inline constexpr UnitName kSolarMinuteMark{"透明标签13"};
inline constexpr UnitName kSolarSecond{"公历秒编辑框"};
inline constexpr UnitName kSolarSecondMark{"透明标签14"};
inline constexpr UnitName kSolarPillars{"公历柱编辑框"};
inline constexpr UnitName kLunarCalculator{"图片框8"};
inline constexpr UnitName kLunarDateCaption{"透明标签11"};
inline constexpr UnitName kLunarDate{"农历日期框1"};
inline constexpr UnitName kLunarHour{"公历时1"};
inline constexpr UnitName kLunarHourMark{"透明标签15"};
inline constexpr UnitName kLunarMinute{"公历分1"};
inline constexpr UnitName kLunarMinuteMark{"透明标签16"};
inline constexpr UnitName kLunarSecond{"公历秒1"};
inline constexpr UnitName kLunarSecondMark{"透明标签17"};
inline constexpr UnitName kLunarPillars{"立春编辑框3"};
// ... and the list of a year's solar terms.
inline constexpr UnitName kTermList{"选择列表框1"};

// 时间: the analog clock and its timer, the world clocks, and setting the system time.
inline constexpr UnitName kClockPanel{"画板1"};
inline constexpr UnitName kClockTimer{"时钟1"};
inline constexpr UnitName kWorldClocks{"分组框2"};
inline constexpr UnitName kBeijingCaption{"标签1"};
inline constexpr UnitName kBeijing{"标签5"};
inline constexpr UnitName kLondonCaption{"标签2"};
inline constexpr UnitName kLondon{"标签6"};
inline constexpr UnitName kSeattleCaption{"标签3"};
inline constexpr UnitName kSeattle{"标签7"};
inline constexpr UnitName kNewYorkCaption{"标签4"};
inline constexpr UnitName kNewYork{"标签10"};
inline constexpr UnitName kSetDateCaption{"标签8"};
inline constexpr UnitName kSetDate{"公历日期框1"};
inline constexpr UnitName kZoneCombo{"组合框1"};
inline constexpr UnitName kSetTimeCaption{"标签9"};
inline constexpr UnitName kSetHour{"公历时编辑框1"};
inline constexpr UnitName kSetMinute{"公历分编辑框1"};
inline constexpr UnitName kSetSecond{"公历秒编辑框1"};
inline constexpr UnitName kModifyButton{"按钮11"};
inline constexpr UnitName kCancelChangeButton{"按钮1"};
inline constexpr UnitName kConfirmButton{"按钮9"};
inline constexpr UnitName kSetTimeNotice{"标签14"};

// 事务: each timed task's check box, its boxes, the sentence they sit in and its progress; the buttons
// that start and cancel them.
inline constexpr UnitName kRestCheck{"选择框1"};
inline constexpr UnitName kRestStart{"编辑框2"};
inline constexpr UnitName kRestInterval{"编辑框3"};
inline constexpr UnitName kRestSentence{"标签11"};
inline constexpr UnitName kRestProgress{"进度条1"};
inline constexpr UnitName kMemoCheck{"选择框2"};
inline constexpr UnitName kMemoTime{"编辑框4"};
inline constexpr UnitName kMemoText{"编辑框5"};
inline constexpr UnitName kMemoSentence{"标签12"};
inline constexpr UnitName kMemoProgress{"进度条2"};
inline constexpr UnitName kShutdownCheck{"选择框3"};
inline constexpr UnitName kShutdownTime{"编辑框6"};
inline constexpr UnitName kShutdownSentence{"标签13"};
inline constexpr UnitName kShutdownProgress{"进度条3"};
inline constexpr UnitName kFreezeCheck{"选择框4"};
inline constexpr UnitName kFreezeTime{"编辑框7"};
inline constexpr UnitName kFreezeSentence{"标签15"};
inline constexpr UnitName kStartTasksButton{"按钮3"};
inline constexpr UnitName kCancelTasksButton{"按钮6"};

}  // namespace calendar_units
