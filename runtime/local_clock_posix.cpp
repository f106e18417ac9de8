#include "runtime/local_clock.h"

#include <ctime>

DateTimeParts LocalClockNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DateTimeParts parts;
    parts.year = local.tm_year + 1900;
    parts.month = local.tm_mon + 1;
    parts.day = local.tm_mday;
    parts.hour = local.tm_hour;
    parts.minute = local.tm_min;
    // A leap second reads as the last second of its minute.
    parts.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return parts;
}
