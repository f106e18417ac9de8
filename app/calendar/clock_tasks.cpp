/*
 * Decides, at each tick, what the calendar window's four timed tasks should do, and works out
 * where the analog clock's hands end. RunClockTasks keeps the previous tick's moment in the tasks'
 * record and tests each task's moment against the span from it to now. StartClockTasks or
 * ResumeClockTasks must set that moment first. Of the four tasks, only the memo clears its own
 * flag when it fires.
 */
#include "app/calendar/clock_tasks.h"

#include <algorithm>
#include <cmath>

#include "runtime/datetime.h"

namespace {

// Reminder moments of the rest reminder at or before t seconds after its start: one every period
// seconds, the first a period after the start; with no period, the start itself is the one moment.
long long MomentsUpTo(long long t, long long period)
{
    if (t < 0)
        return 0;
    // With no period, every t from 0 on counts the single moment at the start. For example, period
    // 60 and t 135 give 2.
    return period > 0 ? t / period : 1;
}

// True when the moment lies in (previous, now].
bool Crossed(double moment, double previous, double now)
{
    return SecondsBetween(previous, moment) > 0 && SecondsBetween(moment, now) >= 0;
}

int ProgressOf(int maximum, double now, double moment)
{
    // Seconds still to wait, never negative. With maximum 3600 and 3599 left the bar reads 1, and
    // a moment already passed reads the full maximum.
    const long long left = std::max(0LL, SecondsBetween(now, moment));
    return static_cast<int>(std::clamp(static_cast<long long>(maximum) - left, 0LL, static_cast<long long>(maximum)));
}

}  // namespace

double ClampDateValue(double dateValue)
{
    return std::clamp(dateValue, -657434.0, 2958465.0);
}

void StartClockTasks(ClockTasks& tasks, bool rest, bool memo, bool shutdown, bool freeze, double now)
{
    tasks.restReminderOn = rest;
    tasks.memoReminderOn = memo;
    tasks.timedShutdownOn = shutdown;
    tasks.timeFreezeOn = freeze;
    ResumeClockTasks(tasks, now);
}

void CancelClockTasks(ClockTasks& tasks)
{
    tasks.restReminderOn = false;
    tasks.memoReminderOn = false;
    tasks.timedShutdownOn = false;
    tasks.timeFreezeOn = false;
}

void ResumeClockTasks(ClockTasks& tasks, double now)
{
    tasks.ticks.previous = now;
    tasks.ticks.known = true;
}

ClockTaskActions RunClockTasks(ClockTasks& tasks, double now, const ClockTaskInputs& in)
{
    ClockTaskTicks& ticks = tasks.ticks;
    // A tick with no known previous tick spans nothing, so it fires no task.
    const double previous = ticks.known ? ticks.previous : now;
    ticks.previous = now;
    ticks.known = true;
    ClockTaskActions act;

    if (tasks.restReminderOn && in.hasRestStart) {
        const long long period = std::max(0LL, in.restIntervalMinutes) * 60;
        const double start = ClampDateValue(in.restStart);
        const long long elapsed = SecondsBetween(start, now);
        const long long moments = MomentsUpTo(elapsed, period);
        act.updateRestProgress = true;
        // Interval 1 minute and 135 s after the start give 135 − 2·60 = 15. A start still to come
        // clamps to 0.
        act.restProgress = static_cast<int>(std::max(0LL, period > 0 ? elapsed - moments * period : 0LL));
        // Reminds once when the count of moments grew, even if a late tick passed several moments.
        if (moments > MomentsUpTo(SecondsBetween(start, previous), period)) {
            ++tasks.restReminderCount;
            act.showRestReminder = true;
        }
    }
    if (tasks.memoReminderOn && in.hasMemoTime) {
        const double moment = ClampDateValue(in.memoTime);
        act.updateMemoProgress = true;
        act.memoProgress = ProgressOf(in.memoMaximum, now, moment);
        if (Crossed(moment, previous, now)) {
            tasks.memoReminderOn = false;
            act.showMemo = true;
        }
    }
    if (tasks.timedShutdownOn && in.hasShutdownTime) {
        const double moment = ClampDateValue(in.shutdownTime);
        act.updateShutdownProgress = true;
        act.shutdownProgress = ProgressOf(in.shutdownMaximum, now, moment);
        // Unlike the memo, the shutdown flag is not cleared here.
        act.shutDown = Crossed(moment, previous, now);
    }
    if (tasks.timeFreezeOn && in.hasFreezeTime) {
        act.setClock = true;
        act.clockTime = ClampDateValue(in.freezeTime);
    }
    return act;
}

AnalogClockFace ComputeAnalogClock(int width, int height, int hour, int minute, int second)
{
    const int cx = width / 2;
    const int cy = height / 2;
    // A hand of length value r at angle a (radians, 0 pointing right, growing clockwise).
    auto hand = [&](double angle, int r) {
        ClockLine line;
        line.x1 = cx;
        line.y1 = cy;
        // The hand reaches cx − r across and cy − r down. An r past the half-size, like the tail's
        // 93 on a 160 panel, points the line backwards by 13 pixels.
        line.x2 = static_cast<int>(std::lround(cx + std::cos(angle) * (cx - r)));
        line.y2 = static_cast<int>(std::lround(cy + std::sin(angle) * (cy - r)));
        return line;
    };
    const int h = hour > 12 ? hour - 12 : hour;
    // Each hour is ten steps, plus one step per six minutes. The −30 turns 12 o'clock to point up,
    // so 15:00 gives 0 and points right.
    const int f = h * 10 + minute / 6 - 30;  // steps of 3 degrees
    const double hourAngle = f * 9.4247779605 / 180;
    // Six degrees a minute or second, shifted by 15 so that 0 points up.
    const double minuteAngle = (minute - 15) * 18.849555921 / 180;
    const double secondAngle = (second - 15) * 18.849555921 / 180;
    AnalogClockFace face;
    face.hour = hand(hourAngle, 51);
    face.minute = hand(minuteAngle, 39);
    face.second = hand(secondAngle, 33);
    face.tail = hand(secondAngle, 93);
    face.hubLeft = cx - 3;
    face.hubTop = cy - 3;
    face.hubRight = cx + 3;
    face.hubBottom = cy + 3;
    return face;
}
