#pragma once
// What the calendar window's tests share: the window opened at a moment the test chooses (the
// window's clock reads g_testNow, on a computer g_testZoneHours east of universal time), its timers
// stopped so only the test ticks it, and the stand-in platform actions of the form tests.
#include "runtime/forms/testing/forms_test_support.h"

#include "app/calendar/calendar_handlers.h"
#include "app/calendar/calendar_record.h"
#include "app/calendar/calendar_units.h"
#include "app/calendar/calendar_window.h"
#include "app/calendar/clock_tasks.h"
#include "app/calendar/testing/clock_test_dates.h"
#include "runtime/datetime.h"

namespace calendar_test {

inline double g_testNow = 0;
// China's zone unless a test sets another.
inline int g_testZoneHours = 8;
inline double TestNow() { return g_testNow; }
inline double TestUtcNow() { return g_testNow - g_testZoneHours / 24.0; }

class CalendarWindowTest : public forms_test::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        previousClock_ = SetCalendarClock(TestNow);
        previousUtcClock_ = SetCalendarUtcClock(TestUtcNow);
        g_testNow = TestDateTime(2012, 12, 4, 15, 0, 0);
        g_testZoneHours = 8;
    }
    void TearDown() override
    {
        SetCalendarClock(previousClock_);
        SetCalendarUtcClock(previousUtcClock_);
        FormsTest::TearDown();
    }
    // Opens the window at g_testNow with its timers stopped, in the place of the main window when one is
    // given.
    forms::Form& Open(forms::Form* main = nullptr)
    {
        form_ = OpenPerpetualCalendar(main);
        EXPECT_NE(form_, nullptr);
        form_->Get(calendar_units::kClockTimer).SetInterval(0);
        form_->Get(calendar_units::kBoardTimer).SetInterval(0);
        return *form_;
    }
    forms::Unit& U(forms::UnitName name) { return form_->Get(name); }
    // The tasks of the open window, from its record.
    ClockTasks& Tasks() { return CalendarRecordOf(*form_)->tasks; }
    void Click(forms::UnitName name) { SendMessageA(U(name).Window(), BM_CLICK, 0, 0); }
    // One tick of a timer at the given moment.
    void Tick(forms::UnitName timer, void (*handler)(forms::Event&), double now)
    {
        g_testNow = now;
        forms::Event event{*form_, U(timer), forms::EventKind::TimerTick};
        handler(event);
    }
    void ClockTick(double now) { Tick(calendar_units::kClockTimer, OnCalendarClockTimer, now); }
    void BoardTick(double now) { Tick(calendar_units::kBoardTimer, RefreshTodayPanel, now); }

    forms::Form* form_ = nullptr;
    CalendarClock previousClock_ = nullptr;
    CalendarClock previousUtcClock_ = nullptr;
};

}  // namespace calendar_test
