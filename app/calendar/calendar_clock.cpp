/*
 * Keeps two replaceable clocks, each a function pointer that stays null until set; CalendarNow and
 * CalendarUtcNow call the set one or fall back to the system's local or UTC time. Setting either
 * returns the clock it replaced, so a caller can put it back.
 */
#include "app/calendar/calendar_clock.h"

#include <windows.h>

#include "runtime/datetime.h"

namespace {

CalendarClock g_calendarClock = nullptr;
CalendarClock g_calendarUtcClock = nullptr;

// Reads the system clock in UTC; wMilliseconds is not passed on, so the value is to the whole
// second.
double SystemUtcNow()
{
    SYSTEMTIME utc = {};
    GetSystemTime(&utc);
    double value = 0;
    MakeDateTime(utc.wYear, utc.wMonth, utc.wDay, utc.wHour, utc.wMinute, utc.wSecond, value);
    return value;
}

}  // namespace

CalendarClock SetCalendarClock(CalendarClock clock)
{
    const CalendarClock previous = g_calendarClock;
    g_calendarClock = clock;
    return previous;
}

CalendarClock SetCalendarUtcClock(CalendarClock clock)
{
    const CalendarClock previous = g_calendarUtcClock;
    g_calendarUtcClock = clock;
    return previous;
}

double CalendarNow()
{
    return g_calendarClock ? g_calendarClock() : DateTimeNow();
}

double CalendarUtcNow()
{
    return g_calendarUtcClock ? g_calendarUtcClock() : SystemUtcNow();
}
