// Lunar dates, looked up in the table of lunar years that tools/gen/gen_lunar_table.sh writes from
// the astronomical computation (lunar_months.cpp); the tests compare the two year by year.
//
// The disputed month of 2057: our series puts the new moon of late September 2057 at 23:59:58 on the
// 28th (UTC+8), two seconds before midnight, so month 9 of 2057 begins on 2057-09-28 (month 8 has
// 29 days and month 9 runs to 2057-10-27). Some calendars put that new moon just after midnight and
// begin month 9 on the 29th. Two seconds lie far inside what anyone can know today of the Moon's
// motion and of the Earth's rotation (ΔT) in 2057, so no source is more right than another; we follow
// our own computation as it stands, with no exception in the table, so every month of the calendar
// comes from the same rule. The tests pin this choice down.
#include "calendar/calendar.h"

#include "calendar/astro_time.h"
#include "calendar/lunar_year_encoding.h"

#include <cstdint>

namespace {

#include "calendar/lunar_year_table.inc"

int NewYearDayNumber(int lunarYear)
{
    return cal::DayNumberFromCivil(lunarYear, 1, 1)
           + cal::NewYearDayOfYearOf(kLunarYearTable[lunarYear - kFirstTableYear]);
}

// Month number and leap flag of the index-th month (from 0) of a year with the given leap month.
void MonthAtIndex(int leapMonth, int index, int& month, bool& isLeap)
{
    isLeap = leapMonth != 0 && index == leapMonth;
    month = leapMonth != 0 && index >= leapMonth ? index : index + 1;
}

}  // namespace

bool SolarToLunar(int year, int month, int day, LunarDate& lunar)
{
    lunar = LunarDate();
    if (!cal::IsValidDate(year, month, day) || year < kFirstTableYear || year > kLastTableYear + 1)
        return false;
    const int dayNumber = cal::DayNumberFromCivil(year, month, day);
    int lunarYear = year > kLastTableYear ? kLastTableYear : year;
    if (dayNumber < NewYearDayNumber(lunarYear))
        --lunarYear;
    if (lunarYear < kFirstTableYear)
        return false;

    const uint32_t entry = kLunarYearTable[lunarYear - kFirstTableYear];
    int offset = dayNumber - NewYearDayNumber(lunarYear);
    for (int i = 0; i < cal::MonthCountOf(entry); ++i) {
        const int length = cal::MonthLengthOf(entry, i);
        if (offset < length) {
            lunar.year = lunarYear;
            MonthAtIndex(cal::LeapMonthOf(entry), i, lunar.month, lunar.isLeapMonth);
            lunar.day = offset + 1;
            return true;
        }
        offset -= length;
    }
    return false;  // after the last lunar year of the table
}

bool LunarToSolar(int lunarYear, int lunarMonth, int lunarDay, bool isLeapMonth, CalendarDate& solar)
{
    solar = CalendarDate();
    if (lunarYear < kFirstTableYear || lunarYear > kLastTableYear || lunarDay < 1)
        return false;
    const uint32_t entry = kLunarYearTable[lunarYear - kFirstTableYear];
    int dayNumber = NewYearDayNumber(lunarYear);
    for (int i = 0; i < cal::MonthCountOf(entry); ++i) {
        int month;
        bool isLeap;
        MonthAtIndex(cal::LeapMonthOf(entry), i, month, isLeap);
        if (month == lunarMonth && isLeap == isLeapMonth) {
            if (lunarDay > cal::MonthLengthOf(entry, i))
                return false;
            cal::CivilFromDayNumber(dayNumber + lunarDay - 1, solar.year, solar.month, solar.day);
            return true;
        }
        dayNumber += cal::MonthLengthOf(entry, i);
    }
    return false;
}
