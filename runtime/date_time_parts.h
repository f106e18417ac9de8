#pragma once
// A date-time's calendar parts, as the date-times of runtime/datetime.h and the computer's clock
// (runtime/local_clock.h) both give them.

struct DateTimeParts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
