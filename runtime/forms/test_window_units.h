/*
 * Holds the test window's unit names as inline constexpr constants, so every source that includes
 * this header shares one definition of each.
 */
#pragma once
// The names of the test window's units (test_window.cpp), each written once: the definition defines the
// units under these constants and the tests reach them through them.
#include "runtime/forms/unit_name.h"

namespace forms_test {

// Each text is the unit's name on the form. The definition and the lookups both take it from here,
// and under the test support a lookup of a name its form lacks fails the running test.
inline constexpr forms::UnitName kInfoGroup{"分组框1"};
inline constexpr forms::UnitName kSurnameBox{"编辑框_姓1"};
inline constexpr forms::UnitName kRichBox{"超级编辑框1"};
inline constexpr forms::UnitName kNextPageLabel{"标签1"};
inline constexpr forms::UnitName kLunarLabel{"透明标签1"};
inline constexpr forms::UnitName kPictureBox{"图片框1"};
inline constexpr forms::UnitName kDrawingPanel{"画板1"};
inline constexpr forms::UnitName kGenerateButton{"按钮生成"};
inline constexpr forms::UnitName kPictureButton{"图形按钮1"};
inline constexpr forms::UnitName kSpringCheck{"选择框X"};
inline constexpr forms::UnitName kBoyRadio{"单选框选择男"};
inline constexpr forms::UnitName kYearCombo{"组合框年1"};
inline constexpr forms::UnitName kNameLengthCombo{"组合框设置名字个数"};
inline constexpr forms::UnitName kElementList{"列表框_五行"};
inline constexpr forms::UnitName kTermChecks{"选择列表框1"};
inline constexpr forms::UnitName kProgressBar{"进度条1"};
inline constexpr forms::UnitName kSlider{"滑块条1"};
inline constexpr forms::UnitName kPageTabs{"高级选择夹1"};
inline constexpr forms::UnitName kDatePicker{"公历日期框"};
inline constexpr forms::UnitName kMonthCalendar{"月历1"};
inline constexpr forms::UnitName kColourPicker{"颜色选择器1"};
inline constexpr forms::UnitName kHomeLink{"超级链接框1"};
inline constexpr forms::UnitName kHtmlViewer{"超文本浏览框2"};
inline constexpr forms::UnitName kNamesList{"超级列表框1"};
inline constexpr forms::UnitName kClock{"时钟1"};
inline constexpr forms::UnitName kSaveDialog{"通用对话框保存"};
inline constexpr forms::UnitName kRowMenu{"右键菜单"};
// The texts of these two menu items equal their captions in the definition, but the items are
// looked up by name, not by caption.
inline constexpr forms::UnitName kScoreItem{"名字评分"};
inline constexpr forms::UnitName kCopyItem{"复制此名"};
inline constexpr forms::UnitName kConnection{"数据库连接1"};
inline constexpr forms::UnitName kRecords{"记录集3"};

}  // namespace forms_test
