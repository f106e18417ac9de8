// The clock tools of the perpetual calendar window: the analog clock, the calendar board's clock, the
// world clocks, setting the system time and the timed tasks. The tasks' rules live in clock_tasks.h;
// here the boxes are read and the decisions carried out through the runtime's platform actions.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/calendar/calendar_clock.h"
#include "app/calendar/calendar_handlers.h"
#include "app/calendar/calendar_record.h"
#include "app/calendar/calendar_texts.h"
#include "app/calendar/calendar_units.h"
#include "app/calendar/clock_tasks.h"
#include "runtime/datetime.h"
#include "runtime/forms/form.h"
#include "runtime/forms/platform_actions.h"
#include "runtime/text.h"
#include "skin/forms/form_window_proc.h"
#include "skin/forms/message_box.h"

using namespace calendar_units;

namespace {

constexpr unsigned long kHandColour = 0x000000;
constexpr unsigned long kOrange = 0x0080FF;
constexpr unsigned long kDialColour = 0xC8C8C8;

// What the window says when the system refused a change of the computer itself: an ordinary account
// may neither set the clock nor power the computer off.
constexpr char kClockRefusedText[] = "电脑的时间没有改：系统不让本程序修改时间。\n（以管理员身份运行本程序才能改。）";
constexpr char kFreezeRefusedText[] =
    "“时间定身法”停下了：系统不让本程序修改时间。\n（以管理员身份运行本程序才能改。）";
constexpr char kShutdownRefusedText[] = "电脑没有关机：系统不让本程序关机。\n（以管理员身份运行本程序才能关机。）";

// The world clocks tell each city's standard time, as their captions say, from universal time: the
// computer's own clock may be set to any zone.
struct WorldClock {
    forms::UnitName label;
    int hoursFromUtc;
};
constexpr WorldClock kWorldClocks[] = {{kBeijing, 8}, {kLondon, 0}, {kSeattle, -8}, {kNewYork, -5}};

double Plus(double dateTime, DateTimeUnit unit, long long amount)
{
    double value = dateTime;
    AddToDateTime(dateTime, unit, amount, value);
    return value;
}

bool ReadDateTime(const forms::Unit& box, double& value)
{
    return TextToDateTime(box.Text(), value);
}

// Seconds from now to the date-time in a box; 0 when it holds none or lies in the past.
int SecondsUntil(double now, const forms::Unit& box)
{
    double moment = 0;
    if (!ReadDateTime(box, moment))
        return 0;
    return static_cast<int>(std::clamp(SecondsBetween(now, moment), 0LL, 0x7FFFFFFFLL));
}

// Runs of three or more blanks in a sentence: where its boxes sit.
struct Gap {
    size_t start = 0, length = 0;
};

std::vector<Gap> GapsOf(const std::string& text)
{
    std::vector<Gap> gaps;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != ' ') {
            i += GbkCharLengthAt(text, i);
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] == ' ')
            ++end;
        if (end - i >= 3)
            gaps.push_back({i, end - i});
        i = end;
    }
    return gaps;
}

// Widens each gap of the sentence label to hold its box, measured in the label's own font (the blank
// of one font is half as wide as another's), then moves each box into the middle of its gap.
void PlaceInSentence(forms::Unit& sentence, const std::vector<forms::Unit*>& boxes)
{
    HWND label = sentence.Window();
    if (!label)
        return;
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0)));
    auto widthOf = [&](const std::string& text, size_t length) {
        SIZE size = {};
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(length), &size);
        return static_cast<int>(size.cx);
    };
    const std::string text = sentence.Text();
    const int blank = std::max(widthOf(" ", 1), 1);
    std::vector<Gap> gaps = GapsOf(text);
    std::string fitted;
    size_t from = 0;
    for (size_t i = 0; i < boxes.size() && i < gaps.size(); ++i) {
        fitted += text.substr(from, gaps[i].start - from);
        const size_t needed = static_cast<size_t>((boxes[i]->Width() + 4 + blank - 1) / blank);
        fitted += std::string(std::max(gaps[i].length, needed), ' ');
        from = gaps[i].start + gaps[i].length;
    }
    fitted += text.substr(from);
    if (fitted != text)
        sentence.SetText(fitted);
    // The sentence label grows to hold its text with the widened gaps.
    const int textWidth = widthOf(fitted, fitted.size()) + 4;
    if (textWidth > sentence.Width())
        sentence.Move(sentence.Left(), sentence.Top(), textWidth, sentence.Height());
    gaps = GapsOf(fitted);
    for (size_t i = 0; i < boxes.size() && i < gaps.size(); ++i) {
        const int left = widthOf(fitted, gaps[i].start);
        const int right = widthOf(fitted, gaps[i].start + gaps[i].length);
        forms::Unit& box = *boxes[i];
        box.Move(sentence.Left() + (left + right - box.Width()) / 2, box.Top(), box.Width(), box.Height());
    }
    // The boxes lie over their sentence: the sentence goes below every unit of the page and is cut out
    // of where they lie, so its background never covers a box's text. The boxes keep their order
    // among the page's units, which is the order Tab takes them in: the page's, row by row.
    SetWindowLongPtrA(label, GWL_STYLE, GetWindowLongPtrA(label, GWL_STYLE) | WS_CLIPSIBLINGS);
    SetWindowPos(label, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
}

// A time box as wide as the longest date-time it may hold, in its own font.
void FitBoxToDateTime(forms::Unit& box)
{
    HWND window = box.Window();
    if (!window)
        return;
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0)));
    const std::string longest = "2026年12月31日23时59分59秒";
    SIZE size = {};
    GetTextExtentPoint32A(dc, longest.c_str(), static_cast<int>(longest.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    // The frame and the edit's margins, and an eighth more: the skinned box draws its text a little
    // wider than the font measures it.
    const int width = static_cast<int>(size.cx) * 9 / 8 + 12;
    if (width > box.Width())
        box.Move(box.Left(), box.Top(), width, box.Height());
}

void DrawDial(forms::Unit& panel, int width, int height)
{
    const int cx = width / 2;
    const int cy = height / 2;
    const int radius = std::min(cx, cy) - 4;
    panel.SetPen(kDialColour, 1);
    for (int mark = 0; mark < 12; ++mark) {
        const double angle = mark * 3.14159265358979 / 6;
        const int inner = radius - (mark % 3 == 0 ? 8 : 4);
        panel.DrawLine(cx + static_cast<int>(inner * std::cos(angle)), cy + static_cast<int>(inner * std::sin(angle)),
                       cx + static_cast<int>(radius * std::cos(angle)), cy + static_cast<int>(radius * std::sin(angle)));
    }
}

// The computer's own offset from universal time, in whole minutes.
int ComputerZoneMinutes()
{
    const long long seconds = SecondsBetween(CalendarUtcNow(), CalendarNow());
    return static_cast<int>((seconds + (seconds < 0 ? -30 : 30)) / 60);
}

// The zone the 时间 page shows its time in and reads a typed time in: the one its zone box names, the
// computer's own when the box names none.
int ShownZoneMinutes(forms::Form& form)
{
    forms::Unit& zones = form.Get(kZoneCombo);
    int minutes = 0;
    return ZoneItemMinutes(zones.ItemText(zones.CurrentIndex()), minutes) ? minutes : ComputerZoneMinutes();
}

// The zone box names the computer's zone: the listed zone of the same offset, or an item of its own.
void ChooseComputerZone(forms::Form& form)
{
    forms::Unit& zones = form.Get(kZoneCombo);
    const int computer = ComputerZoneMinutes();
    for (int i = 0; i < zones.ItemCount(); ++i) {
        int minutes = 0;
        if (ZoneItemMinutes(zones.ItemText(i), minutes) && minutes == computer) {
            zones.SetCurrentIndex(i);
            return;
        }
    }
    zones.SetCurrentIndex(zones.AddItem(OwnZoneItem(computer)));
}

// Steps 1 to 4 of a tick: the time boxes, the analog clock, the board's clock and the world clocks.
// The 时间 page tells the time of the zone its box names, the board the computer's own.
void ShowClockTime(forms::Form& form, double now)
{
    const DateTimeParts parts = SplitDateTime(now);
    CalendarWindowRecord* record = CalendarRecordOf(form);
    if (record && record->clockFollowsNow) {
        const double shown = Plus(now, DateTimeUnit::Minute, ShownZoneMinutes(form) - ComputerZoneMinutes());
        const DateTimeParts zoned = SplitDateTime(shown);
        record->clockHour = zoned.hour;
        record->clockMinute = zoned.minute;
        record->clockSecond = zoned.second;
        form.Get(kSetHour).SetText(IntToText(record->clockHour));
        form.Get(kSetMinute).SetText(IntToText(record->clockMinute));
        form.Get(kSetSecond).SetText(IntToText(record->clockSecond));
        forms::Unit& date = form.Get(kSetDate);
        const DateTimeParts day = SplitDateTime(date.Date());
        if (day.year != zoned.year || day.month != zoned.month || day.day != zoned.day)
            date.SetDate(shown);
    }
    DrawAnalogClock(form);
    form.Get(kBoardTime).SetText(ClockText(parts.hour, parts.minute, parts.second));
    const double utc = CalendarUtcNow();
    for (const WorldClock& clock : kWorldClocks)
        form.Get(clock.label).SetText(DateTimeWithWeekday(Plus(utc, DateTimeUnit::Hour, clock.hoursFromUtc)));
}

ClockTaskInputs ReadTaskBoxes(forms::Form& form)
{
    ClockTaskInputs in;
    in.hasRestStart = ReadDateTime(form.Get(kRestStart), in.restStart);
    in.restIntervalMinutes = TextToInt(form.Get(kRestInterval).Text());
    in.hasMemoTime = ReadDateTime(form.Get(kMemoTime), in.memoTime);
    in.hasShutdownTime = ReadDateTime(form.Get(kShutdownTime), in.shutdownTime);
    in.hasFreezeTime = ReadDateTime(form.Get(kFreezeTime), in.freezeTime);
    in.memoMaximum = form.Get(kMemoProgress).Maximum();
    in.shutdownMaximum = form.Get(kShutdownProgress).Maximum();
    return in;
}

void ClockFollowsNowAgain(forms::Form& form)
{
    form.Get(kModifyButton).SetEnabled(true);
    for (forms::UnitName name : {kCancelChangeButton, kConfirmButton, kSetDate})
        form.Get(name).SetEnabled(false);
    if (CalendarWindowRecord* record = CalendarRecordOf(form))
        record->clockFollowsNow = true;
}

}  // namespace

void SetUpClockTools(forms::Form& form)
{
    const double now = CalendarNow();
    form.Get(kRestStart).SetText(DateTimeToText(now));
    form.Get(kFreezeTime).SetText(DateTimeToText(now));
    form.Get(kMemoTime).SetText(DateTimeToText(Plus(now, DateTimeUnit::Minute, 60)));
    form.Get(kShutdownTime).SetText(DateTimeToText(Plus(now, DateTimeUnit::Minute, 10)));
    ChooseComputerZone(form);
    for (forms::UnitName name : {kRestStart, kMemoTime, kShutdownTime, kFreezeTime})
        FitBoxToDateTime(form.Get(name));
    PlaceInSentence(form.Get(kRestSentence), {&form.Get(kRestStart), &form.Get(kRestInterval)});
    PlaceInSentence(form.Get(kMemoSentence), {&form.Get(kMemoTime)});
    PlaceInSentence(form.Get(kShutdownSentence), {&form.Get(kShutdownTime)});
    PlaceInSentence(form.Get(kFreezeSentence), {&form.Get(kFreezeTime)});
    // The window's record is new: no task runs until this opening starts one, the ticks count from now
    // and the clock follows the current time.
    if (CalendarWindowRecord* record = CalendarRecordOf(form)) {
        CancelClockTasks(record->tasks);
        ResumeClockTasks(record->tasks, now);
        record->clockFollowsNow = true;
    }
    ShowClockTime(form, now);
}

void EndClockTools(forms::Form& form)
{
    if (CalendarWindowRecord* record = CalendarRecordOf(form))
        CancelClockTasks(record->tasks);
}

void DrawAnalogClock(forms::Form& form)
{
    forms::Unit& panel = form.Get(kClockPanel);
    const int width = panel.Width();
    const int height = panel.Height();
    const CalendarWindowRecord* record = CalendarRecordOf(form);
    const AnalogClockFace face = record ? ComputeAnalogClock(width, height, record->clockHour, record->clockMinute,
                                                             record->clockSecond)
                                        : ComputeAnalogClock(width, height, 0, 0, 0);
    panel.Clear();
    DrawDial(panel, width, height);
    auto line = [&](const ClockLine& l) { panel.DrawLine(l.x1, l.y1, l.x2, l.y2); };
    panel.SetPen(kHandColour, 3);
    line(face.hour);
    panel.SetPen(kHandColour, 2);
    line(face.minute);
    panel.SetPen(kOrange, 1);
    line(face.second);
    line(face.tail);
    panel.SetPen(0xC0C0C0, 1);
    panel.SetFillColour(0x606060);
    panel.DrawEllipse(face.hubLeft, face.hubTop, face.hubRight, face.hubBottom);
}

void OnCalendarClockTimer(forms::Event& e)
{
    forms::Form& form = e.form;
    CalendarWindowRecord* record = CalendarRecordOf(form);
    if (!record)
        return;
    const double now = CalendarNow();
    ShowClockTime(form, now);
    const ClockTaskActions act = RunClockTasks(record->tasks, now, ReadTaskBoxes(form));
    if (act.updateRestProgress)
        form.Get(kRestProgress).SetPosition(act.restProgress);
    if (act.updateMemoProgress)
        form.Get(kMemoProgress).SetPosition(act.memoProgress);
    if (act.updateShutdownProgress)
        form.Get(kShutdownProgress).SetPosition(act.shutdownProgress);
    // The boxes are modal: the timer keeps ticking inside them, and the tasks' state is already moved
    // on, so those ticks cannot fire the same moment again.
    if (act.showRestReminder) {
        forms::ShowPlainMessageBox(form.Window(),
                                   "你已经在电脑前面连续工作" + form.Get(kRestInterval).Text() +
                                       "分钟了，为了保护眼睛\r\n和你的身体，请注意休息！",
                                   "休息一会吧！", MB_ICONINFORMATION);
        form.Get(kRestProgress).SetPosition(0);
    }
    if (act.showMemo) {
        forms::ShowPlainMessageBox(form.Window(), form.Get(kMemoText).Text(), "别忘了！", MB_ICONINFORMATION);
        form.Get(kMemoProgress).SetPosition(0);
    }
    // The shutdown ends every program, this one too: what the program holds and has not saved (names
    // collected and not exported) is asked about first, as the close asks, and the answer 取消 keeps the
    // computer on. A shutdown kept off or refused by the system ends the task, its box unticked: the page
    // shows only what goes on. The flag is cleared before a box shows, as the timer keeps ticking inside.
    if (act.shutDown) {
        record->tasks.timedShutdownOn = false;
        const bool asked = AskFormsBeforeSessionEnds();
        const bool refused = asked && !forms::ShutDownWindows();
        if (!asked || refused) {
            if (form.IsAlive()) {
                form.Get(kShutdownCheck).SetChecked(false);
                form.Get(kShutdownProgress).SetPosition(0);
            }
            if (refused)
                ShowMessageBox(form.Window(), kShutdownRefusedText, MB_OK | MB_ICONWARNING);
        }
    }
    // The record goes with the window, which a shutdown refused may have closed meanwhile.
    record = CalendarRecordOf(form);
    if (act.setClock && !forms::SetSystemClock(act.clockTime) && record && record->tasks.timeFreezeOn) {
        record->tasks.timeFreezeOn = false;
        form.Get(kFreezeCheck).SetChecked(false);
        ShowMessageBox(form.Window(), kFreezeRefusedText, MB_OK | MB_ICONWARNING);
    }
}

void OnModifyTimeClicked(forms::Event& e)
{
    forms::Form& form = e.form;
    if (CalendarWindowRecord* record = CalendarRecordOf(form))
        record->clockFollowsNow = false;
    form.Get(kCancelChangeButton).SetEnabled(true);
    form.Get(kConfirmButton).SetEnabled(true);
    form.Get(kModifyButton).SetEnabled(false);
    form.Get(kSetDate).SetEnabled(true);
    for (forms::UnitName name : {kSetHour, kSetMinute, kSetSecond})
        form.Get(name).SetReadOnly(false);
}

void OnCancelTimeChangeClicked(forms::Event& e)
{
    ClockFollowsNowAgain(e.form);
}

void OnSetSystemTimeClicked(forms::Event& e)
{
    forms::Form& form = e.form;
    // A box that holds no time of day sets nothing: the window says what the box needs, and the time
    // stays open for editing.
    TypedTime typed;
    const std::string word =
        ReadTypedTime(form.Get(kSetHour).Text(), form.Get(kSetMinute).Text(), form.Get(kSetSecond).Text(), typed);
    if (!word.empty()) {
        ShowMessageBox(form.Window(), word, MB_OK);
        return;
    }
    // The date and time are the zone box's; the computer's clock takes them in its own zone.
    const DateTimeParts day = SplitDateTime(form.Get(kSetDate).Date());
    double chosen = 0;
    const bool set = MakeDateTime(day.year, day.month, day.day, typed.hour, typed.minute, typed.second, chosen) &&
                     forms::SetSystemClock(
                         Plus(chosen, DateTimeUnit::Minute, ComputerZoneMinutes() - ShownZoneMinutes(form)));
    ClockFollowsNowAgain(form);
    ShowClockTime(form, CalendarNow());
    if (!set)
        ShowMessageBox(form.Window(), kClockRefusedText, MB_OK | MB_ICONWARNING);
}

void OnZoneChosen(forms::Event& e)
{
    ShowClockTime(e.form, CalendarNow());
}

void TrackTypedClockTime(forms::Event& e)
{
    CalendarWindowRecord* record = CalendarRecordOf(e.form);
    if (!record)
        return;
    const int value = static_cast<int>(TextToInt(TextToHalfWidth(e.sender.Text())));
    const std::string& name = e.sender.Name();
    if (name == kSetHour.Text())
        record->clockHour = value;
    else if (name == kSetMinute.Text())
        record->clockMinute = value;
    else if (name == kSetSecond.Text())
        record->clockSecond = value;
}

void OnStartRemindersClicked(forms::Event& e)
{
    forms::Form& form = e.form;
    CalendarWindowRecord* record = CalendarRecordOf(form);
    if (!record)
        return;
    const double now = CalendarNow();
    StartClockTasks(record->tasks, form.Get(kRestCheck).Checked(), form.Get(kMemoCheck).Checked(),
                    form.Get(kShutdownCheck).Checked(), form.Get(kFreezeCheck).Checked(), now);
    const long long interval = std::clamp(TextToInt(form.Get(kRestInterval).Text()), 0LL, 0x7FFFFFFFLL / 60);
    form.Get(kRestProgress).SetRange(0, static_cast<int>(interval * 60));
    form.Get(kMemoProgress).SetRange(0, SecondsUntil(now, form.Get(kMemoTime)));
    form.Get(kShutdownProgress).SetRange(0, SecondsUntil(now, form.Get(kShutdownTime)));
}

void OnCancelTasksClicked(forms::Event& e)
{
    forms::Form& form = e.form;
    for (forms::UnitName name : {kRestCheck, kMemoCheck, kShutdownCheck, kFreezeCheck})
        form.Get(name).SetChecked(false);
    if (CalendarWindowRecord* record = CalendarRecordOf(form))
        CancelClockTasks(record->tasks);
    for (forms::UnitName name : {kRestProgress, kMemoProgress, kShutdownProgress})
        form.Get(name).SetPosition(0);
}
