/*
 * Turns the calendar's numbers into texts and reads typed texts back into numbers. The name
 * lookups index fixed tables by 1-based position and give empty text outside them. ReadTypedTime
 * checks the three time boxes through ReadTimePart, one rule per box. ZoneItemMinutes and
 * OwnZoneItem read and write the same "(GMT±hh:mm)" lead, so an item OwnZoneItem makes reads back
 * to its minutes.
 */
#include "app/calendar/calendar_texts.h"

#include "runtime/datetime.h"
#include "runtime/lunar_words.h"
#include "runtime/text.h"

std::string WeekdayName(int weekday)
{
    static const char* const kNames[7] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    // Weekday 1 is Sunday, the numbering DateTimeWeekday gives, so Saturday is 7.
    return weekday >= 1 && weekday <= 7 ? kNames[weekday - 1] : "";
}

std::string SolarTermName(int term)
{
    static const char* const kNames[24] = {
        "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至", "小暑", "大暑",
        "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒",
    };
    return term >= 1 && term <= 24 ? kNames[term - 1] : "";
}

std::string TodayLunarText(const LunarDate& lunar)
{
    return "农历:" + LunarYearWords(lunar.year) + "年" + LunarMonthName(lunar.month, lunar.isLeapMonth) +
           LunarDayWord(lunar.day);
}

std::string JoinFourPillars(const FourPillars& pillars)
{
    return pillars.year + " " + pillars.month + " " + pillars.day + " " + pillars.hour;
}

std::string ClockText(int hour, int minute, int second)
{
    auto two = [](int value) { return (value < 10 ? "0" : "") + IntToText(value); };
    return two(hour) + ":" + two(minute) + ":" + two(second);
}

std::string DateTimeWithWeekday(double dateTime)
{
    return DateTimeToText(dateTime) + " " + WeekdayName(DateTimeWeekday(dateTime));
}

std::string SolarTermLine(int year, int term)
{
    CalendarDateTime when;
    double value = 0;
    // Both steps must succeed, so a term outside 1 to 24 or a year with no term date, such as
    // 1900, gives an empty line.
    if (!SolarTermTime(year, term, when) ||
        !MakeDateTime(when.year, when.month, when.day, when.hour, when.minute, when.second, value))
        return {};
    return SolarTermName(term) + ":" + DateTimeToText(value);
}

namespace {

// A part of the time as typed: one or two digits from 0 to last, half- or full-width as the minimum
// score box takes them, blanks around them allowed.
bool ReadTimePart(const std::string& typed, int last, int& value)
{
    // Converting to half-width comes first, so full-width digits and blanks are trimmed and
    // counted as single characters. The two-character limit then turns away "007" and "０２３" even
    // though their values fit.
    const std::string text = TextTrim(TextToHalfWidth(typed));
    return text.size() <= 2 && TextToWholeNumber(text, value) && value <= last;
}

}  // namespace

std::string ReadTypedTime(const std::string& hour, const std::string& minute, const std::string& second,
                          TypedTime& time)
{
    // The boxes are checked as hour, minute, second, and the check stops at the first failure, so
    // only that box's word comes back.
    if (!ReadTimePart(hour, 23, time.hour))
        return "时要填0到23的整数";
    if (!ReadTimePart(minute, 59, time.minute))
        return "分要填0到59的整数";
    if (!ReadTimePart(second, 59, time.second))
        return "秒要填0到59的整数";
    return std::string();
}

bool ZoneItemMinutes(const std::string& item, int& minutes)
{
    const std::string lead = "(GMT";
    // The size check makes sure at least one character follows "(GMT".
    if (item.compare(0, lead.size(), lead) != 0 || item.size() <= lead.size())
        return false;
    if (item[lead.size()] == ')') {
        minutes = 0;
        return true;
    }
    // "+hh:mm)" after the lead.
    const std::string rest = item.substr(lead.size());
    // The rest must read sign, two digits, colon, two digits, bracket: in "+08:00)" the ':' is at
    // 3 and the ')' at 6.
    if (rest.size() < 7 || (rest[0] != '+' && rest[0] != '-') || rest[3] != ':' || rest[6] != ')')
        return false;
    int hours = 0, mins = 0;
    if (!TextToWholeNumber(rest.substr(1, 2), hours) || !TextToWholeNumber(rest.substr(4, 2), mins) || hours > 14 ||
        mins > 59)
        return false;
    // The sign applies to the whole offset: "-05:30" gives -(5*60+30) = -330.
    minutes = (rest[0] == '-' ? -1 : 1) * (hours * 60 + mins);
    return true;
}

std::string OwnZoneItem(int minutes)
{
    const std::string name = "本机时区";
    if (minutes == 0)
        return "(GMT)" + name;
    // The magnitude is split into hours and minutes, so -210 gives "03" and "30", led by "-".
    const int whole = minutes < 0 ? -minutes : minutes;
    auto two = [](int value) { return (value < 10 ? "0" : "") + IntToText(value); };
    return std::string("(GMT") + (minutes < 0 ? "-" : "+") + two(whole / 60) + ":" + two(whole % 60) + ")" + name;
}
