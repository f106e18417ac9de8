/*
 * Eight headers with widths; 名字 sits at column 1, 评分 at 7.
 */
#include "app/main_window/scored_name_columns.h"

std::vector<forms::ColumnDef> ScoredNameColumns()
{
    return {{"序号", 50}, {"名字", 80}, {"汉字拼音", 150}, {"汉字五行", 90}, {"汉字笔画", 80},
            {"康熙笔画", 80}, {"五格", 120}, {"评分", 50}};
}
