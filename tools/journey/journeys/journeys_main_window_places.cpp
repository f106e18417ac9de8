// Where the main window's things lie as a parent sees them: the 宝宝取名 list's one column across the
// whole list, before and after names fill it and with the window maximised; and a second copy of the
// program opening beside the first, which keeps its place, so that starting it is seen to do something.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/keyboard_steps.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

// Where the program's main window is designed to open.
constexpr POINT kDesignedPlace = {40, 20};

// The names list of 宝宝取名 has one column (a name and its score tag), as wide as the list shows beside
// its scroll bar, when it has one: no empty header beside it, no horizontal scroll bar, every row's text
// whole in it.
Step NamesColumnFillsTheList(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND list = VisibleList(session, kMain, 0);
        HWND header = list ? reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0)) : nullptr;
        if (!header) {
            reason = "no names list with a header";
            return false;
        }
        const int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
        RECT client = {};
        GetClientRect(list, &client);
        const LONG_PTR style = GetWindowLongPtrA(list, GWL_STYLE);
        const int width = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0));
        if (columns != 1 || width != client.right) {
            reason = std::to_string(columns) + " column(s), the first " + std::to_string(width) + " pixels in a list of " +
                     std::to_string(client.right) + (style & WS_VSCROLL ? " beside its scroll bar" : "");
            return false;
        }
        if (style & WS_HSCROLL) {
            reason = "the list scrolls sideways";
            return false;
        }
        // Every row's text whole, in the list's font (宋体 9 points) as this process has it: the list draws
        // a cell's text 6 pixels in from either side.
        HDC dc = GetDC(nullptr);
        HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
        HGDIOBJ old = SelectObject(dc, font);
        std::string cut;
        for (const auto& row : ListViewRows(list, 200)) {
            SIZE extent = {};
            if (!row.empty())
                GetTextExtentPoint32A(dc, row[0].c_str(), static_cast<int>(row[0].size()), &extent);
            if (extent.cx + 12 > width && cut.empty())
                cut = row[0];
        }
        SelectObject(dc, old);
        DeleteObject(font);
        ReleaseDC(nullptr, dc);
        if (!cut.empty()) {
            reason = "the row \"" + cut + "\" does not fit its column";
            return false;
        }
        return true;
    }, {kMain});
}

// The main window of another process started from a file, once it shows: the window of its own of the
// caption the program's main window has.
HWND ShownMainWindowOf(const ProgramProcess& program, int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        for (HWND window : ProcessTopLevelWindows(program.Id()))
            if (WindowText(window) == kMain)
                return window;
        Sleep(100);
    } while (static_cast<int>(end - GetTickCount()) > 0 && program.Running());
    return nullptr;
}

// A second copy started from the same folder opens its main window down and to the right of the
// first's, which stays where it opened; closed by Alt+F4, the second copy ends.
Step SecondCopyOpensBesideTheFirst()
{
    Step step = Verify("second-copy-beside-the-first", [](Session& session, std::string& reason) {
        HWND first = session.WaitForWindow(kMain);
        RECT before = {};
        if (!first || !GetWindowRect(first, &before)) {
            reason = "no main window";
            return false;
        }
        if (before.left != kDesignedPlace.x || before.top != kDesignedPlace.y) {
            reason = "the first copy opened at " + std::to_string(before.left) + "," + std::to_string(before.top);
            return false;
        }
        auto second = std::make_shared<ProgramProcess>();
        if (!second->Start(session.folder + "\\BabyName.exe", session.folder)) {
            reason = "the second copy could not be started";
            return false;
        }
        session.atJourneyEnd.push_back([second] { second->Kill(); });
        HWND other = ShownMainWindowOf(*second, 20000);
        if (!other) {
            reason = "the second copy shows no main window within 20 s";
            return false;
        }
        std::string ignored;
        WaitUntilIdle(*session.program, kAnswerMilliseconds, ignored);
        RECT placed = {}, after = {};
        GetWindowRect(other, &placed);
        GetWindowRect(first, &after);
        if (session.takePicture)
            session.takePicture({first, other});
        if (after.left != before.left || after.top != before.top) {
            reason = "the first copy moved to " + std::to_string(after.left) + "," + std::to_string(after.top);
            return false;
        }
        // Down and to the right by about a caption's height, so the first copy's caption stays in sight;
        // whole on the screen.
        const int right = placed.left - before.left;
        const int down = placed.top - before.top;
        if (right < 16 || down < 16 || right > 60 || down > 60 || placed.right > GetSystemMetrics(SM_CXSCREEN) ||
            placed.bottom > GetSystemMetrics(SM_CYSCREEN)) {
            reason = "the second copy opened at " + std::to_string(placed.left) + "," + std::to_string(placed.top) +
                     ", the first lies at " + std::to_string(before.left) + "," + std::to_string(before.top);
            return false;
        }
        if (!WaitUntilForeground(other, kAnswerMilliseconds)) {
            reason = "the second copy's main window is not in front";
            return false;
        }
        PressKey(VK_F4, VK_MENU);
        if (!second->WaitForExit(kCloseMilliseconds)) {
            reason = "the second copy did not end on Alt+F4";
            return false;
        }
        return true;
    });
    step.picturesItself = true;
    return step;
}

std::vector<Journey> MainWindowPlaceJourneys()
{
    return {{"names-column-fills-the-list",
             {
                 LayOut({SurnameSettings("王")}),
                 Launch(),
                 NamesColumnFillsTheList("column-fills-empty-list"),
                 ClickOn(kMain, UnitWithText("生成"), "generate"),
                 Verify("rows-past-the-list", [](Session& session, std::string& reason) {
                     return WaitForRows(session, kMain, 0, 40, 60000, reason);
                 }, {kMain}),
                 ClickOn(kMain, UnitWithText("停止"), "stop"),
                 NamesColumnFillsTheList("column-fills-beside-scroll-bar"),
                 ClickOn(kMain, CaptionButton("最大化"), "maximise").AnswersWithin(kResizeAnswerMilliseconds),
                 NamesColumnFillsTheList("column-fills-maximised"),
                 ClickOn(kMain, CaptionButton("还原"), "restore").AnswersWithin(kResizeAnswerMilliseconds),
                 NamesColumnFillsTheList("column-fills-restored"),
             }},
            {"second-copy-opens-beside-the-first",
             {
                 LayOut({}),
                 Launch(),
                 SecondCopyOpensBesideTheFirst(),
             }}};
}

const JourneyFile kMainWindowPlacesFile("main-window-places", MainWindowPlaceJourneys);

}  // namespace
}  // namespace journey
