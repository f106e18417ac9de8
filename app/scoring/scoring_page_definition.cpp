/*
 * Defines the 名字评分 page: a group box set on the given page of the main window's tabs, holding a
 * label that tells what the scoring window does.
 */
#include "app/scoring/scoring_page_definition.h"

#include "app/scoring/scoring_page_units.h"

void AddScoringPage(std::vector<forms::UnitDef>& units, const MainPagePlace& place, int& id)
{
    using forms::Define;
    using forms::UnitKind;
    units.push_back(Define(UnitKind::GroupBox, kScoringPageGroupId, kScoringPageGroup, {4, 26, 740, 110}, "姓名评测")
                        .In(place.mainTabs, place.page));
    // Takes the next free id, so `id` is one higher for the caller's following units; the group's
    // own id is fixed instead.
    units.push_back(Define(UnitKind::Label, id++, "标签分组框3", {12, 26, 716, 60},
                           "在“姓名评测”窗口中输入宝宝的名字，即可得到它的评分和详细的名字报告。")
                        .In(kScoringPageGroupId));
}
