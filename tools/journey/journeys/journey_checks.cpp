/*
 * Reads state back from the program's windows for the journeys' checks: list rows, button
 * captions, edit box lines, screen pixels and answer times. Most checks are wrapped by Verify into
 * Steps that fill a reason string on failure and name the window they concern. The waits poll
 * against a GetTickCount deadline, compared as a signed difference so a tick wrap does not end
 * them early. Pinger runs on a thread of its own, timing how long windows take to answer while
 * other steps run. The collected-names helpers all find their edit box through CollectedNamesBox.
 */
#include "tools/journey/journeys/journey_checks.h"

#include <psapi.h>

#include <algorithm>
#include <cstdlib>

#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {

double PeakMb(const Session& session)
{
    PROCESS_MEMORY_COUNTERS counters = {};
    // cb must be set before the call; a missing program or a failed read gives 0 rather than an
    // error.
    counters.cb = sizeof counters;
    if (!session.program || !K32GetProcessMemoryInfo(session.program->Handle(), &counters, sizeof counters))
        return 0;
    // Converts bytes to MB by 1024*1024, so 52,428,800 bytes gives 50.0.
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

long AnswerMs(HWND window, UINT milliseconds)
{
    const DWORD start = GetTickCount();
    DWORD_PTR result = 0;
    // WM_NULL does nothing, so the round trip measures only how long the window's thread takes to
    // reach its messages; a timeout or failure gives -1.
    if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, milliseconds, &result))
        return -1;
    return static_cast<long>(GetTickCount() - start);
}

Pinger::Pinger(std::vector<HWND> windows)
    : windows_(std::move(windows)), thread_([this] {
          while (!stop_) {
              for (HWND window : windows_) {
                  const long answer = AnswerMs(window, 120000);
                  // A window that does not answer within 120 s counts as 120000 ms; only this
                  // thread writes longest_, so the load-then-store keeps the maximum.
                  longest_ = std::max(longest_.load(), answer < 0 ? 120000L : answer);
              }
              Sleep(20);
          }
      })
{
}

long Pinger::Stop()
{
    // The loop ends only after its current pass, which can wait up to 120 s per window. The
    // destructor calls Stop again, and joinable skips a second join.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    return longest_;
}

RECT ScreenRect(HWND window)
{
    RECT r = {};
    // A failed GetWindowRect leaves the zeroed rectangle.
    GetWindowRect(window, &r);
    return r;
}

HWND VisibleList(Session& session, const std::string& caption, int n)
{
    // Gives the window 3 s to appear; n is passed on to FindByClass to pick among the list views.
    HWND window = session.WaitForWindow(caption, 3000);
    return window ? FindByClass(window, "SysListView32", n) : nullptr;
}

Rows RowsOf(Session& session, const std::string& caption, int list)
{
    HWND view = VisibleList(session, caption, list);
    return view ? ListViewRows(view) : Rows{};
}

bool WaitForRows(Session& session, const std::string& caption, int list, int count, int milliseconds,
                 std::string& reason)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    int rows = 0;
    // The do-while reads the count at least once, even with a zero wait; rows keeps the last count
    // for the reason.
    do {
        if (HWND view = VisibleList(session, caption, list))
            rows = ListViewRowCount(view);
        if (rows >= count)
            return true;
        Sleep(100);
    } while (static_cast<int>(end - GetTickCount()) > 0);
    // For example: list 0 of "宝宝取名" has 2 rows, not 3, after 15000 ms.
    reason = "list " + std::to_string(list) + " of \"" + caption + "\" has " + std::to_string(rows) + " rows, not " +
             std::to_string(count) + ", after " + std::to_string(milliseconds) + " ms";
    return false;
}

int ScoreIn(const std::string& text)
{
    size_t at = FindWholeText(text, "【");
    // Skips the two bytes of the GBK 【 and then any spaces; with no bracket it reads from the
    // start, so both "87" and "【 87分】" give 87, as atoi stops at 分.
    at = at == std::string::npos ? 0 : at + 2;
    while (at < text.size() && text[at] == ' ')
        ++at;
    // An empty rest, or a non-digit after the spaces, gives -1.
    if (at >= text.size() || text[at] < '0' || text[at] > '9')
        return -1;
    return std::atoi(text.c_str() + at);
}

std::string TextsOfClass(Session& session, const std::string& caption, const std::string& className)
{
    std::string texts;
    HWND window = session.WaitForWindow(caption, 3000);
    // A window that does not show within 3 s gives an empty string.
    if (!window)
        return texts;
    for (HWND unit : ShownOfClass(window, className))
        texts += WindowText(unit) + "\n";
    return texts;
}

HWND PaintedWindow(Session& session, const std::string& caption, std::string& reason)
{
    HWND window = session.WaitForWindow(caption);
    if (!window) {
        reason = "no window \"" + caption + "\"";
        return nullptr;
    }
    // Waits up to 1 s for the window's paint before handing it back.
    WaitForPaints({window}, 1000);
    return window;
}

Step EachShownControl(const std::string& caption, ControlPick picked, const std::string& what, ControlCheck check,
                      const std::string& name, int fewest)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = PaintedWindow(session, caption, reason);
        if (!window)
            return false;
        int checked = 0;
        for (HWND control : VisibleDescendants(window)) {
            if (!picked(control))
                continue;
            // Stops at the first refused control, keeping the reason check wrote; a control is
            // counted only after it passes.
            if (!check(control, reason))
                return false;
            ++checked;
        }
        if (checked < fewest) {
            // With fewest 3 and one control passed, the reason reads "only 1 of the 3 drop-down
            // list wanted in ...".
            reason = checked == 0 ? "no " + what + " in \"" + caption + "\""
                                  : "only " + std::to_string(checked) + " of the " + std::to_string(fewest) + " " + what +
                                        " wanted in \"" + caption + "\"";
            return false;
        }
        return true;
    }, {caption});
}

ControlPick OfWindowClass(const std::string& className)
{
    // The class name is copied into the closure, so the pick outlives the caller's string.
    return [className](HWND control) { return WindowClass(control) == className; };
}

bool HoldsBrokenCharacter(const std::string& gbk)
{
    // Walks the GBK bytes: ASCII bytes pass alone, while a byte of 0x80 or more is a lead byte
    // whose pair is skipped as one character.
    for (size_t i = 0; i < gbk.size(); ++i) {
        const auto lead = static_cast<unsigned char>(gbk[i]);
        // Any '?' counts, so a text with a real question mark also reads as broken.
        if (gbk[i] == '?')
            return true;
        if (lead < 0x80)
            continue;
        // A lead byte at the end of the text, or followed by a byte below 0x40, is half a
        // character.
        if (i + 1 >= gbk.size() || static_cast<unsigned char>(gbk[i + 1]) < 0x40)
            return true;
        ++i;
    }
    return false;
}

bool WaitForButtonText(Session& session, const std::string& caption, const std::string& text, int milliseconds,
                       std::string& reason)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        // Each pass waits up to 1 s for the window itself, so the whole wait can run past
        // `milliseconds` by about a second.
        if (HWND window = session.WaitForWindow(caption, 1000); window && FindByText(window, text))
            return true;
        Sleep(50);
    } while (static_cast<int>(end - GetTickCount()) > 0);
    reason = "no button \"" + text + "\" in \"" + caption + "\"";
    return false;
}

Step SelectedRowShowsBand(const std::string& caption, int list, bool unfocused, const std::string& name)
{
    return Verify(name, [caption, list, unfocused](Session& session, std::string& reason) {
        HWND view = VisibleList(session, caption, list);
        // The row is -1 when there is no list or nothing is selected.
        const int row = view ? SelectedListRow(view) : -1;
        RECT bounds = {};
        if (row < 0 || !ListViewRowBounds(view, row, bounds)) {
            reason = "no selected row in list " + std::to_string(list) + " of \"" + caption + "\"";
            return false;
        }
        if (unfocused) {
            GUITHREADINFO gui = {};
            gui.cbSize = sizeof gui;
            // Reads the focus of the list's own GUI thread, since the list belongs to another
            // process.
            if (GetGUIThreadInfo(GetWindowThreadProcessId(view, nullptr), &gui) && gui.hwndFocus == view) {
                reason = "the list still has the focus";
                return false;
            }
        }
        // Waits for the root window to paint before reading screen pixels.
        WaitForPaints({GetAncestor(view, GA_ROOT)}, 1000);
        RECT client = {};
        GetClientRect(view, &client);
        // Maps the client rectangle to screen coordinates, so the row is clipped to the list's
        // visible width.
        MapWindowPoints(view, nullptr, reinterpret_cast<POINT*>(&client), 2);
        const LONG right = std::min(bounds.right, client.right);
        const int height = bounds.bottom - bounds.top;
        // The line just inside the row's top, and the same line of the row below (shown or empty).
        const std::vector<COLORREF> selected = ScreenPixels(RECT{bounds.left, bounds.top + 2, right, bounds.top + 3});
        const std::vector<COLORREF> plain =
            ScreenPixels(RECT{bounds.left, bounds.top + 2 + height, right, bounds.top + 3 + height});
        if (selected.empty() || selected.size() != plain.size()) {
            reason = "the rows could not be read";
            return false;
        }
        size_t banded = 0;
        for (size_t i = 0; i < selected.size(); ++i) {
            // Sums the channel differences per pixel, and above 24 counts as banded: a selected
            // (0,120,215) over white (255,255,255) differs by 255+135+40 = 430.
            const int difference = std::abs(GetRValue(selected[i]) - GetRValue(plain[i])) +
                                   std::abs(GetGValue(selected[i]) - GetGValue(plain[i])) +
                                   std::abs(GetBValue(selected[i]) - GetBValue(plain[i]));
            banded += difference > 24 ? 1 : 0;
        }
        // Integer form of "at least 85% banded": across 120 pixels, 102 banded passes (10200
        // against 10200) and 100 fails (10000).
        if (banded * 100 < selected.size() * 85) {
            reason = "the selected row " + std::to_string(row) + " differs from a plain row across " +
                     std::to_string(banded * 100 / selected.size()) + "% of its width: no band";
            return false;
        }
        return true;
    }, {caption});
}

HWND CollectedNamesBox(Session& session)
{
    HWND window = session.WaitForWindow("宝宝取名");
    HWND group = window ? FindByText(window, "自选列表") : nullptr;
    // Only an Edit whose parent is the group itself counts, not one nested deeper; a missing
    // window or group gives null.
    for (HWND unit : group ? ShownOfClass(group, "Edit") : std::vector<HWND>{})
        if (GetParent(unit) == group)
            return unit;
    return nullptr;
}

Step BoxHolds(const Target& box, const std::string& expected, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        POINT point = {};
        HWND unit = nullptr;
        // Resolve finds the target's window on the main window, or fills the reason; the point it
        // gives is not used here.
        if (!session.Resolve(kMain, box, point, unit, reason))
            return false;
        const std::string text = WindowText(unit);
        // The match is exact: spacing and line breaks all count.
        if (text != expected) {
            reason = "the box holds \"" + text + "\", not \"" + expected + "\"";
            return false;
        }
        return true;
    }, {kMain});
}

HWND ClickIntoCollectedNames(Session& session, std::string& reason)
{
    HWND box = CollectedNamesBox(session);
    RECT r = {};
    if (!box || !GetWindowRect(box, &r)) {
        reason = "no box in 自选列表";
        return nullptr;
    }
    // Clicks the middle of the box in screen coordinates, which puts the caret there.
    ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return box;
}

Step PasteIntoCollectedNames(const std::string& text, const std::string& name)
{
    return Verify(name, [text](Session& session, std::string& reason) {
        if (!ClickIntoCollectedNames(session, reason))
            return false;
        if (!PasteText(text)) {
            reason = "the clipboard could not be set";
            return false;
        }
        return true;
    }, {kMain});
}

BoxLines LinesOf(HWND box)
{
    BoxLines lines;
    // EM_GETLINECOUNT gives 1 even for an empty box.
    lines.held = static_cast<int>(SendMessageA(box, EM_GETLINECOUNT, 0, 0));
    // A line's height: where the second line starts below the first (the box may show neither).
    const auto topOf = [box](int line) {
        const LRESULT index = SendMessageA(box, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
        // The y from EM_POSFROMCHAR is a signed 16-bit value, so the short cast keeps a line
        // scrolled above the box negative.
        return static_cast<int>(static_cast<short>(HIWORD(SendMessageA(box, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0))));
    };
    RECT client = {}, format = {};
    GetClientRect(box, &client);
    SendMessageA(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const int height = lines.held > 1 ? topOf(1) - topOf(0) : 0;
    // Room is the formatting rectangle's height in whole lines (100 px at 16 px a line gives 6);
    // with no height it falls back to the held count.
    lines.room = height > 0 ? (format.bottom - format.top) / height : lines.held;
    return lines;
}

namespace {

// Near-black pixels on the screen in `rows` rows of a rectangle from its top (rows > 0) or its bottom.
int DarkPixelsIn(const RECT& area, int rows)
{
    // A positive rows keeps the top rows and a negative one the bottom rows, both clipped to the
    // area.
    RECT band = area;
    if (rows > 0)
        band.bottom = std::min(area.bottom, area.top + rows);
    else
        band.top = std::max(area.top, area.bottom + rows);
    int dark = 0;
    for (COLORREF c : ScreenPixels(band))
        dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 200 ? 1 : 0;
    return dark;
}

}  // namespace

bool ShowsScrollBar(HWND box)
{
    RECT r = {};
    GetWindowRect(box, &r);
    HWND sibling = nullptr;
    // Checks each Static child of the box's parent in turn; hidden ones are skipped.
    while ((sibling = FindWindowExA(GetParent(box), sibling, "Static", nullptr)) != nullptr) {
        RECT s = {};
        if (!IsWindowVisible(sibling) || !GetWindowRect(sibling, &s))
            continue;
        // A candidate must end no more than 4 px left of the box's right edge, start inside the
        // box, and be taller than half the box.
        if (s.right > r.right || s.right < r.right - 4 || s.left < r.left || s.bottom - s.top <= (r.bottom - r.top) / 2)
            continue;
        // Shown, and not drawn over: its up and down arrows (16 near-black pixels each) are on the screen.
        return DarkPixelsIn(s, 17) >= 8 && DarkPixelsIn(s, -17) >= 8;
    }
    return false;
}

Step CollectedNamesBarFollowsLines(const std::string& name, bool boxOpen)
{
    Step step = Verify(name, [](Session& session, std::string& reason) {
        HWND box = CollectedNamesBox(session);
        if (!box) {
            reason = "no box in 自选列表";
            return false;
        }
        // Polls for up to 1 s. It passes as soon as the bar's presence matches held > room,
        // whether the bar is shown or hidden.
        const DWORD end = GetTickCount() + 1000;
        BoxLines lines;
        bool shown = false;
        do {
            lines = LinesOf(box);
            shown = ShowsScrollBar(box);
            if (shown == (lines.held > lines.room))
                return true;
            Sleep(50);
        } while (static_cast<int>(end - GetTickCount()) > 0);
        reason = "the box holds " + std::to_string(lines.held) + " lines and has room for " +
                 std::to_string(lines.room) + (shown ? ", yet shows a scroll bar" : ", yet shows no scroll bar");
        return false;
    }, {"宝宝取名"});
    if (boxOpen)
        step.LeavesBox();
    return step;
}

Step ReportShowsName(const std::string& name, const std::string& stepName)
{
    return Verify(stepName, [=](Session& session, std::string& reason) {
        // An empty name means the text the session last remembered.
        const std::string sought = name.empty() ? session.lastText : name;
        HWND report = session.WaitForWindow("名字评分", 3000);
        HWND box = report ? FindByClass(report, "RichEdit20A", 0) : nullptr;
        const std::string text = box ? RichEditText(box) : std::string();
        const size_t at = FindWholeText(text, sought);
        // The name must start within the first 64 bytes of the report's text; an empty sought name
        // always fails.
        if (sought.empty() || at == std::string::npos || at > 64) {
            reason = "the report does not begin with \"" + sought + "\": " + text.substr(0, 80);
            return false;
        }
        return true;
    }, {"名字评分"});
}

// The picker's check boxes: buttons whose text is one character.
std::vector<HWND> PoemCharacterBoxes(Session& session)
{
    std::vector<HWND> boxes;
    HWND window = session.WaitForWindow(kMain);
    HWND hint = window ? FindByText(window, "请选择下面诗词中的单字") : nullptr;
    if (!hint)
        return boxes;
    for (HWND unit : VisibleDescendants(GetParent(hint)))
        if (WindowClass(unit) == "Button" && WindowText(unit).size() == 2 &&
            static_cast<unsigned char>(WindowText(unit)[0]) >= 0x81)
            boxes.push_back(unit);
    return boxes;
}

Step TickCharacters(int count, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        // The poem comes once the title's click is handled, later while a run keeps the window busy.
        std::vector<HWND> boxes = PoemCharacterBoxes(session);
        // Re-reads the boxes every 50 ms for up to 10 s, until at least `count` show.
        for (const DWORD end = GetTickCount() + 10000;
             static_cast<int>(boxes.size()) < count && static_cast<int>(end - GetTickCount()) > 0;
             boxes = PoemCharacterBoxes(session))
            Sleep(50);
        if (static_cast<int>(boxes.size()) < count) {
            reason = "the poem shows " + std::to_string(boxes.size()) + " character boxes";
            return false;
        }
        for (int i = 0; i < count; ++i) {
            RECT r;
            GetWindowRect(boxes[static_cast<size_t>(i)], &r);
            ClickAt(POINT{r.left + 6, (r.top + r.bottom) / 2});
        }
        return true;
    }, {kMain});
}

}  // namespace journey
