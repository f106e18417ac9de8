/*
 * Appends the 组合模式 page's units to the main window's definition, each placed on the given page of
 * the main tabs, and binds the list's right press and double-click to their handlers.
 */
#include "app/combination/combination_page_definition.h"

#include "app/combination/combination_page.h"
#include "app/combination/combination_page_units.h"
#include "app/result_lists/result_list_menus.h"
#include "app/result_lists/scored_name_columns.h"
#include "naming/combinations.h"

void AddCombinationPage(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings,
                        const MainPagePlace& place, int& id)
{
    using forms::Define;
    using forms::UnitKind;
    const int W = place.tabWidth;
    const int H = place.tabHeight;
    auto on = [&](forms::UnitDef def) { units.push_back(def.In(place.mainTabs, place.page)); };
    on(Define(UnitKind::Label, id++, "标签名字", {8, 32, 200, 18}, "请输入备选汉字（可用逗号分开）："));
    // The pool a run combines, with room for separators between its characters.
    on(Define(UnitKind::Edit, id++, kCombinationPoolBox, {8, 52, 200, H - 72})
           .Flags(forms::kMultiLine | forms::kVScroll)
           .Limit(4 * static_cast<int>(kMostCombinationPoolChars)));
    // The list takes its fixed id rather than id++, because the bindings below name it by that id;
    // its right edge is 214 + (W - 230) = W - 16, and its bottom, like the pool box's, is H - 20.
    on(Define(UnitKind::ListView, kCombinationListId, kCombinationList, {214, 30, W - 200 - 30, H - 50})
           .Columns(ScoredNameColumns()));
    // Never shown; it only collects the candidate lines of each listed batch.
    on(Define(UnitKind::Edit, id++, kCombinationWorkBox, {8, 300, 20, 20}).Flags(forms::kHidden));
    bindings.insert(bindings.end(), {
                                        {kCombinationListId, forms::EventKind::RightPress, OnResultListRightPress},
                                        {kCombinationListId, forms::EventKind::DoubleClick, OnCombinationListDoubleClick},
                                    });
}
