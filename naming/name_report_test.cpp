// The name report's lines, the report input of the scoring window, the birth chart's analysis and
// the radical advice table, on a fixture database holding SC and N81.
#include "naming/name_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "naming/birth_chart_analysis.h"
#include "naming/name_score.h"
#include "naming/name_score_reference.h"
#include "naming/pillars.h"
#include "naming/report_input.h"
#include "naming/testing/sc_fixture.h"
#include "naming/three_talents.h"
#include "naming/zodiac_advice.h"
#include "runtime/text.h"

namespace {

// SC holds the title of 张三丰 (木火木); N81 rows 1 to 81 whose texts carry their number.
class NameReportTest : public ::testing::Test {
protected:
    // SetUp creates the fixture database with two SC rows, then creates and fills N81, and
    // attaches n81_ only after that. A failing ASSERT ends set-up at that point, and gtest then
    // skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.Create(UniqueDatabasePath(::testing::TempDir(), "name_report"),
                                    {{"木火木", "吉", "木生火<BR>火生木"}, {"火火火", "凶", "过旺"}}));
        DbConnection& db = fixture_.db;
        // The columns follow the field numbers of LookupN81Field1 to 4: num is field 0, 数理 field
        // 1, 吉凶 field 2, 基业 field 3 and 含意 field 4. num is stored as text, so a lookup matches "7"
        // but not "07".
        ASSERT_TRUE(db.Execute("create table N81 (num text, 数理 text, 吉凶 text, 基业 text, 含意 text)"));
        for (int n = 1; n <= 81; ++n) {
            const std::string t = IntToText(n);
            // Each field carries its number plus a marker for what the lookups do with "<BR>".
            // Field 1 has one inside it, which becomes a line break. Field 2 starts with one and
            // field 3 ends with a lowercase "<br>"; both are expected removed.
            ASSERT_TRUE(db.Execute("insert into N81 values (?, ?, ?, ?, ?)",
                                   {t, "数理" + t + "<BR>次行", "吉<BR>" + t, "基业" + t + "<br>", "含意" + t}));
        }
        ASSERT_TRUE(n81_.Attach(&db));
    }

    // Every report in these tests uses the shipped stem-branch element table and the fixture's
    // talents and N81 record set, so only the name and the birth vary.
    std::vector<ReportLine> Compose(const ScoredName& name, const BirthTexts& birth = kBirth2012)
    {
        return ComposeNameReport(name, birth, SplitStemBranchElementTable(), talents_, n81_);
    }

    // The first line of a row; an empty line (row 0) when the report has none.
    static ReportLine Row(const std::vector<ReportLine>& lines, int row)
    {
        // A grid's rows 17 to 21 hold six lines each, so Row sees only the first of them; RowTexts
        // below collects all of them in order.
        for (const ReportLine& line : lines)
            if (line.row == row)
                return line;
        return ReportLine();
    }
    static std::vector<std::string> RowTexts(const std::vector<ReportLine>& lines, int row)
    {
        std::vector<std::string> texts;
        for (const ReportLine& line : lines)
            if (line.row == row)
                texts.push_back(line.text);
        return texts;
    }

    // The fields are year, month, day, hour and minute texts: 2012-05-12 at 12:12.
    static const BirthTexts kBirth2012;
    ScFixture fixture_;
    // talents_ takes the address of fixture_.db when it is constructed, before SetUp runs Create.
    // fixture_ is declared first, so that address already names a constructed member.
    ThreeTalentsTable talents_{&fixture_.db};
    DbRecordSet n81_;
};

const BirthTexts NameReportTest::kBirth2012 = {"2012", "05", "12", "12", "12"};

// Joins the grids in the same order, heaven, person, earth, outer, total, as MakeScoredNameRow
// writes its grids column.
std::string FiveGridsText(const FiveGrids& g)
{
    return g.heaven + "," + g.person + "," + g.earth + "," + g.outer + "," + g.total;
}

TEST_F(NameReportTest, TypedNameIsAlwaysScoredAndOpensOnlyForANameTheScorerReads)
{
    // A typed name always comes back with its full name, surname and score; only opensReport and
    // refusal depend on whether the scorer can read it.
    TypedNameScore typed = ScoreTypedName(talents_, "张", "三丰");
    EXPECT_EQ(typed.name.name, "张三丰");
    EXPECT_EQ(typed.name.surname, "张");
    EXPECT_EQ(typed.name.score, ScoreName(talents_, "张三丰"));
    EXPECT_TRUE(typed.opensReport);
    EXPECT_EQ("", typed.refusal);
    for (const auto& [surname, given] : std::vector<std::pair<const char*, const char*>>{
             {"欧阳", "娜娜"}, {"司马", "霞"}, {"张", "三"}})
        EXPECT_TRUE(ScoreTypedName(talents_, surname, given).opensReport) << surname << given;

    // A surname alone is still named and scored, but the report stays closed and the refusal word
    // is set.
    typed = ScoreTypedName(talents_, "张", "");
    EXPECT_EQ(typed.name.name, "张");
    EXPECT_EQ(typed.name.score, ScoreName(talents_, "张"));
    EXPECT_FALSE(typed.opensReport);
    EXPECT_EQ(kScorableNameWord, typed.refusal);
    // Letters, digits, blanks, a '?' left of a character outside GBK, five characters, no surname, a
    // Latin surname, one of three characters.
    for (const auto& [surname, given] : std::vector<std::pair<const char*, const char*>>{
             {"张", "a三"}, {"张", "3三"}, {"张", "\xA1\xA1三"}, {"张", "a"}, {"张", "Wang"}, {"王", "??"},
             {"王", "三 "}, {"欧阳", "娜娜娜"}, {"", "三丰"}, {"Smith", "三"}, {"诸葛亮", "明"}, {"张", "三丰明"}}) {
        // Every refused name here is still scored; the loop checks only that the report stays
        // closed and that the refusal is the same word each time.
        typed = ScoreTypedName(talents_, surname, given);
        EXPECT_FALSE(typed.opensReport) << surname << given;
        EXPECT_EQ(kScorableNameWord, typed.refusal) << surname << given;
    }

    // A given name of 100,000 characters is read to its first four (and refused); a letter counts as one.
    std::string huge;
    // Each GBK character is two bytes, so huge holds 100,000 characters in 200,000 bytes. The
    // expected name is the surname plus the first four of them.
    for (int i = 0; i < 50000; ++i)
        huge += "三丰";
    typed = ScoreTypedName(talents_, "张", huge);
    EXPECT_EQ(typed.name.name, "张三丰三丰");
    EXPECT_FALSE(typed.opensReport);
    // The one-byte "a" counts as one character, so the four read are a, 三, 丰 and 丰.
    EXPECT_EQ(ScoreTypedName(talents_, "张", "a三丰丰丰").name.name, "张a三丰丰");
}

TEST_F(NameReportTest, ThreeCharacterNameReportLineByLine)
{
    // The score "95" is passed by hand and printed as it stands, so this test does not depend on
    // the scorer.
    const std::vector<ReportLine> lines = Compose({"张三丰", "张", "95"});
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].row, 1);
    // Five blanks follow the name. A score below 100 gets one more blank after the colon, while
    // "100" gets none (see the next test).
    EXPECT_EQ(lines[0].text, "张三丰     总分： 95");
    EXPECT_EQ(lines[0].colour, 0x0000FFu);
    EXPECT_EQ(lines[0].size, 12);
    // Only the title line uses the larger size 12.
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size, 10) << i;

    const std::map<int, std::string> expected = {
        {2, "----------------------基本信息--------------------------------"},
        {3, "张(zhāng)  三(sān) 丰(fēng)"},
        {4, "农历： 2012年4月22日12时"},
        {5, "属相： 龙"},
        {6, "四柱： 壬辰年，乙巳月，癸酉日，戊午时"},
        {7, "八字： 壬辰，乙巳，癸酉，戊午"},
        {8, "五行： 水,土,木,火,水,金,土,火,"},
        {9, "五行个数： 金：1个  木：1个  水：2个  火：2个  土：2个            五行缺："},
        {10, "纳音： 长流水  覆灯火  剑锋金  天上火"},
        {11, "五格： 天格12(木)   人格14(火)   地格21(木)   总格32(木)   外格 19(水)"},
        {12, "三才： 天才2(木)    人才 4(火)    地才 1(木)"},
        {13, "名字五行属性：张(金)  三(金)  丰(水)"},
        {14, ""},
        {15, "----------------------五格释义--------------------------------"},
        {16, ""},
        {22, "----------------------天地人三才释义--------------------------------"},
        {24, ""},
        {25, "----------------------金木水火土五行命局-----------------------------"},
        {26, "此八字无喜用神"},
    };
    // Rows 17 to 21 and 23 are not in the map because they come from the database and are checked
    // separately below.
    for (const auto& [row, text] : expected)
        EXPECT_EQ(Row(lines, row).text, text) << row;
    // The three-talents explanation keeps its line breaks as the table reader made them.
    EXPECT_EQ(Row(lines, 23).text, "木火木吉木生火\r\n火生木");

    // A grid's six lines are: the explanation, a blank line, N81 field 1 with field 2 in brackets,
    // 基业, 含意 and a closing blank line.
    const std::vector<std::string> heaven = {"天格：乃祖先留下来的，其数理对人影响不大。", "",
                                             "第12数理:数理12\r\n次行 (吉12)", "基业：基业12", "含意：含意12", ""};
    EXPECT_EQ(RowTexts(lines, 17), heaven);
    EXPECT_EQ(RowTexts(lines, 18)[2], "第14数理:数理14\r\n次行 (吉14)");
    EXPECT_EQ(RowTexts(lines, 19)[0], "地格：由名字全部笔画数构成，称为前运，主管人中年以前的活动力。");
    EXPECT_EQ(RowTexts(lines, 20)[3], "基业：基业32");
    EXPECT_EQ(RowTexts(lines, 21)[4], "含意：含意19");
    // The layout has 26 rows, and each of the five grid rows 17 to 21 gives six lines instead of
    // one: 26 − 5 + 30 = 51.
    EXPECT_EQ(lines.size(), 26u - 5u + 5u * 6u);

    std::map<int, unsigned long> colours = {{2, 0xFF0000}, {3, 0xFF8800}, {10, 0xFF8800}, {15, 0xFF0000},
                                            {16, 0xC06000}, {17, 0xC06000}, {23, 0x0060C0}, {26, 0xFF8800}};
    for (const auto& [row, colour] : colours)
        EXPECT_EQ(Row(lines, row).colour, colour) << row;
    for (const ReportLine& line : lines) {
        // "第" is two bytes and "基业：" six bytes in GBK, so these prefixes pick out the lines filled
        // from N81. Each such line must carry the database colour.
        const bool fromTheDatabase = line.text.compare(0, 2, "第") == 0 || line.text.compare(0, 6, "基业：") == 0;
        EXPECT_TRUE(!fromTheDatabase || line.colour == 0x0060C0u) << line.text;
    }
}

TEST_F(NameReportTest, ScoreOfOneHundredAndTheNameLengths)
{
    EXPECT_EQ(Compose({"张家豪", "张", "100"})[0].text, "张家豪     总分：100");

    std::vector<ReportLine> lines = Compose({"张三", "张", "80"});
    // A two-character name separates its readings with one blank, whereas the longer names put two
    // blanks after the first character.
    EXPECT_EQ(Row(lines, 3).text, "张(zhāng) 三(sān)");
    EXPECT_EQ(Row(lines, 13).text, "名字五行属性：张(金)  三(金)");

    lines = Compose({"欧阳明月", "欧阳", "90"});
    EXPECT_EQ(Row(lines, 3).text, "欧(ōu)  阳(yáng) 明(míng) 月(yuè)");
    EXPECT_EQ(Row(lines, 13).text, "名字五行属性：欧(土)  阳(土)  明(火)  月(土)");

    // A compound surname with one given character: the surname's grid is its two characters.
    lines = Compose({"司马霞", "司马", "80"});
    EXPECT_EQ(Row(lines, 11).text.substr(0, 14), "五格： 天格15(");
    // With a=5, b=10, c=17 strokes and a two-character surname, the grids are heaven a+b=15,
    // person b+c=27, earth c+1=18, outer a+1=6 and total 32.
    EXPECT_EQ(FiveGridsText(ComputeFiveGrids("司马霞", 2)), "15,27,18,6,32");
    const ScoredName typed = ScoreTypedName(talents_, "司马", "霞").name;
    EXPECT_EQ(typed.name, "司马霞");
    EXPECT_EQ(typed.surname, "司马");
    // The typed name is scored with its surname's character count, here 2.
    EXPECT_EQ(typed.score, ScoreNameFromTexts(talents_, "司马霞", 2));

    // Five characters: no reading and element lines, no grids.
    lines = Compose({"欧阳明月星", "欧阳", "70"});
    // Five characters are ten bytes, a length ComputeFiveGrids does not handle, so its grids are
    // empty. Row 11 keeps only its labels and the N81 line only its fixed parts.
    EXPECT_EQ(Row(lines, 3).row, 0);
    EXPECT_EQ(Row(lines, 13).row, 0);
    EXPECT_EQ(Row(lines, 11).text, "五格： 天格()   人格()   地格()   总格()   外格 ()");
    EXPECT_EQ(RowTexts(lines, 17)[2], "第数理: ()");
}

// Traditional characters and GBK's characters beyond GB2312 have their elements in the report's line
// and in the lists' 汉字五行 column, as their simplified forms do.
TEST_F(NameReportTest, TraditionalAndRareCharactersShowTheirElements)
{
    // Each case pairs the report's element line with the list's elements column, which joins the
    // same elements with "-".
    const struct {
        const char* name;
        const char* surname;
        const char* line;
        const char* column;
    } cases[] = {
        {"張三", "張", "名字五行属性：張(金)  三(金)", "金-金"},
        {"陳明", "陳", "名字五行属性：陳(土)  明(火)", "土-火"},
        {"歐陽明月", "歐陽", "名字五行属性：歐(土)  陽(土)  明(火)  月(土)", "土-土-火-土"},
        {"王喆", "王", "名字五行属性：王(金)  喆(金)", "金-金"},
        {"王玥", "王", "名字五行属性：王(金)  玥(金)", "金-金"},
        {"王堃", "王", "名字五行属性：王(金)  堃(土)", "金-土"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, Row(Compose({c.name, c.surname, "80"}), 13).text) << c.name;
        EXPECT_EQ(c.column, MakeScoredNameRow(talents_, "1", c.name).elements) << c.name;
    }
    // The simplified form gives the same column as 歐陽明月 above.
    EXPECT_EQ("土-土-火-土", MakeScoredNameRow(talents_, "1", "欧阳明月").elements);
}

TEST_F(NameReportTest, GridAboveEightyOneShowsOnlyTheFixedParts)
{
    // 鑫 has 24 strokes here: an eight-byte name adds them in pairs for heaven, person, earth and
    // outer (48) and all four for total (96).
    const std::vector<ReportLine> lines = Compose({"鑫鑫鑫鑫", "鑫", "60"});  // 天人地外 48, 总 96
    // N81 has no row above 81, so the 96 line keeps only its label and brackets, and 基业 and 含意
    // stay bare.
    EXPECT_EQ(RowTexts(lines, 20)[2], "第96数理: ()");
    EXPECT_EQ(RowTexts(lines, 20)[3], "基业：");
    EXPECT_EQ(RowTexts(lines, 20)[4], "含意：");
    EXPECT_EQ(RowTexts(lines, 17)[2], "第48数理:数理48\r\n次行 (吉48)");
    // A title SC lacks (金金金) leaves the three-talents line empty.
    EXPECT_EQ(Row(lines, 23).text, "");
    EXPECT_EQ(Row(lines, 23).row, 23);
}

TEST_F(NameReportTest, UnusableBirthGivesEmptyPillarsAndEveryElementFavourable)
{
    // A year of 1900, all-empty texts and month 13 each give no pillars. With no pillar every
    // element count is 0, so all five are both missing and favourable.
    for (const BirthTexts& birth : {BirthTexts{"1900", "05", "12", "12", "12"}, BirthTexts{"", "", "", "", ""},
                                    BirthTexts{"2012", "13", "12", "12", "12"}}) {
        const std::vector<ReportLine> lines = Compose({"张三丰", "张", "95"}, birth);
        EXPECT_EQ(Row(lines, 6).text, "四柱： 年，月，日，时") << birth.year;
        EXPECT_EQ(Row(lines, 7).text, "八字： ，，，");
        EXPECT_EQ(Row(lines, 8).text, "五行： ");
        EXPECT_EQ(Row(lines, 9).text,
                  "五行个数： 金：0个  木：0个  水：0个  火：0个  土：0个            五行缺：金  木  水  火  土  ");
        EXPECT_EQ(Row(lines, 10).text, "纳音：       ");
        EXPECT_EQ(Row(lines, 26).text, "此八字喜用神为:金  木  水  火  土  ");
    }
    // No day the calendar can read: the lunar line keeps only its label.
    EXPECT_EQ(Row(Compose({"张三丰", "张", "95"}, {"", "", "", "", ""}), 4).text, "农历： ");
}

TEST_F(NameReportTest, MissingElementsNameTheFavourableOnes)
{
    // 2003-02-08 04:00: 癸未 甲寅 壬子 壬寅, without 金 and 火.
    const std::vector<ReportLine> lines = Compose({"张三丰", "张", "95"}, {"2003", "02", "08", "04", "00"});
    // The pillars 癸未 甲寅 壬子 壬寅 give 水 four times (癸, 壬, 子, 壬), 木 three times (甲, 寅, 寅) and 土 once
    // (未).
    EXPECT_EQ(Row(lines, 9).text,
              "五行个数： 金：0个  木：3个  水：4个  火：0个  土：1个            五行缺：金  火  ");
    EXPECT_EQ(Row(lines, 26).text, "此八字喜用神为:金  火  ");
    // The minutes count for the pillars: 23:30 is already the next day's 子 hour.
    EXPECT_EQ(Row(Compose({"张三", "张", "80"}, {"2023", "01", "21", "23", "30"}), 6).text, "四柱： 壬寅年，癸丑月，己卯日，丙子时");
}

TEST_F(NameReportTest, NoNameGivesNoReportAndAMissingScoreAnEmptyOne)
{
    // A default ScoredName and an empty name give no lines at all. An empty score still gives the
    // title line with its label.
    EXPECT_TRUE(Compose({}).empty());
    EXPECT_TRUE(Compose({"", "张", "95"}).empty());
    EXPECT_EQ(Compose({"张三丰", "张", ""})[0].text, "张三丰     总分：");
}

// The grids split the name where its surname ends, whatever its length says: a compound surname with
// one given character, a single surname with three; a name that does not start with its surname, or
// comes without one, is split by its length.
TEST_F(NameReportTest, TheGridsSplitTheNameAtItsSurname)
{
    // For the eight-byte 欧阳明月 the expected split is 2 whatever the surname, since ComputeFiveGrids
    // ignores surnameChars at that length.
    const struct {
        ScoredName name;
        int surnameChars;
    } cases[] = {
        {{"司马霞", "司马", "80"}, 2}, {{"司马霞", "司", "80"}, 1},    {{"欧阳明", "欧阳", "90"}, 2},
        {{"欧阳明", "欧", "90"}, 1},   {{"张三丰", "王", "95"}, 1}, {{"欧阳明月", "", "90"}, 2},
    };
    for (const auto& c : cases) {
        const std::string heaven = "五格： 天格" + ComputeFiveGrids(c.name.name, c.surnameChars).heaven + "(";
        EXPECT_EQ(Row(Compose(c.name), 11).text.substr(0, heaven.size()), heaven) << c.name.name << " " << c.name.surname;
    }
    // These two checks make sure the cases above would fail if the report ignored where the
    // surname ends.
    EXPECT_NE(ComputeFiveGrids("司马霞", 2).heaven, ComputeFiveGrids("司马霞", 1).heaven);
    EXPECT_NE(ComputeFiveGrids("欧阳明", 2).heaven, ComputeFiveGrids("欧阳明", 1).heaven);
}

TEST_F(NameReportTest, N81LookupsBindTheNumber)
{
    EXPECT_EQ(LookupN81Field1(n81_, "7"), "数理7\r\n次行");
    EXPECT_EQ(LookupN81Field2(n81_, "7"), "吉7");
    EXPECT_EQ(LookupN81Field3(n81_, "7"), "基业7");
    EXPECT_EQ(LookupN81Field4(n81_, "7"), "含意7");
    // "0" and "82" have no row, "" matches nothing, and "07" differs from the stored "7". The
    // quoted text must come back empty too, which shows the number is matched as a value and not
    // run as query text.
    for (const char* number : {"0", "82", "", "07", "7' or '1'='1"})
        EXPECT_EQ(LookupN81Field1(n81_, number), "") << number;
}

TEST(ZodiacAdvice, SixtyEntriesByBranch)
{
    // The byte length pins the whole table text, so any edit to it shows here first.
    EXPECT_EQ(std::strlen(ZodiacRadicalAdviceTable), 10410u);
    const std::vector<std::string> entries = SplitZodiacRadicalAdviceTable();
    ASSERT_EQ(entries.size(), 60u);
    EXPECT_EQ(entries[0],
              "甲子年，属相(生肖)：鼠<br>鼠年出生的人取名偏旁部首：<br>宜：宀、米、豆、鱼、艹、金、玉、人、木、月、田、钅"
              "等部首为吉<br>忌：山、刀、力、弓、土、穴、心、石、皮、氵、马、酉、才、火、车等部首");
    for (int n = 1; n <= 60; ++n) {
        const std::string& entry = entries[n - 1];
        // A stem-branch name is two GBK characters (four bytes), and "年，" adds four more, which
        // makes eight bytes.
        EXPECT_EQ(entry.substr(0, 8), StemBranchName(n) + "年，") << n;
        // The advice follows the branch: entry n and entry n + 12 differ only in their name.
        if (n + 12 <= 60) {
            // substr(4) drops the two-character name; entry n + 12 sits at index n + 11.
            EXPECT_EQ(entry.substr(4), entries[n + 11].substr(4)) << n;
        }
        // Entries whose (n − 1) % 12 is 5 or 6 are the snake and horse years (index 5 holds 蛇
        // below), and only they end with a blank.
        const bool snakeOrHorse = (n - 1) % 12 == 5 || (n - 1) % 12 == 6;
        EXPECT_EQ(entry.back() == ' ', snakeOrHorse) << n;
    }
    EXPECT_NE(entries[5].find("：蛇<br>蛇年"), std::string::npos);
    // The last seven bytes are "等部首" (six bytes) followed by the blank.
    EXPECT_EQ(entries[6].substr(entries[6].size() - 7), "等部首 ");
}

TEST(BirthChart, AnalysisOfADateWithEveryElement)
{
    const BirthChartAnalysis chart = AnalyseBirthChart({"2012", "05", "12", "12", "00"}, SplitStemBranchElementTable(),
                                                       SplitZodiacRadicalAdviceTable());
    EXPECT_EQ(chart.analysisText,
              "\r\n公历日期:2012年05月12日 12时\r\n农历日期:2012年4月22日 12时\r\n\r\n"
              "八字四柱:壬辰 乙巳 癸酉 戊午\r\n八字五行:水,土,木,火,水,金,土,火,");
    const std::vector<std::string> lines = {"--------", "【金】1", "【木】1", "【水】2", "【火】2", "【土】2", "--------"};
    EXPECT_EQ(chart.elementLines, lines);
    // Every element is present, so no element line is selected and the missing caption stays
    // hidden.
    EXPECT_TRUE(chart.selectedLines.empty());
    EXPECT_FALSE(chart.missingShown);
    EXPECT_EQ(chart.missingCaption, "五行缺：");
    EXPECT_EQ(chart.adviceText.substr(0, 20), "\r\n壬辰年，属相(生肖)");
    // The "<br>" of the table entry is no longer in the advice; the 甲子 test below shows it turned
    // into "\r\n".
    EXPECT_EQ(TextFind(chart.adviceText, "<br>"), 0);
}

TEST(BirthChart, YearOfTheRatAdviceAndABlankMinuteCountsAsZero)
{
    // 1984-05-12: a 甲子 year.
    const BirthChartAnalysis chart = AnalyseBirthChart({"1984", "05", "12", "12", "59"}, SplitStemBranchElementTable(),
                                                       SplitZodiacRadicalAdviceTable());
    EXPECT_EQ(chart.adviceText,
              "\r\n甲子年，属相(生肖)：鼠\r\n鼠年出生的人取名偏旁部首：\r\n宜：宀、米、豆、鱼、艹、金、玉、人、木、月、田、钅"
              "等部首为吉\r\n忌：山、刀、力、弓、土、穴、心、石、皮、氵、马、酉、才、火、车等部首");
    const BirthChartAnalysis noMinute = AnalyseBirthChart({"1984", "05", "12", "12", ""}, SplitStemBranchElementTable(),
                                                          SplitZodiacRadicalAdviceTable());
    const BirthChartAnalysis minuteZero = AnalyseBirthChart({"1984", "05", "12", "12", "00"},
                                                            SplitStemBranchElementTable(), SplitZodiacRadicalAdviceTable());
    // A blank minute and "00" give the same chart.
    EXPECT_EQ(noMinute.analysisText, minuteZero.analysisText);
    // Blanks inside the date texts are dropped before reading it.
    const BirthChartAnalysis blanks = AnalyseBirthChart({" 1984", "05 ", "12", "12", ""}, SplitStemBranchElementTable(),
                                                        SplitZodiacRadicalAdviceTable());
    // TextFind gives 0 when the text is absent, so a non-zero result means the 甲子 pillars were
    // found.
    EXPECT_NE(TextFind(blanks.analysisText, "八字四柱:甲子 "), 0);
}

TEST(BirthChart, MissingElementsAreSelectedAndShown)
{
    const BirthChartAnalysis chart = AnalyseBirthChart({"2003", "02", "08", "04", "00"}, SplitStemBranchElementTable(),
                                                       SplitZodiacRadicalAdviceTable());
    EXPECT_EQ(chart.missingCaption, "五行缺： 金 火");
    EXPECT_TRUE(chart.missingShown);
    // The element lines are counted from 0, with the dashed line at 0, so 1 and 4 are the 金 and 火
    // lines.
    EXPECT_EQ(chart.selectedLines, (std::vector<int>{1, 4}));
    EXPECT_EQ(chart.elementLines[1], "【金】0");
    EXPECT_EQ(chart.elementLines[4], "【火】0");
}

TEST(BirthChart, UnusableDateGivesEmptyPillarsAndNoAdvice)
{
    // Besides 1900 and an unreadable year, hour 24 also counts as an unusable date.
    for (const BirthTexts& birth : {BirthTexts{"1900", "05", "12", "12", ""}, BirthTexts{"x", "05", "12", "12", ""},
                                    BirthTexts{"2012", "05", "12", "24", ""}}) {
        const BirthChartAnalysis chart =
            AnalyseBirthChart(birth, SplitStemBranchElementTable(), SplitZodiacRadicalAdviceTable());
        EXPECT_NE(TextFind(chart.analysisText, "八字四柱:   \r\n八字五行:"), 0) << birth.year << birth.hour;
        EXPECT_EQ(chart.analysisText.substr(chart.analysisText.size() - 9), "八字五行:");
        EXPECT_EQ(chart.adviceText, "");
        EXPECT_EQ(chart.missingCaption, "五行缺： 金 木 水 火 土");
        EXPECT_EQ(chart.selectedLines, (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(chart.elementLines[3], "【水】0");
    }
    // 1900 is a lunar year the calendar knows; an unreadable date gives lunar date 0.
    EXPECT_NE(TextFind(AnalyseBirthChart({"x", "05", "12", "12", ""}, SplitStemBranchElementTable(),
                                         SplitZodiacRadicalAdviceTable()).analysisText,
                       "农历日期:0年0月0日 12时"),
              0);
}

}  // namespace
