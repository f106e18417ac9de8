#pragma once
// The pages of MainWindow's 高级选择夹1 (kMainTabs), each named by the header on its tab, in the tab
// control's order.
inline constexpr int kBabyNamingPage = 0;    // 宝宝取名: the random names and the names collected by hand
inline constexpr int kCombinationPage = 1;   // 组合模式
inline constexpr int kNameScoringPage = 2;   // 名字评分, shown while the name-scoring window is open
inline constexpr int kFavouritesPage = 3;    // 自选列表
inline constexpr int kFunToolsPage = 4;      // 趣味工具
inline constexpr int kEnglishNamesPage = 5;  // 取英文名
inline constexpr int kPoemPage = 6;          // 诗词模式
inline constexpr int kNicknamesPage = 7;     // 取小名

// Where a page's definition lays its units: the id of 高级选择夹1, the page, and the tab control's designed
// size, at which the window's resize table places them.
struct MainPagePlace {
    int mainTabs;
    int page;
    int tabWidth;
    int tabHeight;
};
