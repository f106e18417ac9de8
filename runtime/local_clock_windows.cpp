/*
 * Reads the local wall-clock time from Windows and copies its date and time, to the whole second,
 * into DateTimeParts.
 */
#include "runtime/local_clock.h"

#include <windows.h>

DateTimeParts LocalClockNow()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    DateTimeParts parts;
    parts.year = now.wYear;
    parts.month = now.wMonth;
    parts.day = now.wDay;
    parts.hour = now.wHour;
    parts.minute = now.wMinute;
    parts.second = now.wSecond;
    return parts;
}
