#pragma once
// Texts of the perpetual calendar window (GBK), without windows.h.
#include <string>

#include "calendar/calendar.h"

// 1 "星期日", 2 "星期一" ... 7 "星期六"; empty for anything else.
std::string WeekdayName(int weekday);
// 1 "立春", 2 "雨水" ... 24 "大寒", counted from 立春; empty for anything else.
std::string SolarTermName(int term);
// The calendar board's lunar date: "农历:" + the year's digit words + "年" + month word + "月" + day
// word ("农历:二零一二年十月廿一"); a leap month is led by "闰" ("农历:二零二三年闰二月廿九").
std::string TodayLunarText(const LunarDate& lunar);
// The four pillars joined by single blanks; three blanks when the service gave none.
std::string JoinFourPillars(const FourPillars& pillars);
// "hh:mm:ss", each part two digits.
std::string ClockText(int hour, int minute, int second);
// The date-time as the runtime writes it, a blank, and the name of its weekday (the world clocks).
std::string DateTimeWithWeekday(double dateTime);
// A line of the solar-term list: the term's name, ":", its date-time as text; empty when the service
// has no date for it.
std::string SolarTermLine(int year, int term);

// A time of day typed into three boxes.
struct TypedTime {
    int hour = 0, minute = 0, second = 0;
};
// Reads the three boxes' texts: each must be a whole number of one or two digits, half- or full-width
// ("２３" is 23; blanks around it allowed), the hour 0 to 23, the minute and the second 0 to 59. Empty on success; otherwise the word
// that says what the first wrong box needs ("时要填0到23的整数").
std::string ReadTypedTime(const std::string& hour, const std::string& minute, const std::string& second,
                          TypedTime& time);

// The offset from universal time a time-zone item names by its lead, "(GMT)" 0 or "(GMT+08:00)" and
// "(GMT-05:30)" in minutes; false for an item without such a lead.
bool ZoneItemMinutes(const std::string& item, int& minutes);
// The item that names the computer's own zone when no listed zone has its offset: "(GMT+09:00)本机时区".
std::string OwnZoneItem(int minutes);
