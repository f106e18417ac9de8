/*
 * Checks the calendar window's text helpers and its essays against fixed expectations. Most tests
 * are tables whose cases run through one function and name their inputs when they fail. The
 * typed-time cases cover ranges, full-width digits and which box's word wins. The zone cases check
 * parsing and that OwnZoneItem's items read back to their offsets. The solar-term lines must parse
 * back into date-times, and the essays must open and end as the window shows them.
 */
#include "app/calendar/calendar_texts.h"

#include <gtest/gtest.h>

#include "app/calendar/calendar_essays.h"
#include "runtime/datetime.h"
#include "runtime/text.h"

namespace {

TEST(CalendarTexts, TheBoardsLunarDate)
{
    // Each case pairs a lunar date (year, month, day, leap flag) with its board text. The 2023
    // second month with and without the leap flag differs only by 闰, and months 12 and 1 take
    // their own words.
    const struct {
        LunarDate lunar;
        const char* text;
    } cases[] = {
        {{2012, 10, 21, false}, "农历:二零一二年十月廿一"},
        {{2012, 12, 1, false}, "农历:二零一二年腊月初一"},
        {{2013, 1, 10, false}, "农历:二零一三年正月初十"},
        {{2013, 11, 15, false}, "农历:二零一三年十一月十五"},
        {{2012, 4, 20, true}, "农历:二零一二年闰四月二十"},
        {{2023, 2, 29, true}, "农历:二零二三年闰二月廿九"},
        {{2023, 2, 29, false}, "农历:二零二三年二月廿九"},
        {{2000, 9, 30, false}, "农历:二零零零年九月三十"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TodayLunarText(c.lunar), c.text);
}

TEST(CalendarTexts, NamesAndClockTexts)
{
    EXPECT_EQ(WeekdayName(1), "星期日");
    EXPECT_EQ(WeekdayName(7), "星期六");
    EXPECT_EQ(WeekdayName(0), "");
    EXPECT_EQ(WeekdayName(8), "");
    EXPECT_EQ(SolarTermName(1), "立春");
    EXPECT_EQ(SolarTermName(22), "冬至");
    EXPECT_EQ(SolarTermName(24), "大寒");
    EXPECT_EQ(SolarTermName(25), "");

    EXPECT_EQ(ClockText(15, 0, 0), "15:00:00");
    EXPECT_EQ(ClockText(9, 5, 7), "09:05:07");
    double saturday = 0;
    // 12 May 2012 fell on a Saturday, so the text ends in 星期六.
    ASSERT_TRUE(MakeDateTime(2012, 5, 12, 8, 30, 0, saturday));
    EXPECT_EQ(DateTimeWithWeekday(saturday), "2012年5月12日8时30分0秒 星期六");

    FourPillars pillars;
    // A default FourPillars has four empty parts, so joining them leaves only the three separating
    // blanks.
    EXPECT_EQ(JoinFourPillars(pillars), "   ");
    ASSERT_TRUE(FourPillarsAt(2012, 5, 12, 12, 12, pillars));
    EXPECT_EQ(JoinFourPillars(pillars), "壬辰 乙巳 癸酉 戊午");
}

TEST(CalendarTexts, TypedTimesAreWholeNumbersInTheirRange)
{
    const struct {
        const char* hour;
        const char* minute;
        const char* second;
        const char* word;  // empty: read
        int h, m, s;
    } cases[] = {
        {"8", "30", "5", "", 8, 30, 5},
        {" 09 ", "00", "59", "", 9, 0, 59},
        {"0", "0", "0", "", 0, 0, 0},
        {"23", "59", "59", "", 23, 59, 59},
        {"ab", "30", "5", "时要填0到23的整数", 0, 0, 0},
        {"", "30", "5", "时要填0到23的整数", 0, 0, 0},
        {"24", "30", "5", "时要填0到23的整数", 0, 0, 0},
        {"-1", "30", "5", "时要填0到23的整数", 0, 0, 0},
        {"1.5", "30", "5", "时要填0到23的整数", 0, 0, 0},
        {"007", "30", "5", "时要填0到23的整数", 0, 0, 0},
        // Full-width digits read as their half-width forms, as the minimum score box reads them.
        {"２３", "５９", "０", "", 23, 59, 0},
        {"\xA1\xA1" "８\xA1\xA1", "3０", " ５ ", "", 8, 30, 5},  // full-width blanks around, digits mixed
        {"２４", "30", "5", "时要填0到23的整数", 0, 0, 0},
        {"８", "６０", "5", "分要填0到59的整数", 0, 0, 0},
        {"８", "30", "５ａ", "秒要填0到59的整数", 0, 0, 0},  // a full-width letter stays no digit
        {"０２３", "30", "5", "时要填0到23的整数", 0, 0, 0},
        {"8", "60", "5", "分要填0到59的整数", 0, 0, 0},
        {"8", "", "5", "分要填0到59的整数", 0, 0, 0},
        {"8", "30", "x", "秒要填0到59的整数", 0, 0, 0},
        {"ab", "cd", "ef", "时要填0到23的整数", 0, 0, 0},  // the first wrong box
    };
    for (const auto& c : cases) {
        TypedTime time;
        EXPECT_EQ(c.word, ReadTypedTime(c.hour, c.minute, c.second, time)) << c.hour << ":" << c.minute << ":" << c.second;
        // Fields are compared only when reading succeeds; on failure, boxes read before the wrong
        // one may already have been written.
        if (*c.word == '\0') {
            EXPECT_EQ(c.h, time.hour);
            EXPECT_EQ(c.m, time.minute);
            EXPECT_EQ(c.s, time.second);
        }
    }
}

TEST(CalendarTexts, ZoneItemsNameTheirOffsets)
{
    const struct {
        const char* item;
        bool read;
        int minutes;
    } items[] = {
        {"(GMT+08:00)北京，重庆，香港特别行政区，乌鲁木齐", true, 480},
        {"(GMT)格林威治标准时间：伦敦，都柏林，里斯本", true, 0},
        {"(GMT-05:00)东部时间(美国和加拿大)", true, -300},
        {"(GMT-08:00)太平洋时间(美国和加拿大)", true, -480},
        {"(GMT+05:30)本机时区", true, 330},
        {"(GMT-03:30)本机时区", true, -210},
        {"", false, 0},
        {"(GMT", false, 0},
        {"(GMT+8)北京", false, 0},
        {"(GMT+08-00)北京", false, 0},
        {"(GMT+0a:00)北京", false, 0},
        {"(UTC+08:00)北京", false, 0},
        {"北京", false, 0},
    };
    for (const auto& i : items) {
        // Because no case expects 12345, a read item must really have written its minutes.
        int minutes = 12345;
        EXPECT_EQ(ZoneItemMinutes(i.item, minutes), i.read) << i.item;
        if (i.read) {
            EXPECT_EQ(minutes, i.minutes) << i.item;
        }
    }
    // The computer's own zone reads back as its offset.
    for (int minutes : {540, 60, -240, 330, -210, 0, 765}) {
        int read = 0;
        ASSERT_TRUE(ZoneItemMinutes(OwnZoneItem(minutes), read)) << OwnZoneItem(minutes);
        EXPECT_EQ(read, minutes);
    }
    EXPECT_EQ(OwnZoneItem(540), "(GMT+09:00)本机时区");
    EXPECT_EQ(OwnZoneItem(-210), "(GMT-03:30)本机时区");
    EXPECT_EQ(OwnZoneItem(0), "(GMT)本机时区");
}

TEST(CalendarTexts, SolarTermLinesReadBack)
{
    // 2012: 立春 in February, 小寒 and 大寒 in January of the same year.
    const std::string first = SolarTermLine(2012, 1);
    // TextFind gives 1 for a match at the first character, so the line must open with the term's
    // name and its month.
    ASSERT_EQ(TextFind(first, "立春:2012年2月"), 1) << first;
    for (int term : {23, 24}) {
        const std::string line = SolarTermLine(2012, term);
        ASSERT_EQ(TextFind(line, SolarTermName(term) + ":2012年1月"), 1) << line;
        double when = 0;
        // The text after the name and its colon must parse back into a date-time.
        EXPECT_TRUE(TextToDateTime(line.substr(SolarTermName(term).size() + 1), when));
    }
    // A term past 24 and a year the service has no date for both give an empty line.
    EXPECT_EQ(SolarTermLine(2012, 25), "");
    EXPECT_EQ(SolarTermLine(1900, 1), "");
}

TEST(CalendarEssays, ParagraphsOpenAndEndAsTheWindowShowsThem)
{
    const auto& lunar = LunarEssayParagraphs();
    const auto& solar = SolarEssayParagraphs();
    ASSERT_EQ(lunar.size(), 10u);
    ASSERT_EQ(solar.size(), 6u);
    EXPECT_EQ(TextFind(lunar[0], "    中国是世界上最古老的文明国家之一，农历又称阴历、太阴历，是我国除四大发明之外的另一项伟大的发明。"), 1);
    EXPECT_EQ(TextFind(lunar[9], "    太初历同时结合周朝太阳历法"), 1);
    EXPECT_EQ(TextFind(solar[0], "    公历传自欧洲，又称阳历，公元，西元，以西元的称法更为准确一些。西方人将基督的诞生年定为公元一年。"), 1);
    EXPECT_EQ(TextFind(solar[1], "    现在世界使用的所谓的“公历”"), 1);
    EXPECT_EQ(TextFind(solar[5], "    非常遗憾的是"), 1);
    for (size_t i = 0; i < solar.size(); ++i) {
        // The solar essay's second paragraph alone ends with a single CRLF.
        const std::string ending = i == 1 ? "。\r\n" : "。\r\n\r\n";
        EXPECT_EQ(TextRight(solar[i], static_cast<int>(ending.size())), ending) << i;
    }
    for (const std::string& paragraph : lunar) {
        EXPECT_EQ(TextRight(paragraph, 4), "\r\n\r\n");
        // The character right after the four leading blanks must not be another blank, so each
        // paragraph's indent is exactly four.
        EXPECT_NE(paragraph.substr(4, 1), " ");
    }
}

}  // namespace
