/*
 * Turns the server's clock reply into a date-time. It first removes the morning or afternoon mark
 * together with its blank, then parses what is left, then moves the hour from the 12-hour clock.
 */
#include "app/remote/server_time_text.h"

#include "runtime/datetime.h"
#include "runtime/text.h"

bool ServerTimeTextToDateTime(const std::string& reply, double& out)
{
    if (reply.size() > kMostServerTimeReplyBytes)
        return false;
    const bool morning = TextContains(reply, "上午");
    const bool afternoon = !morning && TextContains(reply, "下午");
    std::string text = reply;
    if (morning)
        text = TextReplaceAll(text, "上午 ", "");
    else if (afternoon)
        text = TextReplaceAll(text, "下午 ", "");
    double value = 0;
    if (!TextToDateTime(text, value))
        return false;
    const int hour = SplitDateTime(value).hour;
    // For example, 上午 12:05 parses as 12:05 and becomes 0:05, while 下午 3:30 parses as 3:30 and
    // becomes 15:30 below.
    if (morning && hour == 12)
        return AddToDateTime(value, DateTimeUnit::Hour, -12, out);
    if (afternoon && hour >= 1 && hour <= 11)
        return AddToDateTime(value, DateTimeUnit::Hour, 12, out);
    out = value;
    return true;
}
