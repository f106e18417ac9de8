#pragma once
// The journeys of the program, each a table of steps, and the items of the main window that have no
// window of their own (the navigation bar's items, the side list's rows).
#include <string>
#include <vector>

#include "skin/core/item_place_question.h"
#include "tools/journey/journey_runner.h"

namespace journey {

inline constexpr char kMain[] = "宝宝取名";
inline constexpr char kScoring[] = "姓名评测";
inline constexpr char kReport[] = "名字评分";

// An item of the main window's navigation bar by its caption (宝宝取名, 姓名评测, 自选列表, ...).
inline Target NavItem(const std::string& caption) { return DrawnItem(caption); }
// A row of the side list of 趣味工具 by its caption.
inline Target SideListRow(const std::string& caption) { return DrawnItem(caption); }

// A setsoft.ini that holds a surname.
FixtureFile SurnameSettings(const char* surname);

std::vector<Journey> GenerateJourneys();
std::vector<Journey> PageJourneys();
std::vector<Journey> ScoringJourneys();
std::vector<Journey> WindowJourneys();
std::vector<Journey> CalendarJourneys();
std::vector<Journey> BadInputJourneys();
// The steps of the "skins" journey (journeys_skins.cpp), run among the window journeys.
std::vector<Step> SkinSettingsSteps();
// Applies the colour skin of a cell of the colour grid (0-based row and column) after the scheme
// swatch (1-based) that fixes its red, and closes the skin settings.
std::vector<Step> ApplyColourSkinSteps(int swatch, int row, int column, const std::string& tag);
// Applies the shipped picture skin of a thumbnail of the first page (0-based row and column), which
// a click on it does, and closes the skin settings.
std::vector<Step> ApplyPictureSkinSteps(int row, int column, const std::string& tag);
// Photos of a camera's size as the skins' pictures (journeys_skins.cpp).
std::vector<Journey> SkinPhotoJourneys();
// The colour skins and a shipped picture skin, the windows pictured on each.
std::vector<Journey> ColourSkinJourneys();
// The page-0 side box's bar, the main window's layout maximised and the 换皮肤 tip.
std::vector<Journey> WindowLookJourneys();
std::vector<Journey> WindowKeyJourneys();
std::vector<Journey> NavJourneys();
std::vector<Journey> FavouritesJourneys();
std::vector<Journey> NameAndDateJourneys();
std::vector<Journey> KeyboardJourneys();
// The secondary windows by the keyboard alone (journeys_keyboard_windows.cpp).
std::vector<Journey> KeyboardWindowJourneys();
std::vector<Journey> StrayKeyJourneys();
// Program folders named outside GBK and beyond the old length limit, collected names at the close, a
// database another program holds, clock changes the system refuses (journeys_kept.cpp).
std::vector<Journey> KeptJourneys();
// Looks and layouts kept after windows come and go (journeys_looks.cpp).
std::vector<Journey> LookJourneys();
// The looks of the skins where they went wrong (journeys_skin_looks.cpp).
std::vector<Journey> SkinLookJourneys();
// Run alone, on a system without 宋体 (bn_journeys --without-songti): not among the journeys above.
std::vector<Journey> WithoutSongtiJourneys();

}  // namespace journey
