/*
 * Reads the text a window holds as the system stores it, in wide characters, so letters outside
 * GBK arrive intact. It also widens GBK bytes so that expected text can be compared with what the
 * window holds. MessageShowsWhole joins these into a verification step: it waits for a message
 * box, takes its message static's text with line breaks removed, and looks for the caller's wanted
 * text inside it. The wanted text is worked out only when the step runs, and the box stays open
 * for later steps.
 */
#include "tools/journey/journeys/whole_text.h"

#include "tools/journey/runner/journey_session.h"
#include "tools/journey/runner/journey_steps.h"

namespace journey {

std::wstring WholeWindowText(HWND window)
{
    // Asked of the system, not of the window: a WM_GETTEXT passes the program's GBK procedures.
    std::wstring text(1024, L'\0');
    int copied = 0;
    // Grows the buffer while a copy fills it. With 1024 slots, a 1023-letter text gives 1023 + 1
    // >= 1024, so the buffer doubles to 2048 and is read again, while a 1022-letter text stops at
    // once. Growth ends at 65536 slots, and whatever the last read copied is kept.
    while ((copied = InternalGetWindowText(window, &text[0], static_cast<int>(text.size()))) + 1 >=
               static_cast<int>(text.size()) &&
           text.size() < 65536)
        text.resize(text.size() * 2);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

std::wstring WholeMessageText(HWND box)
{
    // The system's message box gives its message static this identifier.
    HWND message = GetDlgItem(box, 0xFFFF);
    return message ? WholeWindowText(message) : std::wstring();
}

std::wstring WideOfGbk(const std::string& gbk)
{
    // Code page 936 is GBK; the first call only measures the result, and a zero or failing length
    // yields an empty string.
    const int length = MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), &wide[0], length);
    return wide;
}

Step MessageShowsWhole(std::function<std::wstring(Session&)> part, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND box = session.WaitForMessageBox();
        if (!box) {
            reason = "no message box";
            return false;
        }
        std::wstring shown;
        for (const wchar_t c : WholeMessageText(box))
            if (c != L'\n' && c != L'\r')
                shown += c;
        const std::wstring wanted = part(session);
        // An empty wanted text fails outright, since find of an empty string would match any
        // message.
        if (wanted.empty() || shown.find(wanted) == std::wstring::npos) {
            reason = "the message box shows \"" + session.MessageBoxText(box) + "\" (" + std::to_string(shown.size()) +
                     " letters), not the whole text sought (" + std::to_string(wanted.size()) + " letters)";
            return false;
        }
        return true;
    }).LeavesBox();
}

}  // namespace journey
