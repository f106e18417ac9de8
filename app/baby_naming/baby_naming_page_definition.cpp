#include "app/baby_naming/baby_naming_page_definition.h"

#include "app/baby_naming/baby_naming_page.h"
#include "app/baby_naming/baby_naming_page_units.h"
#include "app/baby_naming/collected_names.h"
#include "app/baby_naming/random_name_rows.h"
#include "app/result_lists/result_list_menus.h"

namespace {

using forms::Define;
using forms::EventKind;
using forms::UnitKind;

constexpr int kCollectedGroupWidth = 200;  // 分组框13
// The side box of collected names: some three thousand names of three characters, one a line.
constexpr int kCollectedNamesMostBytes = 24000;

}  // namespace

void AddBabyNamingPage(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings,
                       const MainPagePlace& place, int& id)
{
    const int W = place.tabWidth;
    const int H = place.tabHeight;
    auto on = [&](forms::UnitDef def) { units.push_back(def.In(place.mainTabs, place.page)); };
    // The random names, one cell per row (name and score tag) in a column across the list, and the
    // names collected by hand.
    const int listWidth = W - kCollectedGroupWidth - 28;
    on(Define(UnitKind::ListView, kRandomNamesListId, kRandomNamesList, {6, 30, listWidth, H - 45})
           .Columns({{"宝宝名字", 240}})
           .Flags(forms::kLastColumnFills));
    // The group's caption below the page headers, the box below the caption.
    on(Define(UnitKind::GroupBox, kCollectedGroupId, kCollectedGroup, {listWidth + 16, 30, kCollectedGroupWidth, H - 44},
              "自选列表"));
    // Thousands of collected names; far more makes the platform's box take minutes over a paste.
    const int collectedNamesBoxId = id++;
    units.push_back(Define(UnitKind::Edit, collectedNamesBoxId, kCollectedNamesBox, {6, 18, kCollectedGroupWidth - 12, H - 44 - 24})
                        .Flags(forms::kMultiLine | forms::kVScroll)
                        .Limit(kCollectedNamesMostBytes)
                        .In(kCollectedGroupId));
    bindings.insert(bindings.end(), {
                                        {kRandomNamesListId, EventKind::RightPress, OnResultListRightPress},
                                        {kRandomNamesListId, EventKind::DoubleClick, OnRandomNamesDoubleClick},
                                        {collectedNamesBoxId, EventKind::Changed, OnCollectedNamesChanged},
                                    });
}

void AddRandomNameTimers(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings)
{
    units.push_back(Define(UnitKind::Timer, kBoyTwoCharTimerId, kBoyTwoCharTimer));
    units.push_back(Define(UnitKind::Timer, kBoyThreeCharTimerId, kBoyThreeCharTimer));
    units.push_back(Define(UnitKind::Timer, kGirlTwoCharTimerId, kGirlTwoCharTimer));
    units.push_back(Define(UnitKind::Timer, kGirlThreeCharTimerId, kGirlThreeCharTimer));
    bindings.insert(bindings.end(), {
                                        {kBoyTwoCharTimerId, EventKind::TimerTick, OnBoyName2Timer},
                                        {kBoyThreeCharTimerId, EventKind::TimerTick, OnBoyName3Timer},
                                        {kGirlTwoCharTimerId, EventKind::TimerTick, OnGirlName2Timer},
                                        {kGirlThreeCharTimerId, EventKind::TimerTick, OnGirlName3Timer},
                                    });
}
