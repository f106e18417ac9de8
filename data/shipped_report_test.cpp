// The name report as the shipped tables write it: the three talents' title and luck word stand on a
// line above their explanation, and the characters of a name read with their tones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/shipped_database.h"
#include "naming/name_report.h"
#include "naming/pillars.h"
#include "naming/three_talents.h"
#include "runtime/db/database.h"
#include "runtime/text.h"

namespace {

// Collects, in report order, the texts of every line placed on the given row; a row with no lines
// gives an empty list, which the callers' size checks catch.
std::vector<std::string> RowTexts(const std::vector<ReportLine>& lines, int row)
{
    std::vector<std::string> texts;
    for (const ReportLine& line : lines)
        if (line.row == row)
            texts.push_back(line.text);
    return texts;
}

TEST(ShippedReport, ThreeTalentsTitleAndLuckStandAboveTheExplanation)
{
    DbConnection db;
    ASSERT_TRUE(db.Open(ShippedDatabasePath())) << db.LastError();
    ThreeTalentsTable talents(&db);
    DbRecordSet n81;
    ASSERT_TRUE(n81.Attach(&db));
    // The same birth serves both names, so any difference between the expected lines comes from
    // the names alone.
    const BirthTexts birth = {"2012", "05", "12", "12", "12"};
    const struct {
        ScoredName name;
        const char* readings;
        const char* titleLine;
        const char* firstExplanation;
    } cases[] = {
        {{"张三丰", "张", "95"}, "张(zhāng)  三(sān) 丰(fēng)", "木火木吉", "天格木生人格火，上下相生。"},
        {{"王子涵", "王", "90"}, "王(wáng)  子(zǐ) 涵(hán)", "土金土吉", "天格土生人格金，上下相生。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.name);
        const std::vector<ReportLine> lines =
            ComposeNameReport(c.name, birth, SplitStemBranchElementTable(), talents, n81);
        // Row 3 holds the readings: each character with its toned reading in parentheses, and two
        // spaces after the first character in both expected texts.
        const std::vector<std::string> readings = RowTexts(lines, 3);
        ASSERT_EQ(readings.size(), 1u);
        EXPECT_EQ(readings[0], c.readings);
        const std::vector<std::string> talentsRow = RowTexts(lines, 23);
        ASSERT_EQ(talentsRow.size(), 1u);
        // The talents cell is one text broken by CRLF; its first line is the title ending in the
        // luck word (e.g. 木火木 then 吉), and its second begins the explanation.
        const std::vector<std::string> shown = TextSplit(talentsRow[0], "\r\n");
        ASSERT_GE(shown.size(), 2u) << talentsRow[0];
        EXPECT_EQ(shown[0], c.titleLine);
        EXPECT_EQ(shown[1], c.firstExplanation);
    }
}

}  // namespace
