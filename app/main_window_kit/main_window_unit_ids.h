#pragma once
// The ids of MainWindow's own units that its handlers are bound to or that contain others, beside the
// names of main_window_units.h. Each page's ids sit beside its units' names (<page>_page_units.h), each
// written with its number: the window's ids below kFirstFreeId are one range, which the pages share with
// the window (main_window_definition.cpp checks that no two are alike); the other units take theirs
// from a running count that starts at kFirstFreeId.
enum MainWindowUnitId : int {
    kInputGroupId = 1,
    kMainTabsId = 2,
    kNavBarPictureId = 4,
    kHelpLabelId = 9,
    kGenerateButtonId = 10,
    kStopButtonId = 11,
    kSecondCharCheckId = 12,
    kThirdCharCheckId = 13,
    kFixedCharCheckId = 14,
    kUseHelpMenuId = 21,  // 使用帮助 and 托盘菜单, never popped up
    kContactUsItemId = 22,
    kSoftwareUpgradeItemId = 23,
    kTrayMenuId = 24,
    kSoftwareUpdateItemId = 25,
    kSurnameBoxId = 27,
    kYearComboId = 28,
    kMonthComboId = 29,
    kDayComboId = 30,
    kHourComboId = 31,
    kMinuteComboId = 32,
    kExportButtonId = 33,
    kNameLengthComboId = 37,
    kFixedCharBoxId = 38,
    kFirstFreeId = 43,
};
