#pragma once
// What the explorer knows of this program beyond what any window says of itself: the main window,
// the items its navigation bar and side list draw, which page each navigation item shows, the windows
// shown in the main window's place, and the controls a walk must never press.
#include <cstdint>
#include <string>
#include <vector>

namespace journey {

inline constexpr char kMainCaption[] = "宝宝取名";
// The windows a parent opens besides the main window, and the label of the help menu.
inline constexpr char kReportCaption[] = "名字评分";
inline constexpr char kScoringCaption[] = "姓名评测";
inline constexpr char kBirthChartCaption[] = "生辰八字";
inline constexpr char kCalendarCaption[] = "农历时钟工具";
inline constexpr char kSkinSettingsCaption[] = "更换皮肤";
inline constexpr char kAboutCaption[] = "联系我们";
inline constexpr char kHelpLabel[] = "使用帮助";
// The main window's page of the feature pages and their side list.
inline constexpr char kFunPage[] = "趣味工具";
// The headers of the main window's pages a walk's scripts work on.
inline constexpr char kNamingHeader[] = "宝宝取名";
inline constexpr char kCombinationHeader[] = "组合模式";
inline constexpr char kFavouritesHeader[] = "自选列表";
// The captions of the main window's button that starts a run of names (IsGenerateButtonText), and of
// the button that stops it.
inline constexpr char kGenerateText[] = "生成";
inline constexpr char kPauseText[] = "暂停";
inline constexpr char kContinueText[] = "继续";
inline constexpr char kStopText[] = "停止";
// The entry of the name's length that makes names of a surname and two characters.
inline constexpr char kTwoCharacters[] = "二字";

struct NavEntry {
    const char* caption;
    int page;             // the page of the main tab control it shows; -1: it leaves the page as it is
    const char* opens;    // the window it opens, or null
    bool waitsForGenerator;  // does nothing while a generator keeps 生成 disabled
};
// The navigation bar's items in their order.
const std::vector<NavEntry>& NavEntries();
const NavEntry* FindNavEntry(const std::string& caption);
// The navigation item of a page of the main tab control, or null when no item shows that page.
const NavEntry* NavEntryOfPage(int page);

// The surname a walk's program starts with, as if a parent had typed it on an earlier day (the program
// keeps the last surname in data\setsoft.ini): 王, 欧阳 or 司马 by the seed, so that 生成 makes names
// at once.
const char* StartSurname(uint64_t seed);

// The rows of the 趣味工具 side list, in their order.
const std::vector<std::string>& SideListRows();

// The windows that are shown in the main window's place: the main window is hidden while one is open.
const std::vector<std::string>& WindowsInPlaceOfMain();

// What the entry of an open menu opens, by the menu's line (explore_reach.h: the control that opened
// it): the help menu's 联系我们 the about window and 软件升级 a message box; a result list's 名字评分 the
// report; the favourites list's 查看评分 the report and 删除全部 the question. "" for anything else.
std::string MenuEntryLeadsTo(const std::string& menuLine, int entry);
// The result lists of the main window's pages (those that open a name's report and have a menu), as
// explore_reach.h names them: the list of 宝宝取名, 组合模式 and 诗词模式 that 生成 fills, and the
// favourites' list. "" for a page without one.
std::string ResultListName(const std::string& page);
// The reach line of a result list that shows rows.
std::string RowsLine(const std::string& listName);

// What a person reaches from a page, window or menu (reach lines, explore_reach.h): the feature pages
// and the calendar from 趣味工具, a window's pages, the report and the menus from the pages with result
// lists, the question of 删除全部 from 自选列表, the about window from the help menu.
std::vector<std::string> ThingsBeyond(const std::string& line);

// How many entries that menu holds (the system tells the entries of another process's menu only
// inside that process); 0 when the menu is not known.
int MenuEntryCount(const std::string& menuLine);

// The page the skin settings shows, named by its strip item (its tab control keeps no headers): the
// texts that show on each page alone. "" when neither shows.
std::string SkinSettingsPage(const std::vector<std::string>& textsShown);

// Whether a control must never be pressed by a walk: it changes the machine (its clock, a shutdown) or
// leaves the private display (a link opens the browser).
bool IsForbidden(const std::string& controlKind, const std::string& text);

// The captions 生成 shows: idle, running and paused.
bool IsGenerateButtonText(const std::string& text);

}  // namespace journey
