/*
 * Converts between a stored date-time and calendar parts, text and offsets. The stored value is a
 * double that counts days from 1899-12-30, with the time of day as its fraction. Every conversion
 * runs through linear seconds from that day. On days before it the fraction is subtracted, so
 * -1.25 is 06:00 of the day before, and floor division splits such values. Only years 100 to 9999
 * are valid. Invalid input gives false, zero parts, 0 or empty text, depending on the call. Text
 * reads as year-month-day with - or / or 年月日, with an optional clock or Chinese time.
 */
#include "datetime.h"

#include <cmath>
#include <vector>

#include "runtime/local_clock.h"
#include "runtime/text.h"

namespace {

const long long kSecondsPerDay = 86400;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long DaysFromCivil(long long y, int m, int d)
{
    // Shifts the year to start in March so that leap days fall at its end; for example,
    // DaysFromCivil(1970, 1, 1) is 0.
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day)
{
    // The inverse of DaysFromCivil, also counting in March-based years.
    z += 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// The stored zero, 25569 days before 1970-01-01.
const long long kEpochDay = DaysFromCivil(1899, 12, 30);

// Seconds on a straight line (no jump at day 0) <-> the stored value.
long long ToLinearSeconds(double value)
{
    // Example: -1.25 gives -86400 + 21600 = -64800 seconds, which is 06:00 on the day before day
    // 0.
    double day = std::trunc(value);
    double fraction = std::fabs(value - day);
    return static_cast<long long>(day) * kSecondsPerDay + std::llround(fraction * kSecondsPerDay);
}

double FromLinearSeconds(long long seconds)
{
    // Floor division: -1 second gives day -1 and rest 86399, stored as about -1.99999.
    long long day = seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    long long rest = seconds - day * kSecondsPerDay;  // 0 .. 86399
    double fraction = static_cast<double>(rest) / kSecondsPerDay;
    return day >= 0 ? day + fraction : day - fraction;
}

// The linear seconds of 0100-01-01 00:00:00 and 9999-12-31 23:59:59, the valid range.
const long long kFirstSecond = (DaysFromCivil(100, 1, 1) - kEpochDay) * kSecondsPerDay;
const long long kLastSecond = (DaysFromCivil(9999, 12, 31) - kEpochDay) * kSecondsPerDay + kSecondsPerDay - 1;

// The linear seconds of a stored value (rounded to the second); false for a value that is not finite
// or lies outside the valid years.
bool ValidSeconds(double value, long long& seconds)
{
    // The day bounds first, so the conversions below never see a value out of their range.
    if (!std::isfinite(value) || value <= static_cast<double>(kFirstSecond / kSecondsPerDay - 1) ||
        value >= static_cast<double>(kLastSecond / kSecondsPerDay + 1))
        return false;
    // Rounding can carry a value just under the next day past the last second, so the range is
    // checked again in seconds.
    seconds = ToLinearSeconds(value);
    return seconds >= kFirstSecond && seconds <= kLastSecond;
}

bool YearInRange(int year) { return year >= 100 && year <= 9999; }

}  // namespace

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool MakeDateTime(int year, int month, int day, int hour, int minute, int second, double& out)
{
    // Every field is checked, so 2023-02-29 or 24:00 is refused and out is left as it was.
    if (!YearInRange(year) || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    long long days = DaysFromCivil(year, month, day) - kEpochDay;
    // Example: 1900-01-01 06:00 is day 2 plus 21600 seconds, stored as 2.25.
    out = FromLinearSeconds(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
    return true;
}

DateTimeParts SplitDateTime(double dateTime)
{
    DateTimeParts parts;
    long long seconds;
    // Invalid values give all-zero parts, and DateTimeToText tells them apart by year 0.
    if (!ValidSeconds(dateTime, seconds))
        return parts;
    long long day = seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    long long rest = seconds - day * kSecondsPerDay;
    CivilFromDays(day + kEpochDay, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(rest / 3600);
    parts.minute = static_cast<int>(rest / 60 % 60);
    parts.second = static_cast<int>(rest % 60);
    return parts;
}

int DateTimeWeekday(double dateTime)
{
    long long seconds;
    if (!ValidSeconds(dateTime, seconds))
        return 0;
    long long day = seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    // 1899-12-30 was a Saturday (7).
    long long w = ((day + 6) % 7 + 7) % 7;  // 0 = Sunday
    return static_cast<int>(w) + 1;
}

double DateTimeNow()
{
    const DateTimeParts now = LocalClockNow();
    double value = 0;
    // If the clock's parts are refused, the result stays 0.
    MakeDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second, value);
    return value;
}

bool AddToDateTime(double dateTime, DateTimeUnit unit, long long amount, double& out)
{
    long long seconds;
    if (!ValidSeconds(dateTime, seconds))
        return false;
    // These are the parts of the same valid value, so the month path keeps its time of day.
    DateTimeParts p = SplitDateTime(dateTime);
    // No amount beyond the width of the valid range can land inside it: refuse it before multiplying.
    const long long rangeSeconds = kLastSecond - kFirstSecond;
    if (unit == DateTimeUnit::Year || unit == DateTimeUnit::Month) {
        const long long monthsPerUnit = unit == DateTimeUnit::Year ? 12 : 1;
        // At most 10000 years or 120000 months, so the month count cannot overflow.
        if (amount > 10000 * 12 / monthsPerUnit || amount < -10000 * 12 / monthsPerUnit)
            return false;
        long long months = static_cast<long long>(p.year) * 12 + (p.month - 1) + amount * monthsPerUnit;
        long long year = months / 12;  // a negative count gives year 0 or less, refused below
        int month = static_cast<int>(months - year * 12) + 1;
        if (!YearInRange(static_cast<int>(year)))
            return false;
        // Clamps to the month's length: 31 January plus one month gives 28 or 29 February.
        int day = p.day > DaysInMonth(static_cast<int>(year), month) ? DaysInMonth(static_cast<int>(year), month) : p.day;
        return MakeDateTime(static_cast<int>(year), month, day, p.hour, p.minute, p.second, out);
    }
    long long step = unit == DateTimeUnit::Week ? 7 * kSecondsPerDay
                   : unit == DateTimeUnit::Day  ? kSecondsPerDay
                   : unit == DateTimeUnit::Hour ? 3600
                   : unit == DateTimeUnit::Minute ? 60 : 1;
    // Bounds amount so that amount * step never exceeds the range width and cannot overflow.
    if (amount > rangeSeconds / step || amount < -rangeSeconds / step)
        return false;
    // Days and weeks are added as exact seconds, which keeps the time of day.
    seconds += amount * step;
    if (seconds < kFirstSecond || seconds > kLastSecond)
        return false;
    out = FromLinearSeconds(seconds);
    return true;
}

long long SecondsBetween(double from, double to)
{
    long long fromSeconds, toSeconds;
    // An invalid end gives 0, the same as two equal times.
    if (!ValidSeconds(from, fromSeconds) || !ValidSeconds(to, toSeconds))
        return 0;
    return toSeconds - fromSeconds;
}

std::string DateTimeToText(double dateTime)
{
    DateTimeParts p = SplitDateTime(dateTime);
    if (p.year == 0)
        return std::string();
    std::string text = IntToText(p.year) + "年" + IntToText(p.month) + "月" + IntToText(p.day) + "日";
    // Midnight shows the date alone; 12:00 gives 2012年5月12日12时0分0秒.
    if (p.hour || p.minute || p.second)
        text += IntToText(p.hour) + "时" + IntToText(p.minute) + "分" + IntToText(p.second) + "秒";
    return text;
}

namespace {

// A cursor over the text that reads numbers and separators, skipping blanks between them.
class Reader {
public:
    // Blanks are gone before any reading, so digits on either side of a blank join.
    explicit Reader(const std::string& text) : text_(TextRemoveBlanks(text)) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool Number(int& value)
    {
        size_t start = pos_;
        long long v = 0;
        // At most six digits per number, so the value fits an int; 1234567 reads as 123456 and
        // leaves 7.
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9' && pos_ - start < 6)
            v = v * 10 + (text_[pos_++] - '0');
        value = static_cast<int>(v);
        return pos_ > start;
    }
    bool Literal(const char* s)
    {
        std::string lit(s);
        if (text_.compare(pos_, lit.size(), lit) != 0)
            return false;
        pos_ += lit.size();
        return true;
    }
    size_t Save() const { return pos_; }
    void Restore(size_t p) { pos_ = p; }

private:
    std::string text_;
    size_t pos_ = 0;
};

bool ReadChineseTime(Reader& r, int& h, int& mi, int& s)
{
    if (r.AtEnd())
        return true;
    // Hour, minute and second may each end the text, read left to right: 8点 and 8时30分 read, but
    // 30分 alone does not.
    if (!r.Number(h) || !(r.Literal("时") || r.Literal("点")))
        return false;
    if (r.AtEnd())
        return true;
    if (!r.Number(mi) || !r.Literal("分"))
        return false;
    if (r.AtEnd())
        return true;
    return r.Number(s) && r.Literal("秒") && r.AtEnd();
}

bool ReadClockTime(Reader& r, int& h, int& mi, int& s)
{
    if (r.AtEnd())
        return true;
    // An hour needs minutes; seconds are optional and must end the text.
    if (!r.Number(h) || !r.Literal(":") || !r.Number(mi))
        return false;
    if (r.AtEnd())
        return true;
    return r.Literal(":") && r.Number(s) && r.AtEnd();
}

// Splits "date blanks hh:mm[:ss]" at the run of blanks before the hour (the digits before the first
// ":"), since blanks are removed before the parts are read. False when the text has no ":" at all.
bool SplitClockPart(const std::string& text, std::string& datePart, std::string& timePart)
{
    // The starts of the characters and whether each is a blank, walking forward (GBK boundaries).
    std::vector<size_t> starts;
    std::vector<bool> blank;
    size_t colon = std::string::npos;
    for (size_t i = 0; i < text.size(); i += GbkCharLengthAt(text, i)) {
        starts.push_back(i);
        // Either the half-width space or the two-byte full-width blank.
        blank.push_back(text[i] == ' ' || text.compare(i, 2, "\xA1\xA1") == 0);
        if (text[i] == ':' && colon == std::string::npos)
            colon = starts.size() - 1;
    }
    if (colon == std::string::npos)
        return false;
    size_t k = colon;
    // Steps back over blanks before the colon, then over the hour's digits, then over the blanks
    // before the hour.
    while (k > 0 && blank[k - 1])
        --k;
    while (k > 0 && text[starts[k - 1]] >= '0' && text[starts[k - 1]] <= '9')
        --k;
    size_t hour = k;
    while (k > 0 && blank[k - 1])
        --k;
    // Example: in 2012-05-12 12:00 the colon is character 13, the hour starts at 11, and the date
    // part is the first 10 characters.
    if (k == hour || k == 0)
        return false;  // no blank before the hour, or no date before it
    datePart = text.substr(0, starts[k]);
    timePart = text.substr(starts[hour]);
    return true;
}

}  // namespace

bool TextToDateTime(const std::string& text, double& out)
{
    // Blanks are removed before the parts are read, so "2012-05-12 12:00" would read as
    // "2012-05-1212:00": split the clock part off first.
    std::string datePart = text, timePart;
    if (!SplitClockPart(text, datePart, timePart))
        datePart = text, timePart.clear();
    int y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0;
    Reader r(datePart);
    if (!r.Number(y))
        return false;
    bool ok;
    if (r.Literal("年")) {
        ok = r.Number(m) && r.Literal("月") && r.Number(d) && r.Literal("日");
        // A Chinese time is read only when no clock part was split off.
        if (ok && timePart.empty())
            ok = ReadChineseTime(r, h, mi, s);
    } else {
        size_t at = r.Save();
        // Tries - and then /; the same separator must come between month and day, so 2012-05/12
        // fails.
        const char* sep = r.Literal("-") ? "-" : (r.Restore(at), r.Literal("/")) ? "/" : nullptr;
        ok = sep && r.Number(m) && r.Literal(sep) && r.Number(d) && r.AtEnd();
    }
    // With a clock part, the date must be read to its end, so 2012年5月12日3时 12:00 fails here.
    if (!ok || !r.AtEnd())
        return false;
    if (!timePart.empty()) {
        Reader t(timePart);
        if (!ReadClockTime(t, h, mi, s) || !t.AtEnd())
            return false;
    }
    // MakeDateTime checks the ranges, so 2012-13-01 parses but is refused.
    return MakeDateTime(y, m, d, h, mi, s, out);
}
