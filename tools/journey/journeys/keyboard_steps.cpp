/*
 * Builds the steps of a keyboard-only journey and the focus tests they use. Each factory captures
 * its arguments by value and returns a Step whose action presses keys with PressKey and waits for
 * the program to go idle between presses. The focus is read from outside through FocusOf, which
 * takes the focus of the thread that owns the window. The predicates HasText, OfClass, IsNavBar
 * and IsFirstList are passed to TabUntil and FocusIs as their test. NotePointer and
 * PointerUntouched share one stored point, so a journey has to run NotePointer first.
 */
#include "tools/journey/journeys/keyboard_steps.h"

#include "tools/journey/shared/gbk_text.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/text_box.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

// Upper bound for TabUntil. A focus cycle that never reaches the target ends with a reason after
// 60 presses, or sooner once the trail passes 3000 characters, instead of pressing forever.
constexpr int kMostTabs = 60;
constexpr char kMainCaption[] = "宝宝取名";

// Waits up to 2000 ms for the program to become idle and discards the message. Its callers ignore
// the result, so a program that stays busy only delays the next key and does not fail the step.
bool Idle(Session& session)
{
    std::string ignored;
    return WaitUntilIdle(*session.program, 2000, ignored);
}

// The focus of the window settled on one of its controls (up to 2 s after it opened); null otherwise.
HWND SettledFocus(HWND window)
{
    // The deadline is compared through the signed difference end - now, which stays correct when
    // GetTickCount wraps. For example, end = 100 just after the wrap and now = 0xFFFFFF00 gives
    // +356, so polling continues.
    const DWORD end = GetTickCount() + 2000;
    HWND focus = FocusOf(window);
    // Only a focus on a real child of the window ends the wait. The window itself, or a window
    // outside it, keeps polling every 50 ms until the 2 s run out.
    while (!(focus && focus != window && IsChild(window, focus)) && static_cast<int>(end - GetTickCount()) > 0) {
        Sleep(50);
        focus = FocusOf(window);
    }
    return focus && focus != window && IsChild(window, focus) ? focus : nullptr;
}

// Screen pixels under the control's rectangle, captured after the window's paints (up to 1 s) and
// a further 100 ms pause. FocusShownIn compares two of these captures to see whether the control
// looks different with and without the focus.
std::vector<COLORREF> ControlLook(HWND window, HWND control)
{
    WaitForPaints({window}, 1000);
    Sleep(100);
    RECT r;
    GetWindowRect(control, &r);
    return ScreenPixels(r);
}

// A function-local static shared by NotePointer and PointerUntouched. It starts at {0, 0}, so
// PointerUntouched run without an earlier NotePointer compares against that point.
POINT& PointerAtStart()
{
    static POINT at = {};
    return at;
}

}  // namespace

// Asks the GUI thread that owns the window, not the calling thread, so the focus of another
// process is visible. The result can be any window of that thread, which is why callers check
// IsChild or compare handles. Returns null for a null window or when GetGUIThreadInfo fails.
HWND FocusOf(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!window || !GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

std::string DescribeWindow(HWND window)
{
    if (!window)
        return "nothing";
    return WindowClass(window) + " \"" + WindowText(window) + "\"";
}

// The lambda copies both strings, so the test stays valid after the caller's strings are gone. The
// match is exact on class and text, and the window argument is ignored.
FocusTest HasText(const std::string& className, const std::string& text)
{
    return [=](HWND focus, HWND) { return WindowClass(focus) == className && WindowText(focus) == text; };
}

FocusTest OfClass(const std::string& className)
{
    return [=](HWND focus, HWND) { return WindowClass(focus) == className; };
}

// The drawn item's rectangle is thrown away; only whether a Static control draws 姓名评测 counts.
bool IsNavBar(HWND focus, HWND)
{
    RECT ignored;
    return WindowClass(focus) == "Static" && DrawnItemRect(focus, "姓名评测", ignored);
}

// Compares handles with the first SysListView32 that FindByClass returns for index 0.
bool IsFirstList(HWND focus, HWND window)
{
    return focus == FindByClass(window, "SysListView32", 0);
}

Step TabUntil(const std::string& caption, const std::string& what, FocusTest reached, const std::string& name,
              WORD modifier)
{
    // The focus is tested before each press, so a focus that already passes succeeds with zero
    // presses. The trail records where the focus was before each Tab, for the failure reason.
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        std::string trail;
        for (int presses = 0;; ++presses) {
            HWND focus = FocusOf(window);
            if (focus && reached(focus, window))
                return true;
            if (presses == kMostTabs || trail.size() > 3000)
                break;
            // The trail reads like Button "OK", Edit "", with no comma before the first entry.
            trail += (trail.empty() ? "" : ", ") + DescribeWindow(focus);
            // A modifier of VK_SHIFT walks the tab order backwards.
            PressKey(VK_TAB, modifier);
            Idle(session);
        }
        reason = "Tab never reached " + what + "; the focus went through " + trail;
        return false;
    }, {caption});
}

Step FocusIs(const std::string& caption, const std::string& what, FocusTest test, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        const DWORD end = GetTickCount() + 2000;
        HWND focus = FocusOf(window);
        // Polls every 50 ms until the test passes or 2 s elapse, then tests the last focus once
        // more to decide the result.
        while (!(focus && test(focus, window)) && static_cast<int>(end - GetTickCount()) > 0) {
            Sleep(50);
            focus = FocusOf(window);
        }
        if (focus && test(focus, window))
            return true;
        reason = "the focus is on " + DescribeWindow(focus) + ", not on " + what;
        return false;
    }, {caption});
}

// Each pair is (key, modifier). The action never fails; an idle wait that times out only moves on
// to the next key.
Step Keys(std::vector<std::pair<WORD, WORD>> presses, const std::string& name)
{
    Step step;
    step.name = name;
    step.act = [=](Session& session, std::string&) {
        for (const auto& [key, modifier] : presses) {
            PressKey(key, modifier);
            Idle(session);
        }
        return true;
    };
    return step;
}

Step CloseByKey(const std::string& caption, WORD key, WORD modifier, const std::string& name)
{
    Step step;
    step.name = name;
    step.act = [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption, 3000);
        // The key goes to whatever window is in front, so it is pressed only once the captioned
        // window has come to the front within kAnswerMilliseconds.
        if (!window || !WaitUntilForeground(window, kAnswerMilliseconds)) {
            reason = "\"" + caption + "\" is not the window in front, so the keyboard cannot reach it";
            return false;
        }
        PressKey(key, modifier);
        // The session is told that this caption's window is expected gone, and given its handle,
        // before the wait, whether or not the wait then succeeds.
        session.windows[caption] = Session::Expect::Gone;
        session.handles[caption] = window;
        if (!WaitUntilGone(window, kCloseMilliseconds)) {
            // Integer division, so 3000 ms reads "3 s" and 2500 ms would read "2 s".
            reason = "\"" + caption + "\" was not destroyed within " + std::to_string(kCloseMilliseconds / 1000) + " s";
            return false;
        }
        return true;
    };
    return step;
}

Step AnswerBoxByKey(const std::string& part, const std::string& name)
{
    Step step;
    step.name = name;
    step.act = [=](Session& session, std::string& reason) {
        HWND box = session.WaitForMessageBox();
        if (!box) {
            reason = "no message box with \"" + part + "\"";
            return false;
        }
        const std::string text = session.MessageBoxText(box);
        // FindWholeText must find part in the box's text; any other box makes the step fail before
        // a key is pressed.
        if (FindWholeText(text, part) == std::string::npos) {
            reason = "the message box says " + text + ", not \"" + part + "\"";
            return false;
        }
        if (!WaitUntilForeground(box, kAnswerMilliseconds)) {
            reason = "the message box is not the window in front";
            return false;
        }
        PressKey(VK_RETURN);
        if (!WaitUntilGone(box, kAnswerMilliseconds)) {
            reason = "Enter did not close the message box";
            return false;
        }
        return true;
    };
    return step;
}

Step FocusShownIn(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        if (!window || !WaitUntilForeground(window, kAnswerMilliseconds)) {
            reason = "\"" + caption + "\" is not the window in front";
            return false;
        }
        // Needs a child control holding the focus; the window itself does not count.
        HWND focus = SettledFocus(window);
        if (!focus) {
            reason = "no control of \"" + caption + "\" has the focus (it is on " + DescribeWindow(FocusOf(window)) + ")";
            return false;
        }
        // Edit-like controls are judged by the caret: the thread's caret must sit in the focused
        // control and have a non-empty rectangle.
        if (IsTextBox(WindowClass(focus))) {
            GUITHREADINFO info = {};
            info.cbSize = sizeof info;
            GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
            if (info.hwndCaret != focus || IsRectEmpty(&info.rcCaret)) {
                reason = "the focused " + DescribeWindow(focus) + " shows no caret";
                return false;
            }
            return true;
        }
        // Any other control is captured focused, captured again after Tab, and then Shift+Tab is
        // pressed before any check. This puts the focus back where it was even when the step then
        // fails.
        const std::vector<COLORREF> focused = ControlLook(window, focus);
        PressKey(VK_TAB);
        Idle(session);
        HWND away = FocusOf(window);
        const std::vector<COLORREF> unfocused = ControlLook(window, focus);
        PressKey(VK_TAB, VK_SHIFT);
        Idle(session);
        if (away == focus) {
            reason = "Tab does not move the focus off " + DescribeWindow(focus);
            return false;
        }
        if (FocusOf(window) != focus) {
            reason = "Shift+Tab from " + DescribeWindow(away) + " went to " + DescribeWindow(FocusOf(window)) +
                     ", not back to " + DescribeWindow(focus);
            return false;
        }
        // An empty capture counts as a failure, the same as two identical captures.
        if (focused.empty() || focused == unfocused) {
            reason = "the focused " + DescribeWindow(focus) + " looks the same without the focus";
            return false;
        }
        return true;
    }, {caption});
}

Step Paste(const std::string& text, const std::string& name)
{
    Step step;
    step.name = name;
    step.act = [=](Session&, std::string& reason) {
        // Fails only when PasteText returns false; nothing here checks what the focused field then
        // holds.
        if (!PasteText(text)) {
            reason = "the clipboard could not be set";
            return false;
        }
        return true;
    };
    return step;
}

Step PageShown(int page, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND tabs = FindByClass(session.WaitForWindow(kMainCaption), "SysTabControl32", 0);
        // The reason shows -1 when the main window has no tab control.
        if (!tabs || TabSelection(tabs) != page) {
            reason = "page " + std::to_string(page) + " is not shown (" + std::to_string(tabs ? TabSelection(tabs) : -1) +
                     " is)";
            return false;
        }
        return true;
    }, {kMainCaption});
}

Step NotePointer()
{
    // Stores the pointer into the shared point; fails only when GetCursorPos fails.
    return Verify("pointer-noted", [](Session&, std::string&) { return GetCursorPos(&PointerAtStart()) != FALSE; });
}

Step PointerUntouched()
{
    return Verify("pointer-untouched", [](Session&, std::string& reason) {
        POINT now = {};
        GetCursorPos(&now);
        // Any change of even one pixel on either axis fails.
        if (now.x != PointerAtStart().x || now.y != PointerAtStart().y) {
            reason = "the pointer moved";
            return false;
        }
        return true;
    });
}

}  // namespace journey
