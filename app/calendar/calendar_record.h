#pragma once
// The perpetual calendar window's own record, hung on the window as the subject it is opened with
// (OpenPerpetualCalendar): the main window it stands in for, its timed tasks and the time its clock
// shows.
#include <memory>

#include "app/calendar/clock_tasks.h"

namespace forms {
class Form;
}  // namespace forms

struct CalendarWindowRecord {
    std::weak_ptr<forms::Form> standsFor;
    ClockTasks tasks;
    // While true the time boxes and the analog clock follow the current time; the time the clock shows.
    bool clockFollowsNow = true;
    int clockHour = 0;
    int clockMinute = 0;
    int clockSecond = 0;
};

// The record of a window OpenPerpetualCalendar opened; null for any other window.
CalendarWindowRecord* CalendarRecordOf(forms::Form& window);
