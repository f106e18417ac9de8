// 定时关机 with names collected in the side box and not exported: at the set second the program asks
// first, as its close asks; 取消 keeps the computer on (the program, its windows and the names stay, and
// the task ends unticked), 否 lets the shutdown go on, which under Wine ends every program of the Wine
// session, the program and this runner among them. These journeys run alone, in a Wine session of their
// own (tools/wine/own-session.sh); the last step says so before the session ends, and its test passes on
// that line and on no other end.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/journey/journeys/collected_names_steps.h"
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/whole_text.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

constexpr char kShutdownTask[] = "定时关机";
// The line the test of these journeys passes on (tools/journey/CMakeLists.txt).
constexpr char kSessionEndsLine[] = "the session ends now: every program of it ends, this runner too";
// How far ahead the shutdown is set: time for the steps that start it.
constexpr int kShutdownAheadSeconds = 8;

// The local time `seconds` from now, written as the task boxes write it.
std::string TimeFromNow(int seconds)
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks;
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    ticks.QuadPart += static_cast<ULONGLONG>(seconds) * 10000000ULL;
    now.dwLowDateTime = ticks.LowPart;
    now.dwHighDateTime = ticks.HighPart;
    FILETIME local;
    SYSTEMTIME t;
    FileTimeToLocalFileTime(&now, &local);
    FileTimeToSystemTime(&local, &t);
    char text[64];
    std::snprintf(text, sizeof text, "%d年%d月%d日%d时%d分%d秒", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
                  t.wSecond);
    return text;
}

// The main window, shown or hidden (the calendar stands in for it).
HWND MainWindow(Session& session)
{
    for (HWND window : session.program->TopLevelWindows(false))
        if (WindowText(window) == kMain)
            return window;
    return nullptr;
}

BOOL CALLBACK NoteSideBox(HWND unit, LPARAM found)
{
    if (WindowClass(unit) == "Edit" && WindowText(GetParent(unit)) == "自选列表") {
        *reinterpret_cast<HWND*>(found) = unit;
        return FALSE;
    }
    return TRUE;
}

// The side box of the main window holds a collected name.
bool NamesHeld(Session& session, std::string& reason)
{
    HWND main = MainWindow(session);
    HWND box = nullptr;
    if (main)
        EnumChildWindows(main, NoteSideBox, reinterpret_cast<LPARAM>(&box));
    if (box && FindWholeText(WindowText(box), "【") != std::string::npos)
        return true;
    reason = "the side box holds no collected name";
    return false;
}

// The shutdown set kShutdownAheadSeconds from now, its box ticked and the tasks started.
std::vector<Step> StartShutdown(const std::string& tag)
{
    return {
        Verify("set-shutdown-time-" + tag, [](Session& session, std::string& reason) {
            HWND calendar = session.WaitForWindow(kCalendar);
            HWND box = calendar ? FindBelow(calendar, kShutdownTask) : nullptr;
            if (!box || WindowClass(box) != "Edit") {
                reason = "no time box below 定时关机";
                return false;
            }
            RECT r;
            GetWindowRect(box, &r);
            ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            PressKey(VK_END);
            PressKey(VK_HOME, VK_SHIFT);
            const std::string time = TimeFromNow(kShutdownAheadSeconds);
            if (!SetClipboardText(WideOfGbk(time))) {
                reason = "the clipboard could not be set";
                return false;
            }
            PressKey('V', VK_CONTROL);
            const DWORD end = GetTickCount() + 2000;
            while (WindowText(box) != time && static_cast<int>(end - GetTickCount()) > 0)
                Sleep(30);
            if (WindowText(box) != time) {
                reason = "the time box holds \"" + WindowText(box) + "\", not \"" + time + "\"";
                return false;
            }
            return true;
        }, {kCalendar}),
        ClickOn(kCalendar, UnitWithText(kShutdownTask), "tick-shutdown-" + tag),
        ClickOn(kCalendar, UnitWithText("开始执行设定事务"), "start-shutdown-" + tag),
        // At the set second the question comes, before anything ends.
        Verify("question-at-the-second-" + tag, [](Session& session, std::string& reason) {
            if (!session.WaitForMessageBox((kShutdownAheadSeconds + 10) * 1000)) {
                reason = "no question by the set second";
                return false;
            }
            return true;
        }).LeavesBox(),
    };
}

std::vector<Journey> SessionEndJourneys()
{
    std::vector<Step> steps = {
        LayOut({SurnameSettings("王")}),
        Launch(),
    };
    Append(steps, CollectTopName());
    Append(steps, {
        ClickOn(kMain, TabHeader("趣味工具"), "open-fun-tools"),
        ClickOn(kMain, SideListRow("万年历"), "open-calendar").Shows(kCalendar).Hides(kMain),
        ClickOn(kCalendar, TabHeader("事务"), "tab-tasks"),
    });
    Append(steps, StartShutdown("first"));
    steps.push_back(AnswerBoxWith(kUnexported, "取消", "cancel-keeps-computer-on"));
    steps.push_back(Verify("program-and-names-stay", [](Session& session, std::string& reason) {
        if (!session.program->Running()) {
            reason = "the program ended";
            return false;
        }
        HWND calendar = session.WaitForWindow(kCalendar);
        HWND task = calendar ? FindByText(calendar, kShutdownTask) : nullptr;
        if (!task || SendMessageA(task, BM_GETCHECK, 0, 0) != BST_UNCHECKED) {
            reason = "定时关机 is still ticked";
            return false;
        }
        return NamesHeld(session, reason);
    }, {kCalendar}));
    Append(steps, StartShutdown("second"));
    // 否: the names go, and the shutdown with them: every program of the session ends, this runner too,
    // so the step says so first and then waits for its own end.
    Step no;
    no.name = "no-ends-the-session";
    no.picturesItself = true;
    no.act = [](Session& session, std::string& reason) {
        HWND box = session.WaitForMessageBox();
        if (!box || FindWholeText(session.MessageBoxText(box), kUnexported) == std::string::npos) {
            reason = "no question about the collected names";
            return false;
        }
        session.takePicture({box});
        HWND answer = nullptr;
        for (HWND child = GetWindow(box, GW_CHILD); child && !answer; child = GetWindow(child, GW_HWNDNEXT))
            if (WindowClass(child) == "Button" && WindowText(child).rfind("否", 0) == 0)
                answer = child;
        if (!answer) {
            reason = "the question has no button 否";
            return false;
        }
        RECT place;
        GetWindowRect(answer, &place);
        std::printf("[timed-shutdown-asks-first] %s\n", kSessionEndsLine);
        std::fflush(stdout);
        ClickAt(POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2});
        // The program ends with the session, then this runner; still here a while after, the session
        // did not end.
        const DWORD end = GetTickCount() + 30000;
        while (session.program->Running() && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(50);
        reason = session.program->Running() ? "the program did not end: no shutdown followed 否"
                                            : "the program ended, but not the session";
        const DWORD after = GetTickCount() + 15000;
        while (static_cast<int>(after - GetTickCount()) > 0)
            Sleep(50);
        return false;
    };
    steps.push_back(no);
    return {{"timed-shutdown-asks-first", steps}};
}

const JourneyFile kSessionEndFile("session-end", SessionEndJourneys, JourneyFile::Run::OwnSession);

}  // namespace
}  // namespace journey
