/*
 * Defines the 取英文名 page: a group box filling most of the tab page, with the four-column list of
 * English names inside it.
 */
#include "app/english_names/english_names_page_definition.h"

#include "app/english_names/english_names_page_units.h"

void AddEnglishNamesPage(std::vector<forms::UnitDef>& units, const MainPagePlace& place, int& id)
{
    using forms::Define;
    using forms::UnitKind;
    const int W = place.tabWidth;
    const int H = place.tabHeight;
    // The group takes the fixed id kEnglishGroupId because the list names it as its container;
    // only the list uses up an id from `id`.
    units.push_back(Define(UnitKind::GroupBox, kEnglishGroupId, kEnglishGroup, {4, 28, W - 10, H - 50},
                           "英文名字（英文名、中文译名、来源、含义）")
                        .In(place.mainTabs, place.page));
    // The first column holds the word that no name fits, when none does, whole.
    units.push_back(Define(UnitKind::ListView, id++, kEnglishNamesList, {5, 16, W - 20, H - 70})
                        .Columns({{"英文名字", 150}, {"中文译名", 110}, {"来源", 80}, {"含义", 560}})
                        .In(kEnglishGroupId));
}
