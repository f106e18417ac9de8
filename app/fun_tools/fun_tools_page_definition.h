#pragma once
// The 趣味工具 page of MainWindow's 高级选择夹1, its units: the drawing panel 画板5, which carries the side list,
// and the tab control 高级选择夹2 with fifteen feature pages in the order of the side list's rows.
// The pages hold texts made from the program's own data (feature_page_texts.inc) and links to local
// pages (pages\\*.htm), both written by tools/gen/gen_feature_pages.sh.
#include <vector>

#include "runtime/forms/form_definition.h"

// The pages of 高级选择夹2, by their titles, which are also the side list's rows: row r shows page r - 1.
enum FeaturePage : int {
    kLuckyDaysPage,          // 黄道吉日
    kFestivalsPage,          // 节日大全
    kBoyOrGirlPage,          // 生男生女
    kBloodTypesPage,         // 血型配对
    kZodiacYearPage,         // 2012年生肖运程
    kZodiacTablePage,        // 生肖纪年对照表
    kFingerprintsPage,       // 指纹预测
    kStarSignPairsPage,      // 星座配对
    kDictionaryPinyinPage,   // 新华字典拼音
    kDictionaryStrokesPage,  // 新华字典笔画
    kNumbersPage,            // 分析号码
    kZodiacPairsPage,        // 生肖配对
    kSurnameOriginsPage,     // 姓氏起源
    kHundredSurnamesPage,    // 百家姓
    kPerpetualCalendarPage,  // 万年历: its row opens the calendar window too
};
inline constexpr int kFeaturePageCount = kPerpetualCalendarPage + 1;
extern const char* const kFeaturePageTitles[kFeaturePageCount];
// The page a row of the side list shows (rows count from 1).
constexpr int FeaturePageOfSideRow(int row)
{
    return row - 1;
}

// The side list's row height and the panel's height on the designed window: the rows and the list's
// margins (3 above and below) fit it.
inline constexpr int kSideListRowHeight = 24;
constexpr bool SideListFits(int panelHeight)
{
    return kFeaturePageCount * kSideListRowHeight + 2 * 3 <= panelHeight;
}

// The width of 高级选择夹2 for a width of 高级选择夹1 and of 画板5: it ends inside 高级选择夹1, so its
// header strip's scroll arrows, and with them the headers that do not fit, can be reached.
inline constexpr int FeatureTabsWidth(int mainTabsWidth, int sidePanelWidth)
{
    return mainTabsWidth - sidePanelWidth - 14;
}

// A unit that fills a feature page starts below 高级选择夹2's headers and ends 4 pixels above its
// bottom, as it starts 4 pixels from its left: all of it shows.
inline constexpr int kFeatureUnitTop = 26;
inline constexpr int FeatureUnitHeight(int featureTabsHeight)
{
    return featureTabsHeight - kFeatureUnitTop - 4;
}

struct FunPagePlace {
    int mainTabs;     // 高级选择夹1
    int page;         // its page that takes the units
    int tabWidth;     // its designed size
    int tabHeight;
    int sidePanel;    // the ids of 画板5 and 高级选择夹2
    int featureTabs;
};

// Appends 画板5, 高级选择夹2 and the feature pages' units (and the bindings of their links); further ids
// come from `id` on. The sizes are those the window's resize table gives for the designed size of
// 高级选择夹1.
void AddFunToolsPage(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings, const FunPagePlace& place,
                     int& id);
