#pragma once
// The names of MainWindow's units that code or tests reach, each written once: the definition
// (main_window_definition.cpp and the <page>_page_definition.cpp of each page's folder) defines the units
// under these constants and every other file reaches them through them. Only unit_name.h comes in, so
// any folder may include this header.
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
// 宝宝取名: the random names and the names collected by hand.
inline constexpr forms::UnitName kRandomNamesList{"超级列表框1"};
inline constexpr forms::UnitName kCollectedGroup{"分组框13"};
inline constexpr forms::UnitName kCollectedNamesBox{"超级编辑框1"};
// 组合模式: the user's characters, the names of them and the work box of their lines.
inline constexpr forms::UnitName kCombinationPoolBox{"编辑框名字"};
inline constexpr forms::UnitName kCombinationList{"组合模式_超级列表框"};
inline constexpr forms::UnitName kCombinationWorkBox{"编辑框临时用"};
// 名字评分.
inline constexpr forms::UnitName kScoringPageGroup{"分组框3"};
// 自选列表.
inline constexpr forms::UnitName kFavouritesList{"超级列表框3"};
// 取英文名.
inline constexpr forms::UnitName kEnglishGroup{"分组框5"};
inline constexpr forms::UnitName kEnglishNamesList{"超级列表框取英文名"};
// 取小名.
inline constexpr forms::UnitName kNicknameAARadio{"单选框AA型"};
inline constexpr forms::UnitName kNicknameXiaoARadio{"单选框小A型"};
inline constexpr forms::UnitName kNicknameAErRadio{"单选框A儿型"};
inline constexpr forms::UnitName kCustomTestButton{"按钮自定义测算"};
inline constexpr forms::UnitName kCustomTestBox{"编辑框自定义测算"};
inline constexpr forms::UnitName kNicknameList{"超级列表框取小名"};

// 趣味工具: the side list's panel, the feature pages' tab control, and the feature pages'
// boxes, viewers and group boxes.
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

// 诗词模式: the dynasty labels in the order of kDynastyLabels (app/poems/poem_queries.h),
// the poet and title lists, the picked characters, the names made of them and their work box, and the
// character picker with its template box and buttons.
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

// The menus 使用帮助 and 托盘菜单 with their items.
inline constexpr forms::UnitName kUseHelpMenu{"使用帮助"};
inline constexpr forms::UnitName kContactUsItem{"联系我们"};
inline constexpr forms::UnitName kSoftwareUpgradeItem{"软件升级"};
inline constexpr forms::UnitName kTrayMenu{"托盘菜单"};
inline constexpr forms::UnitName kSoftwareUpdateItem{"软件更新"};

// The random-name generator's timers, and all four in the order of NameTimer (Boy2, Boy3, Girl2,
// Girl3).
inline constexpr forms::UnitName kBoyTwoCharTimer{"时钟取2个字男名字"};
inline constexpr forms::UnitName kBoyThreeCharTimer{"时钟取3个字男名字"};
inline constexpr forms::UnitName kGirlTwoCharTimer{"时钟取2个字女名字"};
inline constexpr forms::UnitName kGirlThreeCharTimer{"时钟取3个字女名字"};
inline constexpr forms::UnitName kNameTimers[] = {kBoyTwoCharTimer, kBoyThreeCharTimer, kGirlTwoCharTimer,
                                                  kGirlThreeCharTimer};

// The database: the connection, the favourites' record set, the poem page's record set and second
// connection, and a record set no code attaches (closed with the window).
inline constexpr forms::UnitName kDatabaseConnection{"数据库连接1"};
inline constexpr forms::UnitName kFavouriteRecords{"记录集3"};
// Reads the favourites list a part at a time while it ticks.
inline constexpr forms::UnitName kFavouritesReadTimer{"时钟读取自选列表"};
inline constexpr forms::UnitName kPoemRecords{"记录集_诗词"};
// The poem page's second connection, opened by a double-click on the titles and never read.
inline constexpr forms::UnitName kPoemSecondConnection{"外部数据库1"};
inline constexpr forms::UnitName kSpareRecords{"记录集1"};
