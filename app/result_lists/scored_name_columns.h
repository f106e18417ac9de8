#pragma once
// The columns of every scored-name list of the main window (序号, 名字, 汉字拼音, 汉字五行, 汉字笔画, 康熙笔画,
// 五格, 评分): the result lists of the generator pages, the poem page and the favourites.
#include <vector>

#include "runtime/forms/form_definition.h"

std::vector<forms::ColumnDef> ScoredNameColumns();
// The places of the name and of its score among them (ScoredNameRowCells' order).
inline constexpr int kScoredNameColumn = 1;
inline constexpr int kScoreColumn = 7;
// The same columns narrowed to show whole, with a scroll bar beside them, in the poem page's names list,
// which lies beside the poet and title lists (588 pixels inside at the window's designed size).
std::vector<forms::ColumnDef> NarrowScoredNameColumns();
