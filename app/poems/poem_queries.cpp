/*
 * Fills the poem page's lists from the 诗词 table in stages: a dynasty gives its poets, a poet gives
 * their titles, and a title gives whole rows. Each stage tries an exact match before looser LIKE
 * matches. ColumnValues then reads one column out of whichever set was opened.
 */
#include "app/poems/poem_queries.h"

#include "runtime/db/database.h"

// Fourteen entries, one per unit of kDynastyLabelUnits and in the same order.
const DynastyLabel kDynastyLabels[14] = {
    {"1.先秦", "秦"},         {"2.汉", "汉"},
    {"3.魏晋", "魏晋"},       {"4.南北朝", "南北朝"},
    {"5.隋", "隋"},           {"6.唐", "唐"},
    {"7.宋", "宋"},           {"8.元", "元"},
    {"9.辽", "辽"},           {"10.金", "金"},
    {"11.明", "明"},          {"12.清", "清"},
    {"13.现当代", "现当代"},  {"14.不详", "不详"},
};

namespace {

struct Query {
    const char* sql;
    std::vector<std::string> params;
};

// Opens the queries in turn until one gives a record; the result is that of the last open.
bool OpenFirstWithRecords(DbRecordSet& records, const std::vector<Query>& queries)
{
    bool opened = false;
    for (const Query& query : queries) {
        // The result is only from the last open, so a query that opens with no records still
        // returns true once the list runs out.
        opened = records.OpenSql(query.sql, query.params);
        if (opened && records.RecordCount() > 0)
            break;
    }
    return opened;
}

}  // namespace

bool QueryPoetryDatabase(DbRecordSet& records, const std::string& dynasty, const std::string& poet,
                         const std::string& title)
{
    // A dynasty wins over a poet and a title; "group by ... order by min(rowid)" lists each poet
    // once, in the order of their first row.
    if (!dynasty.empty())
        return OpenFirstWithRecords(records, {
            {"select 诗人 from 诗词 where 朝代=? group by 诗人 order by min(rowid)", {dynasty}},
            {"select 诗人 from 诗词 where 朝代 like '%' || ? || '%' group by 诗人 order by min(rowid)", {dynasty}},
        });
    if (!poet.empty() && title.empty())
        return OpenFirstWithRecords(records, {
            {"select 诗名 from 诗词 where 诗人=? group by 诗名 order by min(rowid)", {poet}},
            {"select 诗名 from 诗词 where 诗人 like '%' || ? || '%' group by 诗名 order by min(rowid)", {poet}},
        });
    // The title is tried with the poet, then alone, then as a prefix with the poet as a substring.
    if (!title.empty())
        return OpenFirstWithRecords(records, {
            {"select * from 诗词 where 诗名=? and 诗人=? order by rowid", {title, poet}},
            {"select * from 诗词 where 诗名=? order by rowid", {title}},
            {"select * from 诗词 where 诗名 like ? || '%' and 诗人 like '%' || ? || '%' order by rowid", {title, poet}},
        });
    // With no dynasty, poet or title, the set is closed and false returned.
    records.Close();
    return false;
}

std::vector<std::string> ColumnValues(DbRecordSet& records, const std::string& column)
{
    std::vector<std::string> values;
    int index = records.FieldIndex(column);
    if (index < 0)
        return values;
    // Walks from the first record to the end, which moves the set's cursor; a set with no records
    // yields no values.
    for (bool more = records.MoveFirst(); more; more = records.MoveNext())
        values.push_back(records.Field(index));
    return values;
}
