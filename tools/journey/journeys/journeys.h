#pragma once
// The journeys of the program, each a table of steps, the captions of the windows they visit and the
// items of the main window that have no window of their own (the navigation bar's items, the side
// list's rows).
#include <string>
#include <vector>

#include "skin/core/item_place_question.h"
#include "tools/journey/runner/journey_files.h"
#include "tools/journey/runner/journey_runner.h"

namespace journey {

inline constexpr char kMain[] = "宝宝取名";
inline constexpr char kScoring[] = "姓名评测";
inline constexpr char kReport[] = "名字评分";
inline constexpr char kChart[] = "生辰八字";
inline constexpr char kCalendar[] = "农历时钟工具";
inline constexpr char kAbout[] = "联系我们";
inline constexpr char kSkins[] = "更换皮肤";

// An item of the main window's navigation bar by its caption (宝宝取名, 姓名评测, 自选列表, ...).
inline Target NavItem(const std::string& caption) { return DrawnItem(caption); }
// A row of the side list of 趣味工具 by its caption.
inline Target SideListRow(const std::string& caption) { return DrawnItem(caption); }
// The box of 限定名字中的字 (right of 个字：): the character every name is to hold.
inline const Target kFixedCharBox = UnitRightOf("个字：");

// A setsoft.ini that holds a surname.
FixtureFile SurnameSettings(const char* surname);
// The bytes of a zeroed database file of the size of a small one, which the program cannot open.
const std::string& ZeroedDatabase();

// Appends more steps to a journey's.
inline void Append(std::vector<Step>& steps, std::vector<Step> more)
{
    for (Step& step : more)
        steps.push_back(std::move(step));
}

// Opens 诗词模式 and the first poet of 6.唐, until the poet's titles are listed.
std::vector<Step> OpenFirstTangPoetSteps();

// The steps of the "skins" journey (journeys_skins.cpp), run among the window journeys.
std::vector<Step> SkinSettingsSteps();
// Applies the colour skin of a cell of the colour grid (0-based row and column) after the scheme
// swatch (1-based) that fixes its red, and closes the skin settings.
std::vector<Step> ApplyColourSkinSteps(int swatch, int row, int column, const std::string& tag);
// Applies the shipped picture skin of a thumbnail of the first page (0-based row and column), which
// a click on it does, and closes the skin settings.
std::vector<Step> ApplyPictureSkinSteps(int row, int column, const std::string& tag);

}  // namespace journey
