/*
 * Holds the main window's table of its eight pages and the lookup by page number. Each entry pairs
 * a page with the function that appends its units and bindings and with how 生成 uses the surname
 * box. It also holds optional handlers for starting, refusing, stopping, adding rows, the page
 * change and the page's showing. The Define adapters fit page definitions that take fewer
 * arguments, or a smaller place, to the table's one define signature.
 */
#include "app/main_window/main_window_page_table.h"

#include "app/baby_naming/baby_naming_page.h"
#include "app/baby_naming/baby_naming_page_definition.h"
#include "app/baby_naming/baby_naming_page_units.h"
#include "app/baby_naming/random_name_rows.h"
#include "app/combination/combination_page.h"
#include "app/combination/combination_page_definition.h"
#include "app/combination/combination_page_units.h"
#include "app/english_names/english_names_page.h"
#include "app/english_names/english_names_page_definition.h"
#include "app/favourites/favourites_page.h"
#include "app/favourites/favourites_page_definition.h"
#include "app/fun_tools/fun_tools_page_definition.h"
#include "app/fun_tools/fun_tools_page_units.h"
#include "app/nicknames/nickname_page.h"
#include "app/nicknames/nickname_page_definition.h"
#include "app/poems/poem_mode_page.h"
#include "app/poems/poem_page.h"
#include "app/poems/poem_page_definition.h"
#include "app/poems/poem_page_units.h"
#include "app/scoring/scoring_page_definition.h"

namespace {

using Units = std::vector<forms::UnitDef>;
using Bindings = std::vector<forms::Binding>;

// The pages whose definitions take less than the table gives.
void DefineScoringPage(Units& units, Bindings&, const MainPagePlace& place, int& id)
{
    // The scoring page binds no handlers, so the bindings go unused. Its further ids still come
    // from id on.
    AddScoringPage(units, place, id);
}

void DefineFavouritesPage(Units& units, Bindings& bindings, const MainPagePlace& place, int&)
{
    // The favourites page takes no ids, so id is left as it is for the pages defined after it.
    AddFavouritesPage(units, bindings, place);
}

void DefineFunToolsPage(Units& units, Bindings& bindings, const MainPagePlace& place, int& id)
{
    // The fun tools page gets the place together with the fixed ids of its side list panel and its
    // feature tabs. Its other ids still come from id.
    AddFunToolsPage(units, bindings,
                    {place.mainTabs, place.page, place.tabWidth, place.tabHeight, kSideListPanelId, kFeatureTabsId}, id);
}

void DefineEnglishNamesPage(Units& units, Bindings&, const MainPagePlace& place, int& id)
{
    AddEnglishNamesPage(units, place, id);
}

void DefinePoemPage(Units& units, Bindings& bindings, const MainPagePlace& place, int& id)
{
    // The poem page takes only the tabs, its page and the tab size from the place.
    AddPoemPage(units, bindings, {place.mainTabs, place.page, place.tabWidth, place.tabHeight}, id);
}

void DefineNicknamePage(Units& units, Bindings& bindings, const MainPagePlace& place, int&)
{
    AddNicknamePage(units, bindings, place);
}

// The list name of the entries whose addRow is null.
constexpr forms::UnitName kNoList{""};

}  // namespace

// The page field carries each entry's number, so MainPageEntryOf finds an entry by its number and
// not by its position. Only 宝宝取名's entry has pageChanged, so LeaveRandomNamesRun runs at every
// page change. Only 诗词模式 gives 生成 a run caption.
const MainPageEntry kMainPages[8] = {
    {kBabyNamingPage, AddBabyNamingPage, SurnameUse::Scored, StartRandomNames, RandomNamesRunGoesOn,
     RefuseRandomNamesPress, kRandomNamesList, "复制", CollectRandomName, StopRandomNames, LeaveRandomNamesRun,
     nullptr, nullptr},
    {kCombinationPage, AddCombinationPage, SurnameUse::Scored, StartCombinationNaming, nullptr, nullptr,
     kCombinationList, nullptr, AddSelectedNameToFavourites, nullptr, nullptr, nullptr, nullptr},
    {kNameScoringPage, DefineScoringPage, SurnameUse::None, nullptr, nullptr, nullptr, kNoList, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {kFavouritesPage, DefineFavouritesPage, SurnameUse::None, nullptr, nullptr, nullptr, kNoList, nullptr, nullptr,
     nullptr, nullptr, nullptr, OnFavouritesPageShown},
    {kFunToolsPage, DefineFunToolsPage, SurnameUse::None, nullptr, nullptr, nullptr, kNoList, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {kEnglishNamesPage, DefineEnglishNamesPage, SurnameUse::Needed, ShowEnglishNames, nullptr, nullptr, kNoList,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {kPoemPage, DefinePoemPage, SurnameUse::Scored, StartPoemModeNaming, nullptr, nullptr, kPoemNamesList, nullptr,
     AddSelectedNameToFavourites, StopPoemModeNaming, nullptr, PoemModeRunCaption, OnPoemPageShown},
    {kNicknamesPage, DefineNicknamePage, SurnameUse::None, StartNicknameGeneration, nullptr, nullptr, kNoList,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// A linear search over the eight entries; it returns the first entry with that page number. A
// number that no entry carries gives null, and callers such as OnMainTabChanged check for that.
const MainPageEntry* MainPageEntryOf(int page)
{
    for (const MainPageEntry& entry : kMainPages)
        if (entry.page == page)
            return &entry;
    return nullptr;
}
