#pragma once
// The computer's clock as its owner set it: the local date and time of the system's own time zone.
// On Windows that is the system's zone, not the C runtime's, which reads a TZ variable of its own form
// ("CST-8") and takes any other (a Unix "Asia/Shanghai", which a program started under Wine inherits) as
// UTC.
#include "runtime/date_time_parts.h"

DateTimeParts LocalClockNow();
