// The program's "now" is the system's local time, whatever the C runtime makes of a TZ variable: under
// Wine a program inherits the Unix one ("Asia/Shanghai"), which the C runtime cannot read and takes as UTC.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <ctime>

#include "runtime/datetime.h"

namespace {

double SystemLocalNow()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    double value = 0;
    MakeDateTime(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, value);
    return value;
}

TEST(LocalClockTest, NowIsTheSystemsLocalTimeWhateverTheRuntimesTimeZoneVariable)
{
    // Zones the C runtime reads three hours and ten and a half hours away from UTC, and a Unix name it
    // reads as UTC; none of them is the system's zone here (Wine takes the host's, not this variable).
    for (const char* zone : {"TZ=XXX3", "TZ=YYY-10:30", "TZ=America/Sao_Paulo"}) {
        _putenv(zone);
        _tzset();
        const double system = SystemLocalNow();
        const double now = DateTimeNow();
        EXPECT_LE(SecondsBetween(system, now), 60) << zone;
        EXPECT_GE(SecondsBetween(system, now), -60) << zone;
    }
    _putenv("TZ=");
    _tzset();
}

}  // namespace
