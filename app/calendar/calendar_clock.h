#pragma once
// Where the perpetual calendar and its clock tools read the current date-time from: the computer's
// own time (runtime/datetime.h), and universal time (UTC) for the world clocks, which tell their
// cities' standard time whatever zone the computer is set to. Tests put clocks of their own in force.
using CalendarClock = double (*)();
// Each returns the previous clock; null restores the system's.
CalendarClock SetCalendarClock(CalendarClock clock);
CalendarClock SetCalendarUtcClock(CalendarClock clock);
double CalendarNow();
double CalendarUtcNow();
