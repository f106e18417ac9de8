#include "app/result_lists/scored_name_columns.h"

std::vector<forms::ColumnDef> ScoredNameColumns()
{
    return {{"序号", 50}, {"名字", 80}, {"汉字拼音", 150}, {"汉字五行", 90}, {"汉字笔画", 80},
            {"康熙笔画", 80}, {"五格", 120}, {"评分", 50}};
}

std::vector<forms::ColumnDef> NarrowScoredNameColumns()
{
    // Each as wide as its title or the cells of a four-character name (欧阳江林: ōu yáng jiāng lín,
    // 15-17-7-8) with the list's margins, and five-digit serials: 566 pixels.
    return {{"序号", 48}, {"名字", 60}, {"汉字拼音", 112}, {"汉字五行", 72}, {"汉字笔画", 66},
            {"康熙笔画", 74}, {"五格", 94}, {"评分", 40}};
}
