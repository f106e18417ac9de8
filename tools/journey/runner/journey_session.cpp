/*
 * Implements the Session's waits on the program: finding windows by caption, finding message
 * boxes, and finding the points where input is to go. Before input is given, WhyNoInput checks
 * that the target window exists, is shown and enabled, lies in front at the point, and that the
 * program answers; AwaitInput, AwaitWindowAtPoint and Session::Aim repeat that check every 30 ms
 * for up to kAnswerMilliseconds. Session::Resolve waits for the window, records its handle in
 * handles and hands its shown units to FindTarget, and Aim relies on that record for its check.
 */
#include "tools/journey/runner/journey_session.h"

#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

// The program has handled what it was given: it waits for input and each of its windows answers.
bool ProgramAnswers(const ProgramProcess& program, std::string& reason)
{
    // A program that has ended counts as answering.
    if (!program.Running())
        return true;
    // Its result is not used: the WM_NULL round below decides.
    WaitForInputIdle(program.Handle(), kAnswerMilliseconds);
    for (HWND window : program.TopLevelWindows(false)) {
        DWORD_PTR ignored = 0;
        // IsWindow is asked again after a failed send, since a window destroyed meanwhile also
        // makes the send fail and is no hang. SMTO_ABORTIFHUNG returns at once for a window the
        // system already counts as hung.
        if (IsWindow(window) && !SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                                                     kAnswerMilliseconds, &ignored) && IsWindow(window)) {
            reason = "\"" + WindowText(window) + "\" does not answer";
            return false;
        }
    }
    return true;
}

// Why the window takes no input at the point, or nothing when it does: it is shown and enabled, no
// other window lies in front of it there (a tooltip lets the pointer through) and the program answers.
std::string WhyNoInput(const Session& session, HWND window, POINT at, bool disabledToo = false)
{
    if (!IsWindow(window))
        return "it is gone";
    if (!IsWindowVisible(window))
        return "it is hidden";
    if (!disabledToo && !IsWindowEnabled(window))
        return "it is disabled";
    // The root of the window under the point, so a child control of the window counts as the
    // window itself.
    HWND front = GetAncestor(WindowFromPoint(at), GA_ROOT);
    if (front != window && WindowClass(front) != "tooltips_class32") {
        DWORD owner = 0;
        if (front)
            GetWindowThreadProcessId(front, &owner);
        const std::string whose =
            front && session.program && owner != session.program->Id() ? ", of process " + std::to_string(owner) : "";
        return (front ? "\"" + WindowText(front) + "\" (" + WindowClass(front) + whose + ")" : std::string("nothing")) +
               " lies in front of it at (" + std::to_string(at.x) + "," + std::to_string(at.y) + ")";
    }
    std::string reason;
    if (session.program && !ProgramAnswers(*session.program, reason))
        return reason;
    return {};
}

}  // namespace

bool AwaitInput(const Session& session, HWND window, POINT at, const std::string& caption, std::string& reason)
{
    // The signed difference of tick counts keeps the deadline right when GetTickCount wraps
    // around.
    const DWORD end = GetTickCount() + kAnswerMilliseconds;
    for (;;) {
        const std::string why = WhyNoInput(session, window, at);
        if (why.empty())
            return true;
        if (static_cast<int>(end - GetTickCount()) <= 0) {
            reason = "\"" + caption + "\" takes no input: " + why;
            return false;
        }
        Sleep(30);
    }
}

void AwaitWindowAtPoint(const Session& session, POINT at)
{
    if (!session.program)
        return;
    const DWORD end = GetTickCount() + kAnswerMilliseconds;
    while (static_cast<int>(end - GetTickCount()) > 0) {
        HWND front = GetAncestor(WindowFromPoint(at), GA_ROOT);
        std::string reason;
        // With a tooltip or nothing at the point only the program's answering is awaited;
        // otherwise the front window must take input, disabled ones allowed when pressOnDisabled
        // is set. At the deadline it returns without telling whether the wait succeeded.
        if (front && WindowClass(front) != "tooltips_class32" ? WhyNoInput(session, front, at, session.pressOnDisabled).empty()
                                                              : ProgramAnswers(*session.program, reason))
            return;
        Sleep(30);
    }
}

HWND Session::WaitForWindow(const std::string& caption, int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    // The window is looked for at least once, even for a time of zero or less.
    do {
        if (program) {
            if (HWND window = program->FindWindowByCaption(caption)) {
                // Remembered under its caption, where the Hidden and Gone checks and Aim look the
                // handle up later.
                handles[caption] = window;
                return window;
            }
        }
        Sleep(50);
    } while (static_cast<int>(end - GetTickCount()) > 0);
    return nullptr;
}

HWND Session::MessageBox() const
{
    if (!program)
        return nullptr;
    for (HWND window : program->TopLevelWindows(true))
        if (WindowClass(window) == "#32770")
            return window;
    return nullptr;
}

HWND Session::WaitForMessageBox(int milliseconds) const
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    HWND box = nullptr;
    // Polls every 50 ms; null when no box came in time.
    while (!(box = MessageBox()) && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(50);
    return box;
}

std::string Session::MessageBoxText(HWND box) const
{
    // The caption in brackets, then the text of each visible Static child with text, in the order
    // VisibleDescendants gives them.
    std::string text = "[" + WindowText(box) + "]";
    for (HWND child : VisibleDescendants(box))
        if (WindowClass(child) == "Static" && !WindowText(child).empty())
            text += " " + WindowText(child);
    return text;
}

bool Session::Aim(const std::string& caption, const Target& target, POINT& screen, HWND& unit, std::string& reason)
{
    const DWORD end = GetTickCount() + kAnswerMilliseconds;
    for (;;) {
        // The point is found again each time: the window may still be laying itself out.
        if (!Resolve(caption, target, screen, unit, reason))
            return false;
        // handles[caption] was set by the WaitForWindow inside Resolve, which has just succeeded.
        const std::string why = WhyNoInput(*this, handles[caption], screen, target.disabledToo);
        if (why.empty())
            return true;
        if (static_cast<int>(end - GetTickCount()) <= 0) {
            reason = "\"" + caption + "\" takes no input: " + why;
            return false;
        }
        Sleep(30);
    }
}

bool Session::Resolve(const std::string& caption, const Target& target, POINT& screen, HWND& unit, std::string& reason)
{
    // A window already shown is found on the first look, so Aim's loop pays this wait only while
    // the window is missing.
    HWND window = WaitForWindow(caption, 3000);
    if (!window) {
        reason = "no window \"" + caption + "\"";
        return false;
    }
    return FindTarget(ShownUnits(window, caption), target, screen, unit, reason);
}

}  // namespace journey
