// Four pillars, zodiac animals and the sexagenary names: worked examples, the oracle's samples
// (random date-times, the minutes around the 节, 23:00 and midnight), and what the service refuses.
#include "calendar/calendar.h"

#include "codepage/codepage.h"
#include "calendar/testing/fixture_file.h"
#include "calendar/testing/oracle_terms.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Joins the four pillars with single spaces, so four empty pillars give three spaces, as the
// refusal test expects.
std::string Joined(const FourPillars& p)
{
    return p.year + " " + p.month + " " + p.day + " " + p.hour;
}

// The second defaults to 0; a refused call is recorded as a failure but still returns whatever the
// pillars hold.
std::string PillarsAt(int year, int month, int day, int hour, int minute, int second = 0)
{
    FourPillars p;
    EXPECT_TRUE(FourPillarsAt(year, month, day, hour, minute, second, p));
    return Joined(p);
}

}  // namespace

TEST(FourPillars, WorkedExamples)
{
    EXPECT_EQ(PillarsAt(2012, 5, 12, 12, 12), "壬辰 乙巳 癸酉 戊午");
    EXPECT_EQ(PillarsAt(2000, 1, 1, 0, 30), "己卯 丙子 戊午 壬子");
    // From 23:00 the hour is 子 with the next day's stem; the day pillar changes at midnight.
    EXPECT_EQ(PillarsAt(2023, 1, 21, 22, 59), "壬寅 癸丑 己卯 乙亥");
    // At 23:30 the day pillar is still the 21st's 己卯, but the hour is already 丙子, the same 子 hour
    // that 0:30 on the 22nd shows.
    EXPECT_EQ(PillarsAt(2023, 1, 21, 23, 30), "壬寅 癸丑 己卯 丙子");
    EXPECT_EQ(PillarsAt(2023, 1, 22, 0, 30), "壬寅 癸丑 庚辰 丙子");
    // At 1:00 the hour moves on to the 丑 hour, 丁丑.
    EXPECT_EQ(PillarsAt(2023, 1, 22, 1, 0), "壬寅 癸丑 庚辰 丁丑");

    FourPillars p;
    ASSERT_TRUE(FourPillarsAt(2012, 5, 12, 12, 12, p));
    // Each pillar's nayin is three characters: 壬辰 长流水, 乙巳 覆灯火, 癸酉 剑锋金, 戊午 天上火.
    EXPECT_EQ(NayinName(p.year) + NayinName(p.month) + NayinName(p.day) + NayinName(p.hour),
              "长流水覆灯火剑锋金天上火");
    EXPECT_EQ(ZodiacAnimal(2012, 5, 12, 12, 12), "龙");
}

TEST(FourPillars, YearAndMonthChangeAtTheSecondOfTheirTerm)
{
    CalendarDateTime lichun, jingzhe;
    ASSERT_TRUE(SolarTermTime(2012, 1, lichun));
    ASSERT_TRUE(SolarTermTime(2012, 3, jingzhe));
    FourPillars before, at;
    ASSERT_TRUE(FourPillarsAt(lichun.year, lichun.month, lichun.day, lichun.hour, lichun.minute, lichun.second, at));
    // A term second above 0 keeps second - 1 within the same minute, so the call below needs no
    // borrowing from the minute.
    ASSERT_TRUE(lichun.second > 0);
    ASSERT_TRUE(FourPillarsAt(lichun.year, lichun.month, lichun.day, lichun.hour, lichun.minute, lichun.second - 1, before));
    // One second before 立春 the year and month are still 辛卯 and 辛丑; at its second both change
    // together.
    EXPECT_EQ(before.year + before.month, "辛卯辛丑");
    EXPECT_EQ(at.year + at.month, "壬辰壬寅");
    // The animal follows the year pillar, so 2012's 立春 lies after 0:00 on 4 February and no later
    // than 0:00 on 5 February.
    EXPECT_EQ(ZodiacAnimal(2012, 2, 4, 0, 0), "兔");
    EXPECT_EQ(ZodiacAnimal(2012, 2, 5, 0, 0), "龙");

    // Term 3, 惊蛰, changes only the month pillar, from 壬寅 to 癸卯; the year stays 壬辰.
    ASSERT_TRUE(FourPillarsAt(jingzhe.year, jingzhe.month, jingzhe.day, jingzhe.hour, jingzhe.minute, jingzhe.second, at));
    EXPECT_EQ(at.year + at.month, "壬辰癸卯");
}

TEST(FourPillars, RefusedDateTimesGiveFourEmptyTexts)
{
    // Years outside 1901-2100, 29 February of a common year, month 13, day 0, hours 24 and -1, and
    // minutes 60 and -1.
    const int cases[][5] = {
        {1900, 12, 31, 23, 59}, {1850, 6, 1, 12, 0}, {2101, 1, 1, 0, 0}, {2023, 2, 29, 12, 0}, {2023, 13, 1, 0, 0},
        {2023, 1, 0, 0, 0},     {2023, 1, 1, 24, 0}, {2023, 1, 1, -1, 0}, {2023, 1, 1, 12, 60}, {2023, 1, 1, 12, -1},
    };
    for (const auto& c : cases) {
        // Filled with "x" so the test shows that a refusal empties every pillar rather than
        // leaving it as it was.
        FourPillars p{"x", "x", "x", "x"};
        EXPECT_FALSE(FourPillarsAt(c[0], c[1], c[2], c[3], c[4], p)) << c[0] << "-" << c[1] << "-" << c[2];
        EXPECT_EQ(Joined(p), "   ");
        EXPECT_EQ(ZodiacAnimal(c[0], c[1], c[2], c[3], c[4]), "");
    }
    FourPillars p;
    // Second 60 is refused; the two accepted calls below are the first and last minutes of the
    // range.
    EXPECT_FALSE(FourPillarsAt(2023, 1, 1, 12, 0, 60, p));
    EXPECT_TRUE(FourPillarsAt(1901, 1, 1, 0, 0, p));
    EXPECT_TRUE(FourPillarsAt(2100, 12, 31, 23, 59, p));
}

// A sample whose minute lies between our instant of a 节 and the oracle's (they differ by seconds)
// may rightly differ in its year or month pillar; every other sample must agree exactly.
TEST(FourPillars, OracleSamplesAgree)
{
    const OracleTerms oracle = ReadOracleTerms();
    ASSERT_EQ(oracle.size(), 200u);
    OracleTerms ours;  // our instants of the same terms
    for (const auto& entry : oracle) {
        std::vector<long long>& instants = ours[entry.first];
        // 25 slots, so terms 1-24 are indexed directly and slot 0 is unused.
        instants.assign(25, 0);
        for (int n = 1; n <= 24; ++n) {
            CalendarDateTime t;
            ASSERT_TRUE(SolarTermTime(entry.first, n, t));
            // Converted with ChinaSeconds, the same clock the samples are converted to below, so
            // the instants compare directly.
            instants[n] = ChinaSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
        }
    }
    const std::vector<std::string> lines = ReadFixtureLines("pillars.txt");
    ASSERT_GT(lines.size(), 3000u);
    int compared = 0, betweenTermInstants = 0, mismatches = 0;
    for (const std::string& utf8 : lines) {
        const std::string line = Utf8ToGbk(utf8);
        std::istringstream in(line);
        std::string when, year, month, day, hour, animal;
        in >> when >> year >> month >> day >> hour >> animal;
        ASSERT_EQ(when.size(), 12u) << utf8;
        auto part = [&](int at, int length) { return std::stoi(when.substr(at, length)); };
        const int y = part(0, 4), mo = part(4, 2), d = part(6, 2), h = part(8, 2), mi = part(10, 2);

        const long long at = ChinaSeconds(y, mo, d, h, mi, 0);
        bool between = false;
        // The neighbouring years' terms are checked too, because a sample can lie near a 节 that
        // belongs to the year before or after.
        for (int termYear = y - 1; termYear <= y + 1; ++termYear) {
            if (!oracle.count(termYear))
                continue;
            // The odd-numbered terms are the 节, the ones that move the year and month pillars.
            for (int n = 1; n <= 23; n += 2)  // the 节
                if ((at >= ours[termYear][n]) != (at >= oracle.at(termYear)[n]))
                    between = true;
        }
        // Samples that fall between the two instants are counted but not compared.
        if (between) {
            ++betweenTermInstants;
            continue;
        }
        FourPillars p;
        ASSERT_TRUE(FourPillarsAt(y, mo, d, h, mi, p)) << when;
        const std::string expected = year + " " + month + " " + day + " " + hour;
        ++compared;
        // Every mismatch is counted, but only the first ten are reported.
        if ((Joined(p) != expected || ZodiacAnimal(y, mo, d, h, mi) != animal) && ++mismatches <= 10)
            ADD_FAILURE() << when << ": " << GbkToUtf8(Joined(p)) << ", oracle " << utf8;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_LT(betweenTermInstants, 200);  // only samples in the minute of a 节 can fall between
    RecordProperty("samples_between_term_instants", betweenTermInstants);
    RecordProperty("samples_compared", compared);
}

TEST(Sexagenary, NamesAndNayinMatchTheOracle)
{
    const std::vector<std::string> lines = ReadFixtureLines("sexagenary.txt");
    // One line for each of the 60 names of the cycle.
    ASSERT_EQ(lines.size(), 60u);
    for (const std::string& utf8 : lines) {
        std::istringstream in(Utf8ToGbk(utf8));
        int n;
        std::string name, nayin;
        in >> n >> name >> nayin;
        EXPECT_EQ(StemBranchName(n), name) << n;
        EXPECT_EQ(NayinName(name), nayin) << n;
    }
    EXPECT_EQ(StemBranchName(1), "甲子");
    EXPECT_EQ(StemBranchName(60), "癸亥");
    EXPECT_EQ(NayinName("丙寅"), "炉中火");
    // Numbers outside 1-60 give the empty text.
    for (int n : {0, -1, 61, 1000})
        EXPECT_EQ(StemBranchName(n), "") << n;
    // Only an exact name of the cycle is read: a lone stem, a pair outside the cycle, a trailing
    // blank, reversed order and pinyin all give the empty text.
    for (const char* text : {"", "甲", "甲丑", "甲子 ", "子甲", "jiazi"})
        EXPECT_EQ(NayinName(text), "") << text;
}
