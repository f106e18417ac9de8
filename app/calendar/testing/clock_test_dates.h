/*
 * Builds date-times for tests from the runtime's MakeDateTime and AddToDateTime, checking each
 * conversion with EXPECT_TRUE, and lists runs of consecutive second counts.
 */
#pragma once
// Date-times for the calendar's tests, native and under Wine (no windows.h).
#include <gtest/gtest.h>

#include <vector>

#include "runtime/datetime.h"

inline double TestDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    double value = 0;
    // A refused date fails the test without stopping it, and the value is still returned.
    EXPECT_TRUE(MakeDateTime(year, month, day, hour, minute, second, value));
    return value;
}

inline double PlusSeconds(double dateTime, long long seconds)
{
    double value = 0;
    EXPECT_TRUE(AddToDateTime(dateTime, DateTimeUnit::Second, seconds, value));
    return value;
}

// from, from + 1, ... to.
inline std::vector<long long> SecondsFromTo(long long from, long long to)
{
    // Empty when from is greater than to.
    std::vector<long long> seconds;
    for (long long s = from; s <= to; ++s)
        seconds.push_back(s);
    return seconds;
}
