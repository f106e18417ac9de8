#pragma once
// What the journeys read back from the program's windows to check a step, through the same
// messages any other program could send.
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tools/journey/shared/gbk_text.h"
#include "tools/journey/runner/journey_runner.h"

namespace journey {

using Rows = std::vector<std::vector<std::string>>;

// The program's peak working set so far, in MB (0 when it cannot be read).
double PeakMb(const Session& session);
// How long a window takes to answer a sent message, in ms; -1 when it did not within the time.
long AnswerMs(HWND window, UINT milliseconds);
// Sends the windows a message one after another from a thread of its own, as another program asks a
// window, and keeps the longest wait for an answer.
class Pinger {
public:
    explicit Pinger(std::vector<HWND> windows);
    ~Pinger() { Stop(); }
    long Stop();

private:
    std::vector<HWND> windows_;
    std::atomic<bool> stop_{false};
    std::atomic<long> longest_{0};
    std::thread thread_;
};

// The window's rectangle on the screen (empty when there is no such window).
RECT ScreenRect(HWND window);
// The n-th visible list view of a window (null when there is none).
HWND VisibleList(Session& session, const std::string& caption, int n);
Rows RowsOf(Session& session, const std::string& caption, int list);
// Waits until the list holds at least `count` rows; false with a reason.
bool WaitForRows(Session& session, const std::string& caption, int list, int count, int milliseconds,
                 std::string& reason);
// The score in a row's text: the number in "【 87分】" or "87"; -1 when there is none.
int ScoreIn(const std::string& text);
// The text of every visible window of the given class in a window, joined by new lines.
std::string TextsOfClass(Session& session, const std::string& caption, const std::string& className);
// The window, once it has painted; null (with the reason) when it does not show.
HWND PaintedWindow(Session& session, const std::string& caption, std::string& reason);
// A step that checks each shown control of the window that `picked` takes, once the window has painted:
// it fails on the first control `check` refuses (with the reason `check` gives), and when the window
// shows fewer than `fewest` of them, naming them by `what` ("drop-down list").
using ControlPick = std::function<bool(HWND control)>;
using ControlCheck = std::function<bool(HWND control, std::string& reason)>;
Step EachShownControl(const std::string& caption, ControlPick picked, const std::string& what, ControlCheck check,
                      const std::string& name, int fewest = 1);
// The pick of the controls of one window class.
ControlPick OfWindowClass(const std::string& className);
// True when the text holds the byte pair of a half GBK character or a '?' in place of one.
bool HoldsBrokenCharacter(const std::string& gbk);
// Waits until a button shows this caption.
bool WaitForButtonText(Session& session, const std::string& caption, const std::string& text, int milliseconds,
                       std::string& reason);

// The selected row of the n-th visible list shows a band across the whole row (its first pixel line,
// above the text, differs from the same line of the row below across nearly all its width), not a box
// behind each cell's text; with `unfocused` the list must not have the focus then.
Step SelectedRowShowsBand(const std::string& caption, int list, bool unfocused, const std::string& name);

// The main window's box that the target names holds exactly this text, as any program reads it.
Step BoxHolds(const Target& box, const std::string& expected, const std::string& name);

// The box of page 0's 自选列表 group on the main window, where picked names are collected; null when
// there is none.
HWND CollectedNamesBox(Session& session);
// Clicks into the middle of the collected names' box; the box, or null with the reason.
HWND ClickIntoCollectedNames(Session& session, std::string& reason);
// Clicks into the collected names' box and pastes the text where the click put the caret.
Step PasteIntoCollectedNames(const std::string& text, const std::string& name);
// The lines an edit box holds and the whole lines it has room to show.
struct BoxLines {
    int held = 0;
    int room = 0;
};
BoxLines LinesOf(HWND box);
// Whether an edit box shows a scroll bar: a visible sibling window along its right edge.
bool ShowsScrollBar(HWND box);
// The collected names' box shows its scroll bar exactly while it holds more lines than it shows
// (waited for up to a second, as a paint may lag). A step that leaves a message box open keeps it.
Step CollectedNamesBarFollowsLines(const std::string& name, bool boxOpen = false);

// The name report shows this name (the remembered one when empty) in its first lines.
Step ReportShowsName(const std::string& name, const std::string& stepName);

// The check boxes of the poem page's character picker, in poem order (empty when it is not shown).
std::vector<HWND> PoemCharacterBoxes(Session& session);
// Ticks the first `count` characters of the shown poem.
Step TickCharacters(int count, const std::string& name);

}  // namespace journey
