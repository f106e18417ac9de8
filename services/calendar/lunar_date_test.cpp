// Lunar dates: the table against our own computation, every day of 1901-2100 against the oracle's
// fixture (lunar-javascript), and the edges of the conversions.
#include "calendar/calendar.h"

#include "calendar/astro_time.h"
#include "calendar/lunar_months.h"
#include "calendar/testing/fixture_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Compares all four fields, the leap flag among them, since a leap month carries the same number
// as the ordinary month before it, as leap month 2 and month 2 of 2023 do.
bool SameLunarDate(const LunarDate& a, const LunarDate& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.isLeapMonth == b.isLeapMonth;
}

// Formats a date for failure messages as year/month/day, with "leap " before the month of a leap
// month, e.g. 2023/leap 2/1.
std::string Describe(const LunarDate& d)
{
    std::ostringstream out;
    out << d.year << "/" << (d.isLeapMonth ? "leap " : "") << d.month << "/" << d.day;
    return out.str();
}

LunarDate Lunar(int year, int month, int day, bool isLeap = false)
{
    LunarDate d;
    d.year = year;
    d.month = month;
    d.day = day;
    d.isLeapMonth = isLeap;
    return d;
}

// Uses EXPECT because gtest's ASSERT macros need a void function; on failure the test goes on with
// the all-zero date SolarToLunar leaves, which then fails the comparison.
LunarDate LunarOf(int year, int month, int day)
{
    LunarDate d;
    EXPECT_TRUE(SolarToLunar(year, month, day, d)) << year << "-" << month << "-" << day;
    return d;
}

}  // namespace

TEST(LunarDate, TableAgreesWithTheAstronomicalComputation)
{
    // Computed through 2102 so that every month of lunar 2100 has a following month start, from
    // which its length comes.
    const std::vector<cal::LunarMonthStart> months = cal::ComputeLunarMonths(1900, 2102);
    int checked = 0;
    for (size_t i = 0; i + 1 < months.size(); ++i) {
        const cal::LunarMonthStart& m = months[i];
        if (m.lunarYear < 1900 || m.lunarYear > 2100)
            continue;
        const int length = months[i + 1].dayNumber - m.dayNumber;
        int y, mo, d;
        cal::CivilFromDayNumber(m.dayNumber, y, mo, d);
        // First day of each month: the civil date of its start must convert to day 1 of that
        // month.
        ASSERT_TRUE(SameLunarDate(LunarOf(y, mo, d), Lunar(m.lunarYear, m.month, 1, m.isLeap))) << y << "-" << mo << "-" << d;
        CalendarDate solar;
        // Last day: day number `length` of the month must exist and convert back to the day before
        // the next month starts.
        ASSERT_TRUE(LunarToSolar(m.lunarYear, m.month, length, m.isLeap, solar));
        ASSERT_EQ(cal::DayNumberFromCivil(solar.year, solar.month, solar.day), months[i + 1].dayNumber - 1);
        ++checked;
    }
    EXPECT_EQ(checked, 201 * 12 + 74);  // 201 lunar years, 74 of them with a leap month
}

// The days 2057-09-28 to 2057-10-27 are left out of the oracle comparison: there we follow our own
// computation (see lunar_date.cpp), the oracle the other reading.
TEST(LunarDate, EveryDayOf1901To2100MatchesTheOracle)
{
    struct MonthStart {
        int dayNumber;
        LunarDate lunar;
    };
    std::vector<MonthStart> starts;
    // Each fixture line holds the civil date of a month start as yyyymmdd, then the lunar year,
    // month and leap flag; 20230322 splits into 2023, 3 and 22.
    for (const std::string& line : ReadFixtureLines("lunar_months.txt")) {
        std::istringstream in(line);
        int ymd, year, month, leap;
        in >> ymd >> year >> month >> leap;
        starts.push_back({cal::DayNumberFromCivil(ymd / 10000, ymd / 100 % 100, ymd % 100), Lunar(year, month, 1, leap != 0)});
    }
    // An unreadable fixture gives no lines, so the test fails here instead of passing on nothing.
    ASSERT_GT(starts.size(), 2400u);

    const int disputedFirst = cal::DayNumberFromCivil(2057, 9, 28), disputedLast = cal::DayNumberFromCivil(2057, 10, 27);
    int compared = 0, mismatches = 0;
    size_t month = 0;
    for (int day = cal::DayNumberFromCivil(1901, 1, 1); day <= cal::DayNumberFromCivil(2100, 12, 31); ++day) {
        // Walks forward with the days, so the starts must be in ascending order; the current month
        // is the last start on or before the day.
        while (month + 1 < starts.size() && starts[month + 1].dayNumber <= day)
            ++month;
        ASSERT_LE(starts[month].dayNumber, day);
        if (day >= disputedFirst && day <= disputedLast)
            continue;
        LunarDate expected = starts[month].lunar;
        // The oracle's day of the month is the distance from the month start plus one.
        expected.day = day - starts[month].dayNumber + 1;
        int y, m, d;
        cal::CivilFromDayNumber(day, y, m, d);
        const LunarDate actual = LunarOf(y, m, d);
        ++compared;
        if (!SameLunarDate(actual, expected) && ++mismatches <= 10)
            ADD_FAILURE() << y << "-" << m << "-" << d << ": " << Describe(actual) << ", oracle " << Describe(expected);
    }
    EXPECT_EQ(mismatches, 0);
    // 73049 days from 1901-01-01 to 2100-12-31 (200 years of 365 days plus 49 leap days, 2100 not
    // being one), less the 30 skipped days: 3 in September and 27 in October.
    EXPECT_EQ(compared, 73049 - 30);
}

TEST(LunarDate, DisputedMonthOf2057FollowsOurComputation)
{
    // Both sides of the skipped span: month 8 ends on its 29th day, month 9 runs 30 days, and
    // month 10 begins the next day.
    EXPECT_TRUE(SameLunarDate(LunarOf(2057, 9, 27), Lunar(2057, 8, 29)));
    EXPECT_TRUE(SameLunarDate(LunarOf(2057, 9, 28), Lunar(2057, 9, 1)));
    EXPECT_TRUE(SameLunarDate(LunarOf(2057, 10, 27), Lunar(2057, 9, 30)));
    EXPECT_TRUE(SameLunarDate(LunarOf(2057, 10, 28), Lunar(2057, 10, 1)));
}

TEST(LunarDate, KnownDatesAndLeapMonths)
{
    EXPECT_TRUE(SameLunarDate(LunarOf(2012, 5, 12), Lunar(2012, 4, 22)));
    EXPECT_TRUE(SameLunarDate(LunarOf(2023, 1, 21), Lunar(2022, 12, 30)));  // New Year's Eve
    EXPECT_TRUE(SameLunarDate(LunarOf(2023, 1, 22), Lunar(2023, 1, 1)));
    // Leap month 2 of 2023 begins 30 days after ordinary month 2, which begins on 2023-02-20.
    EXPECT_TRUE(SameLunarDate(LunarOf(2023, 3, 22), Lunar(2023, 2, 1, true)));
    EXPECT_TRUE(SameLunarDate(LunarOf(2033, 12, 22), Lunar(2033, 11, 1, true)));  // a leap month 11
    EXPECT_TRUE(SameLunarDate(LunarOf(1916, 2, 3), Lunar(1916, 1, 1)));

    CalendarDate solar;
    ASSERT_TRUE(LunarToSolar(2023, 2, 1, true, solar));
    EXPECT_EQ(solar.year * 10000 + solar.month * 100 + solar.day, 20230322);
    ASSERT_TRUE(LunarToSolar(2023, 2, 1, false, solar));
    EXPECT_EQ(solar.year * 10000 + solar.month * 100 + solar.day, 20230220);
    ASSERT_TRUE(LunarToSolar(2033, 11, 1, true, solar));
    EXPECT_EQ(solar.year * 10000 + solar.month * 100 + solar.day, 20331222);
}

TEST(LunarDate, RangeEndsAndInvalidInputFailWithZeros)
{
    LunarDate lunar;
    EXPECT_TRUE(SameLunarDate(LunarOf(1900, 1, 31), Lunar(1900, 1, 1)));
    EXPECT_FALSE(SolarToLunar(1900, 1, 30, lunar));
    EXPECT_TRUE(SameLunarDate(lunar, LunarDate()));
    // Civil dates of 2101 are accepted until lunar 2100 runs out on 2101-01-28.
    EXPECT_TRUE(SameLunarDate(LunarOf(2101, 1, 28), Lunar(2100, 12, 29)));
    EXPECT_FALSE(SolarToLunar(2101, 1, 29, lunar));
    const struct {
        int year, month, day;
    } kBadDates[] = {{2023, 2, 29}, {2023, 13, 1}, {2023, 1, 0}, {0, 1, 1}, {-5, 1, 1}};
    for (const auto& bad : kBadDates) {
        // Filled with non-zero values so that the check below proves a failed call resets the
        // output.
        lunar = Lunar(1, 1, 1, true);
        EXPECT_FALSE(SolarToLunar(bad.year, bad.month, bad.day, lunar)) << bad.year << "-" << bad.month << "-" << bad.day;
        EXPECT_TRUE(SameLunarDate(lunar, LunarDate()));
    }

    CalendarDate solar;
    EXPECT_FALSE(LunarToSolar(2023, 3, 1, true, solar));    // 2023 has no leap month 3
    EXPECT_FALSE(LunarToSolar(2024, 1, 1, true, solar));    // nor 2024 any
    EXPECT_FALSE(LunarToSolar(2023, 1, 30, false, solar));  // month 1 of 2023 has 29 days
    EXPECT_TRUE(LunarToSolar(2023, 1, 29, false, solar));
    EXPECT_FALSE(LunarToSolar(2023, 13, 1, false, solar));
    EXPECT_FALSE(LunarToSolar(2023, 1, 0, false, solar));
    EXPECT_FALSE(LunarToSolar(1899, 1, 1, false, solar));
    EXPECT_FALSE(LunarToSolar(2101, 1, 1, false, solar));
    // Only the last failure is checked, and it shows that failing clears solar even after the
    // successful call above filled it.
    EXPECT_EQ(solar.year + solar.month + solar.day, 0);
}
