/*
 * Builds the steps a journey is written with: each builder fills a Step whose act lambda copies
 * the builder's arguments and, when the runner calls it with the session, drives the program
 * through real clicks, keys and pastes. Pointer steps go through Session::Aim, so they act only
 * once the window takes input at the target's point. Steps that send keys after a click first wait
 * with WaitUntilIdle for up to kAnswerMilliseconds, ignoring a timeout. Some steps record in
 * session.windows (and CloseWindow also in session.handles) which captions are expected shown or
 * gone. LayOut and Launch empty both maps.
 */
#include "tools/journey/runner/journey_steps.h"

#include "tools/journey/shared/box_placement.h"
#include "tools/journey/shared/gbk_text.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

// The main window's caption: Launch waits up to 20 s for it and marks it shown, and Launch and
// CloseWindow picture it.
constexpr char kMainCaption[] = "宝宝取名";

// Acts on a point of a window: the window is brought up first, as a person's click would.
Step PointerStep(const std::string& caption, const Target& target, const std::string& name, MouseButton button,
                 int clicks)
{
    Step step;
    step.name = name;
    step.pictured = {caption};
    // The lambda copies caption, target, button and clicks, so the step does not depend on the
    // builder's arguments once it returns.
    step.act = [=](Session& session, std::string& reason) {
        POINT at;
        HWND unit = nullptr;
        if (!session.Aim(caption, target, at, unit, reason))
            return false;
        // Set just around the click and reset right after, so it holds true only while this press
        // is being made, and only for a target marked disabledToo.
        session.pressOnDisabled = target.disabledToo;
        ClickAt(at, button, clicks);
        session.pressOnDisabled = false;
        return true;
    };
    return step;
}

}  // namespace

Step LayOut(const std::vector<FixtureFile>& fixtures)
{
    Step step;
    step.name = "lay-out";
    // Any running program is killed before its folder is laid out again; the maps are emptied
    // because their captions and handles belonged to that process.
    step.act = [=](Session& session, std::string& reason) {
        if (session.program)
            session.program->Kill();
        session.program.reset();
        session.windows.clear();
        session.handles.clear();
        return LayOutProgramFolder(session.programSource, session.folder, fixtures, reason);
    };
    return step;
}

Step Launch()
{
    Step step;
    step.name = "launch";
    step.pictured = {kMainCaption};
    step.act = [](Session& session, std::string& reason) {
        // A new ProgramProcess replaces any earlier one, and the maps are emptied before the
        // start, so a failed start leaves no expectations from before.
        session.program = std::make_unique<ProgramProcess>();
        session.windows.clear();
        session.handles.clear();
        if (!session.program->Start(session.folder + "\\BabyName.exe", session.folder)) {
            // GetLastError is read at once after Start fails, before another system call can
            // change it.
            reason = "the program could not be started (error " + std::to_string(GetLastError()) + ")";
            return false;
        }
        // Up to 20 s here, four times WaitForWindow's 5 s default.
        if (!session.WaitForWindow(kMainCaption, 20000)) {
            reason = "no main window within 20 s";
            return false;
        }
        session.windows[kMainCaption] = Session::Expect::Shown;
        return true;
    };
    return step;
}

Step WaitFor(const std::string& caption, int milliseconds)
{
    Step step;
    step.name = "wait-window";
    step.pictured = {caption};
    step.act = [=](Session& session, std::string& reason) {
        if (!session.WaitForWindow(caption, milliseconds)) {
            reason = "no window \"" + caption + "\" within " + std::to_string(milliseconds) + " ms";
            return false;
        }
        // Only a window that was actually found is marked as expected shown.
        session.windows[caption] = Session::Expect::Shown;
        return true;
    };
    return step;
}

Step ClickOn(const std::string& caption, const Target& target, const std::string& name)
{
    return PointerStep(caption, target, name, MouseButton::Left, 1);
}

Step RightClickOn(const std::string& caption, const Target& target, const std::string& name)
{
    return PointerStep(caption, target, name, MouseButton::Right, 1);
}

// A step that resolves its target to a screen point and does something there other than a click.
static Step PointerActionStep(const std::string& caption, const Target& target, const std::string& name,
                              std::function<void(POINT)> action)
{
    // The PointerStep with zero clicks supplies only the name and the pictured caption; its act is
    // replaced at once, so no click is made and pressOnDisabled is left untouched.
    Step step = PointerStep(caption, target, name, MouseButton::Left, 0);
    step.act = [=](Session& session, std::string& reason) {
        POINT at;
        HWND unit = nullptr;
        if (!session.Aim(caption, target, at, unit, reason))
            return false;
        action(at);
        return true;
    };
    return step;
}

Step HoldOn(const std::string& caption, const Target& target, int milliseconds, const std::string& name)
{
    // The hold time is copied into the action, which PointerActionStep calls with the aimed point.
    return PointerActionStep(caption, target, name, [milliseconds](POINT at) { HoldAt(at, milliseconds); });
}

Step WheelOn(const std::string& caption, const Target& target, int notches, const std::string& name)
{
    return PointerActionStep(caption, target, name, [notches](POINT at) { WheelAt(at, notches); });
}

Step DoubleClickOn(const std::string& caption, const Target& target, const std::string& name)
{
    return PointerStep(caption, target, name, MouseButton::Left, 2);
}

bool ClickAndSelectAll(Session& session, const std::string& caption, const Target& field, std::string& reason)
{
    POINT at;
    HWND unit = nullptr;
    if (!session.Aim(caption, field, at, unit, reason))
        return false;
    ClickAt(at);
    std::string ignored;
    // Waits until the program has taken the click before the select-all keys are sent; a timeout
    // is ignored and the keys go anyway.
    WaitUntilIdle(*session.program, kAnswerMilliseconds, ignored);
    SelectAllByKeys();
    return true;
}

Step TypeInto(const std::string& caption, const Target& field, std::function<std::string(Session&)> text,
              const std::string& name)
{
    Step step;
    step.name = name;
    step.pictured = {caption};
    step.act = [=](Session& session, std::string& reason) {
        if (!ClickAndSelectAll(session, caption, field, reason))
            return false;
        // text is called only now, when the step runs, so it can be built from what earlier steps
        // left in the session; the paste replaces the selection.
        if (!PasteText(text(session))) {
            reason = "the clipboard could not be set";
            return false;
        }
        return true;
    };
    return step;
}

Step TypeInto(const std::string& caption, const Target& field, const std::string& text, const std::string& name)
{
    // The fixed text is wrapped in a function that ignores the session.
    return TypeInto(caption, field, [text](Session&) { return text; }, name);
}

Step Press(WORD key, WORD modifier, const std::string& name)
{
    Step step;
    step.name = name;
    // Never fails and aims at no window: the key goes to whatever has the keyboard focus.
    step.act = [=](Session&, std::string&) {
        PressKey(key, modifier);
        return true;
    };
    return step;
}

Step ChooseComboItem(const std::string& caption, const Target& combo, int index, const std::string& name)
{
    Step step;
    step.name = name;
    step.pictured = {caption};
    step.act = [=](Session& session, std::string& reason) {
        POINT at;
        HWND unit = nullptr;
        if (!session.Aim(caption, combo, at, unit, reason))
            return false;
        ClickAt(at);
        std::string ignored;
        // After the click the program is given time to open the list. Then Home reaches the first
        // item and index Down presses follow, so index 0 takes Home alone and index 2 takes Home,
        // Down, Down, before Enter.
        WaitUntilIdle(*session.program, kAnswerMilliseconds, ignored);
        PressKey(VK_HOME);
        for (int i = 0; i < index; ++i)
            PressKey(VK_DOWN);
        PressKey(VK_RETURN);
        return true;
    };
    return step;
}

Step ChooseMenuItem(int n, const std::string& name)
{
    Step step;
    step.name = name;
    step.act = [=](Session& session, std::string& reason) {
        // #32768 is the system's popup menu class; it is polled every 30 ms for up to 3 s. The
        // deadline test takes end - GetTickCount() as a signed number, so it stays right when the
        // tick count wraps.
        const DWORD end = GetTickCount() + 3000;
        while (!FindWindowA("#32768", nullptr) && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(30);
        // Tested once more after the loop, which may also have ended on the deadline.
        if (!FindWindowA("#32768", nullptr)) {
            reason = "no popup menu is open";
            return false;
        }
        // n is 1-based: Home reaches item 1 and n - 1 Down presses follow, so n = 3 takes Home,
        // Down, Down; n of 1 or less sends no Down.
        PressKey(VK_HOME);
        for (int i = 1; i < n; ++i)
            PressKey(VK_DOWN);
        PressKey(VK_RETURN);
        return true;
    };
    return step;
}

bool WaitUntilForeground(HWND window, int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    while (GetForegroundWindow() != window && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(30);
    // Read again after the loop, so a window that came to the front just at the deadline still
    // counts.
    return GetForegroundWindow() == window;
}

bool WaitUntilGone(HWND window, int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    while (IsWindow(window) && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(30);
    // IsWindow turns false once the window is destroyed; a handle that is merely hidden still
    // counts as there.
    return !IsWindow(window);
}

// The box's first shown button, or the one whose text starts with `text` when it is given.
static HWND ButtonOf(HWND box, const std::string& text = {})
{
    // Walks only the box's direct children, in z-order. The class must be Button (case aside) and
    // the child shown. The text test is a prefix match, because rfind(text, 0) looks only at
    // position 0: "ab" matches "abc" but not "xab". An empty text matches the first shown button.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char kind[16] = {};
        GetClassNameA(child, kind, sizeof kind);
        if (lstrcmpiA(kind, "Button") == 0 && IsWindowVisible(child) && (text.empty() || WindowText(child).rfind(text, 0) == 0))
            return child;
    }
    return nullptr;
}

Step AnswerBox(const std::string& part, const std::string& name)
{
    // An empty button text makes ButtonOf take the first shown button.
    return AnswerBoxWith(part, {}, name);
}

Step AnswerBoxWith(const std::string& part, const std::string& button, const std::string& name)
{
    Step step;
    step.name = name;
    // The step pictures the box itself, since the box is closed by the time the step ends.
    step.picturesItself = true;
    step.act = [=](Session& session, std::string& reason) {
        HWND box = session.WaitForMessageBox();
        if (!box) {
            reason = "no message box with \"" + part + "\"";
            return false;
        }
        std::string ignored;
        // The program is given time to settle before the box's text is read and pictured; a
        // timeout is ignored.
        WaitUntilIdle(*session.program, kAnswerMilliseconds, ignored);
        const std::string text = session.MessageBoxText(box);
        // Stored before the text is checked, so it is kept even when the step fails on it.
        session.boxText = text;
        // takePicture is used when the runner set it; otherwise the box is saved straight to the
        // step's picture path.
        if (session.takePicture)
            session.takePicture({box});
        else
            SaveWindowsPicture({box}, session.picturePath);
        if (FindWholeText(text, part) == std::string::npos) {
            reason = "the message box says " + text + ", not \"" + part + "\"";
            return false;
        }
        // BoxPlacedOnOwner writes its own reason when it fails.
        if (!BoxPlacedOnOwner(box, reason))
            return false;
        // A person answers the box that came up in front of them: it must be the foreground window,
        // and its button is clicked where it shows.
        if (!WaitUntilForeground(box, kAnswerMilliseconds)) {
            reason = "the message box is not the foreground window";
            return false;
        }
        // With a button text given, null means no shown button starts with it; with none given,
        // the box shows no button at all.
        HWND answer = ButtonOf(box, button);
        if (!answer) {
            reason = "the message box has no button " + button;
            return false;
        }
        RECT place;
        GetWindowRect(answer, &place);
        // The centre of the button's screen rectangle: a button at left 100, right 180, top 50,
        // bottom 76 is clicked at (140, 63).
        const POINT at{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        // The click waits until the box takes input at that point, as Aim does for windows found
        // by caption.
        if (!AwaitInput(session, box, at, "the message box", reason))
            return false;
        ClickAt(at);
        if (!WaitUntilGone(box, kAnswerMilliseconds)) {
            reason = "the message box did not close when its button was clicked";
            return false;
        }
        return true;
    };
    return step;
}

Step CloseWindow(const std::string& caption, CloseWay way, const std::string& name)
{
    Step step;
    step.name = name;
    step.act = [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption, 3000);
        if (!window) {
            reason = "no window \"" + caption + "\" to close";
            return false;
        }
        // The close button is clicked; for the keys the caption is clicked first, so that the window
        // has the keyboard.
        POINT at;
        HWND unit = nullptr;
        // The click goes through Aim either way: the close button for CloseButton, a free spot of
        // the caption for the keys.
        if (!session.Aim(caption, way == CloseWay::CloseButton ? CaptionButton("关闭") : FreeCaption(), at, unit, reason))
            return false;
        ClickAt(at);
        // Keys go to the foreground window, so for Alt+F4 and Escape the click must first bring
        // this window to the front and the program must have handled it; both waits go on even
        // when they time out.
        if (way != CloseWay::CloseButton) {
            // The keys go to the window the click made the foreground one.
            std::string ignored;
            WaitUntilForeground(window, kAnswerMilliseconds);
            WaitUntilIdle(*session.program, kAnswerMilliseconds, ignored);
        }
        if (way == CloseWay::AltF4)
            PressKey(VK_F4, VK_MENU);
        else if (way == CloseWay::Escape)
            PressKey(VK_ESCAPE);
        // Polls every 30 ms for up to kCloseMilliseconds, with the same signed test that survives
        // a tick wrap.
        const DWORD end = GetTickCount() + kCloseMilliseconds;
        while (IsWindow(window) && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(30);
        // Recorded whether or not the wait succeeded, so the session keeps both the expectation
        // and the handle of the window that was told to close.
        session.windows[caption] = Session::Expect::Gone;
        session.handles[caption] = window;
        if (IsWindow(window)) {
            // The reason tells a window that only hid from one still shown; kCloseMilliseconds /
            // 1000 is 10.
            reason = std::string("\"") + caption + "\" was not destroyed within " +
                     std::to_string(kCloseMilliseconds / 1000) + " s (" +
                     (IsWindowVisible(window) ? "still shown" : "hidden") + ")";
            return false;
        }
        return true;
    };
    // The main window is pictured after the close, because the closed window is gone by then.
    step.pictured = {kMainCaption};
    return step;
}

Step ExpectExit(DWORD code, int milliseconds, const std::string& name)
{
    Step step;
    step.name = name;
    step.act = [=](Session& session, std::string& reason) {
        // A session with no program fails here as well, with the same timeout reason.
        if (!session.program || !session.program->WaitForExit(milliseconds)) {
            reason = "the program did not end within " + std::to_string(milliseconds) + " ms";
            return false;
        }
        if (session.program->ExitCode() != code) {
            reason = "the program ended with code " + std::to_string(session.program->ExitCode());
            return false;
        }
        // Once the process has ended no caption is expected any more; session.handles is left as
        // it was.
        session.windows.clear();
        return true;
    };
    return step;
}

Step Verify(const std::string& name, std::function<bool(Session&, std::string& reason)> check,
            std::vector<std::string> pictured)
{
    Step step;
    step.name = name;
    // The check itself becomes the act. An empty pictured list means the picture shows every
    // window.
    step.act = std::move(check);
    step.pictured = std::move(pictured);
    return step;
}

}  // namespace journey
