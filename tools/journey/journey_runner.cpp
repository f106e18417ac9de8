#include "tools/journey/journey_runner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "skin/core/item_place_question.h"
#include "tools/journey/gbk_text.h"
#include "tools/journey/picture_writer.h"
#include "tools/journey/real_input.h"
#include "tools/journey/remote_controls.h"
#include "tools/journey/window_shots.h"

namespace journey {
namespace {

constexpr int kAnswerMilliseconds = kHungWindowMilliseconds;
constexpr char kMainCaption[] = "宝宝取名";

POINT CentreOf(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The part of an item's screen rectangle inside the client area of the control that draws it; false
// when none of it is in view.
bool PartInView(HWND control, const RECT& item, RECT& shown)
{
    RECT client;
    GetClientRect(control, &client);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return IntersectRect(&shown, &item, &client) != FALSE;
}

// An empty part of the window's caption: the middle of the band left of the caption buttons, at the
// height of the close button's middle, where no child window lies.
bool FreeCaptionPoint(HWND window, POINT& screen, std::string& reason)
{
    RECT band, close;
    if (!DrawnItemRect(window, kCaptionBandName, band) || !DrawnItemRect(window, "关闭", close)) {
        reason = "the window answers for no caption band and close button";
        return false;
    }
    screen = POINT{(band.left + band.right) / 2, (close.top + close.bottom) / 2};
    POINT client = screen;
    ScreenToClient(window, &client);
    if (ChildWindowFromPointEx(window, client, CWP_SKIPINVISIBLE) != window) {
        reason = "a unit covers the caption beside its buttons";
        return false;
    }
    return true;
}

// The picture's file name: <journey>-<NN>-<step>.png.
std::string PictureName(const std::string& journeyName, int number, const std::string& step)
{
    char index[8];
    std::snprintf(index, sizeof index, "%02d", number);
    return journeyName + "-" + index + "-" + step + ".png";
}

// The input a step sends reaches the program asynchronously: on a loaded machine the program can be
// idle once before it has read it, so a window the step opens, hides or closes is given up to 3 s to do
// so (a window seen before, then closed, is looked for again by its caption).
void AwaitExpectedWindow(Session& session, const std::string& caption, Session::Expect expect)
{
    constexpr int kWindowMilliseconds = 3000;
    if (expect == Session::Expect::Shown) {
        session.WaitForWindow(caption, kWindowMilliseconds);
        return;
    }
    if (expect == Session::Expect::Hidden && !session.handles.count(caption))
        session.WaitForWindow(caption, kWindowMilliseconds);
    const auto known = session.handles.find(caption);
    HWND window = known == session.handles.end() ? nullptr : known->second;
    const auto met = [&] {
        return expect == Session::Expect::Gone ? !IsWindow(window) : IsWindow(window) && !IsWindowVisible(window);
    };
    const DWORD end = GetTickCount() + kWindowMilliseconds;
    while (window && !met() && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(50);
}

bool CheckAfterStep(Session& session, const Step& step, std::string& reason)
{
    if (!session.program)
        return true;
    if (!WaitUntilIdle(*session.program, step.answerMilliseconds > 0 ? step.answerMilliseconds : kAnswerMilliseconds,
                       reason))
        return false;
    for (const auto& [caption, expect] : session.windows) {
        const auto known = session.handles.find(caption);
        HWND window = known == session.handles.end() ? nullptr : known->second;
        switch (expect) {
        case Session::Expect::Shown:
            if (!session.program->FindWindowByCaption(caption)) {
                reason = "the window \"" + caption + "\" is not shown";
                return false;
            }
            break;
        case Session::Expect::Hidden:
            if (!window || !IsWindow(window) || IsWindowVisible(window)) {
                reason = "the window \"" + caption + "\" should exist hidden";
                return false;
            }
            break;
        case Session::Expect::Gone:
            if (window && IsWindow(window)) {
                reason = std::string("the window \"") + caption + "\" was closed but not destroyed (" +
                         (IsWindowVisible(window) ? "still shown" : "hidden") + ")";
                return false;
            }
            break;
        }
    }
    if (!step.leavesBox) {
        if (HWND box = session.MessageBox()) {
            reason = "a message box appeared: " + session.MessageBoxText(box);
            return false;
        }
    }
    return true;
}

std::vector<HWND> PicturedWindows(Session& session, const Step& step)
{
    std::vector<HWND> windows;
    if (!session.program)
        return windows;
    if (step.pictured.empty() || GetEnvironmentVariableA("BN_JOURNEY_WHOLE_PICTURES", nullptr, 0) > 0)
        return session.program->TopLevelWindows(true);
    // The windows a step opens are part of its picture.
    std::vector<std::string> captions = step.pictured;
    for (const auto& [caption, expect] : step.expects)
        if (expect == Session::Expect::Shown)
            captions.push_back(caption);
    for (const std::string& caption : captions)
        if (HWND window = session.program->FindWindowByCaption(caption))
            windows.push_back(window);
    if (HWND box = session.MessageBox())
        windows.push_back(box);
    return windows;
}

// The program has handled what it was given: it waits for input and each of its windows answers.
bool ProgramAnswers(const ProgramProcess& program, std::string& reason)
{
    if (!program.Running())
        return true;
    WaitForInputIdle(program.Handle(), kAnswerMilliseconds);
    for (HWND window : program.TopLevelWindows(false)) {
        DWORD_PTR ignored = 0;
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
    HWND front = GetAncestor(WindowFromPoint(at), GA_ROOT);
    if (front != window && WindowClass(front) != "tooltips_class32")
        return (front ? "\"" + WindowText(front) + "\" (" + WindowClass(front) + ")" : std::string("nothing")) +
               " lies in front of it at (" + std::to_string(at.x) + "," + std::to_string(at.y) + ")";
    std::string reason;
    if (session.program && !ProgramAnswers(*session.program, reason))
        return reason;
    return {};
}

// Waits until the window takes input at the point; false with the reason when it does not in time.
bool AwaitInput(const Session& session, HWND window, POINT at, const std::string& caption, std::string& reason)
{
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

// The wait before every press and turn of the wheel, also of steps that find their point themselves:
// the window at the point is shown and enabled and the program answers (at most 5 s; the step then
// acts anyway and its checks tell what came of it).
void AwaitWindowAtPoint(const Session& session, POINT at)
{
    if (!session.program)
        return;
    const DWORD end = GetTickCount() + kAnswerMilliseconds;
    while (static_cast<int>(end - GetTickCount()) > 0) {
        HWND front = GetAncestor(WindowFromPoint(at), GA_ROOT);
        std::string reason;
        if (front && WindowClass(front) != "tooltips_class32" ? WhyNoInput(session, front, at, session.pressOnDisabled).empty()
                                                              : ProgramAnswers(*session.program, reason))
            return;
        Sleep(30);
    }
}

// The wait lasts while the journeys run; the explorer presses at once.
struct PressGate {
    explicit PressGate(const Session& session) { SetPressGate([&session](POINT at) { AwaitWindowAtPoint(session, at); }); }
    ~PressGate() { SetPressGate(nullptr); }
};

// Acts on a point of a window: the window is brought up first, as a person's click would.
Step PointerStep(const std::string& caption, const Target& target, const std::string& name, MouseButton button,
                 int clicks)
{
    Step step;
    step.name = name;
    step.pictured = {caption};
    step.act = [=](Session& session, std::string& reason) {
        POINT at;
        HWND unit = nullptr;
        if (!session.Aim(caption, target, at, unit, reason))
            return false;
        session.pressOnDisabled = target.disabledToo;
        ClickAt(at, button, clicks);
        session.pressOnDisabled = false;
        return true;
    };
    return step;
}

// What a failed step leaves: each window of the program from the top of the z-order down.
void DescribeWindows(const Session& session)
{
    if (!session.program)
        return;
    const std::vector<HWND> mine = session.program->TopLevelWindows(false);
    int depth = 0;
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT), ++depth) {
        if (std::find(mine.begin(), mine.end(), window) == mine.end() || !IsWindowVisible(window))
            continue;
        RECT r;
        GetWindowRect(window, &r);
        BYTE alpha = 255;
        DWORD flags = 0;
        GetLayeredWindowAttributes(window, nullptr, &alpha, &flags);
        std::printf("    z%-3d \"%s\" %s (%ld,%ld)-(%ld,%ld)%s exstyle %08lx owner %p\n", depth, WindowText(window).c_str(),
                    WindowClass(window).c_str(), r.left, r.top, r.right, r.bottom, IsWindowEnabled(window) ? "" : " disabled",
                    static_cast<unsigned long>(GetWindowLongPtrA(window, GWL_EXSTYLE)),
                    static_cast<void*>(GetWindow(window, GW_OWNER)));
        if (GetEnvironmentVariableA("BN_JOURNEY_KEEP_GOING", nullptr, 0) > 0)
            for (HWND child : VisibleDescendants(window))
                std::printf("        %s \"%.40s\"\n", WindowClass(child).c_str(), WindowText(child).c_str());
    }
}

// Prints a line for each picture that could not be written; their number is the result.
int ReportUnwritten(const std::vector<PictureWriter::Outcome>& outcomes)
{
    int unwritten = 0;
    for (const PictureWriter::Outcome& outcome : outcomes) {
        if (outcome.written)
            continue;
        std::printf("%s: picture not written: %s\n", outcome.label.c_str(), outcome.path.c_str());
        ++unwritten;
    }
    std::fflush(stdout);
    return unwritten;
}

// Takes the step's picture away from the session when the run ends, since it writes through the run's
// writer.
struct PictureHook {
    Session& session;
    ~PictureHook() { session.takePicture = nullptr; }
};

}  // namespace

Target WholeWindow() { return Target{}; }
Target UnitWithText(const std::string& text) { return Target{Target::Kind::Text, text}; }
Target UnitRightOf(const std::string& labelText) { return Target{Target::Kind::RightOf, labelText}; }
Target UnitBelow(const std::string& labelText) { return Target{Target::Kind::Below, labelText}; }
Target NthOfClass(const std::string& className, int n) { return Target{Target::Kind::Class, className, n}; }
Target ListRow(int list, int row) { return Target{Target::Kind::ListRow, "SysListView32", list, row}; }
Target TabHeader(const std::string& text) { return Target{Target::Kind::TabHeader, text}; }
Target GridCell(const std::string& className, SIZE cell, int row, int column)
{
    return Target{Target::Kind::GridCell, className, column, row, cell};
}
Target DrawnItem(const std::string& name) { return Target{Target::Kind::DrawnItem, name}; }
Target CaptionButton(const std::string& tip) { return Target{Target::Kind::CaptionButton, tip}; }
Target FreeCaption() { return Target{Target::Kind::FreeCaption, ""}; }
Target WhileDisabled(Target target)
{
    target.disabledToo = true;
    return target;
}
Target SliderThumb(const std::string& labelText) { return Target{Target::Kind::SliderThumb, labelText}; }

HWND Session::WaitForWindow(const std::string& caption, int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        if (program) {
            if (HWND window = program->FindWindowByCaption(caption)) {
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
    while (!(box = MessageBox()) && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(50);
    return box;
}

std::string Session::MessageBoxText(HWND box) const
{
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
    HWND window = WaitForWindow(caption, 3000);
    if (!window) {
        reason = "no window \"" + caption + "\"";
        return false;
    }
    unit = nullptr;
    switch (target.kind) {
    case Target::Kind::Window:
        unit = window;
        break;
    case Target::Kind::Text:
        unit = FindByText(window, target.text);
        break;
    case Target::Kind::RightOf:
        unit = FindRightOf(window, target.text);
        break;
    case Target::Kind::Below:
        unit = FindBelow(window, target.text);
        break;
    case Target::Kind::Class:
        unit = FindByClass(window, target.text, target.x);
        break;
    case Target::Kind::GridCell:
        unit = FindGridCell(window, target.text, target.cell, target.y, target.x);
        break;
    case Target::Kind::ListRow: {
        HWND list = FindByClass(window, target.text, target.x);
        RECT row;
        const int index = list && target.y < 0 ? TopVisibleRow(list) - target.y - 1 : target.y;
        if (!list || !ListViewRowRect(list, index, row)) {
            reason = "no row " + std::to_string(target.y) + " in list " + std::to_string(target.x) + " of \"" + caption + "\"";
            return false;
        }
        unit = list;
        screen = POINT{row.left + 12, (row.top + row.bottom) / 2};
        return true;
    }
    case Target::Kind::TabHeader: {
        for (HWND tabs : VisibleDescendants(window)) {
            RECT header;
            if (WindowClass(tabs) == "SysTabControl32" && TabHeaderRect(tabs, target.text, header)) {
                unit = tabs;
                screen = CentreOf(header);
                return true;
            }
        }
        reason = "no tab header \"" + target.text + "\" in \"" + caption + "\"";
        return false;
    }
    case Target::Kind::DrawnItem:
    case Target::Kind::CaptionButton: {
        RECT item, shown;
        unit = target.kind == Target::Kind::CaptionButton ? (DrawnItemRect(window, target.text, item) ? window : nullptr)
                                                          : FindDrawnItem(window, target.text, item);
        if (!unit) {
            reason = "nothing in \"" + caption + "\" draws \"" + target.text + "\"";
            return false;
        }
        if (!PartInView(unit, item, shown)) {
            reason = "\"" + target.text + "\" is out of view in \"" + caption + "\"";
            return false;
        }
        screen = CentreOf(shown);
        return true;
    }
    case Target::Kind::FreeCaption:
        unit = window;
        return FreeCaptionPoint(window, screen, reason);
    case Target::Kind::SliderThumb: {
        unit = FindBelow(window, target.text);
        RECT thumb;
        if (!unit || WindowClass(unit) != "msctls_trackbar32" || !TrackbarThumbRect(unit, thumb)) {
            reason = "no slider below \"" + target.text + "\" in \"" + caption + "\"";
            return false;
        }
        screen = CentreOf(thumb);
        return true;
    }
    }
    if (!unit) {
        reason = "no unit \"" + target.text + "\" in \"" + caption + "\"";
        return false;
    }
    RECT r;
    GetWindowRect(unit, &r);
    screen = CentreOf(r);
    return true;
}

// The pictures an earlier run of the journey left ("<journey>-NN-<step>.png"), whose steps may since
// have been renamed or renumbered: only this run's pictures stay to be looked at.
static void RemoveOldPictures(const std::string& folder, const std::string& journey)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\" + journey + "-?" "?-*.png").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
        DeleteFileA((folder + "\\" + found.cFileName).c_str());
    while (FindNextFileA(search, &found));
    FindClose(search);
}

int RunJourneys(Session& session, const std::vector<Journey>& journeys, const std::vector<std::string>& only)
{
    PictureEncoder encoder;
    // Made after the encoder: its worker has written every picture and ended before GDI+ stops.
    PictureWriter writer;
    std::string pictureLabel;  // "[journey] NN step", for a picture that could not be written
    session.takePicture = [&](const std::vector<HWND>& windows) {
        if (!encoder.Ready())
            return false;
        // The screen is read now; the PNG is encoded and written while the next step goes on.
        PicturePixels picture = CaptureWindowsPixels(windows);
        if (picture.pixels.empty())
            return false;
        writer.Queue(std::move(picture), session.picturePath, pictureLabel);
        return true;
    };
    const PictureHook unhook{session};
    const PressGate gate{session};
    int failed = 0;
    bool programBroken = false;
    for (const Journey& journey : journeys) {
        if (!only.empty() && std::find(only.begin(), only.end(), journey.name) == only.end())
            continue;
        const bool starts = !journey.steps.empty() && journey.steps.front().name == "lay-out";
        if (programBroken && !starts) {
            std::printf("[%s] skipped: the program was left broken by an earlier journey\n", journey.name.c_str());
            ++failed;
            continue;
        }
        programBroken = false;
        // A journey picked alone that goes on from an earlier one starts with a program of its own.
        std::vector<Step> steps = journey.steps;
        if (!starts && (!session.program || !session.program->Running())) {
            steps.insert(steps.begin(), Launch());
            steps.insert(steps.begin(), LayOut({}));
        }
        RemoveOldPictures(session.shotFolder, journey.name);
        const DWORD started = GetTickCount();
        int number = 0;
        bool ok = true;
        int unwritten = 0;
        for (const Step& step : steps) {
            ++number;
            std::string reason;
            session.picturePath = session.shotFolder + "\\" + PictureName(journey.name, number, step.name);
            char index[8];
            std::snprintf(index, sizeof index, "%02d", number);
            pictureLabel = "[" + journey.name + "] " + index + " " + step.name;
            const DWORD stepStarted = GetTickCount();
            ok = step.act(session, reason);
            if (ok) {
                for (const auto& [caption, expect] : step.expects) {
                    session.windows[caption] = expect;
                    AwaitExpectedWindow(session, caption, expect);
                }
                ok = CheckAfterStep(session, step, reason);
            }
            const bool pictured = step.picturesItself || session.takePicture(PicturedWindows(session, step));
            std::printf("[%s] %02d %-28s %5lu ms %s%s%s\n", journey.name.c_str(), number, step.name.c_str(),
                        static_cast<unsigned long>(GetTickCount() - stepStarted), ok ? "ok" : "FAILED: ",
                        ok ? "" : reason.c_str(), pictured ? "" : " (no picture)");
            std::fflush(stdout);
            unwritten += ReportUnwritten(writer.Take());
            if (!ok) {
                DescribeWindows(session);
                break;
            }
        }
        // A journey is done once its pictures are written: one that could not be fails it, though the
        // program is not broken by that.
        unwritten += ReportUnwritten(writer.Finish());
        const bool passed = ok && unwritten == 0;
        std::printf("[%s] %s in %lu ms\n", journey.name.c_str(), passed ? "passed" : "FAILED",
                    static_cast<unsigned long>(GetTickCount() - started));
        if (!passed)
            ++failed;
        // While a journey is being written, BN_JOURNEY_KEEP_GOING lets the later ones run on whatever
        // state the failed one left.
        if (!ok) {
            if (GetEnvironmentVariableA("BN_JOURNEY_KEEP_GOING", nullptr, 0) == 0) {
                programBroken = true;
                if (session.program)
                    session.program->Kill();
            }
        }
    }
    if (session.program)
        session.program->Kill();
    return failed;
}

Step LayOut(const std::vector<FixtureFile>& fixtures)
{
    Step step;
    step.name = "lay-out";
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
        session.program = std::make_unique<ProgramProcess>();
        session.windows.clear();
        session.handles.clear();
        if (!session.program->Start(session.folder + "\\BabyName.exe", session.folder)) {
            reason = "the program could not be started";
            return false;
        }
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
    return PointerActionStep(caption, target, name, [milliseconds](POINT at) { HoldAt(at, milliseconds); });
}

Step WheelOn(const std::string& caption, const Target& target, int notches, const std::string& name)
{
    return PointerActionStep(caption, target, name, [notches](POINT at) { WheelAt(at, notches); });
}

Step DoubleClickOn(const std::string& caption, const std::string& name, const Target& target)
{
    return PointerStep(caption, target, name, MouseButton::Left, 2);
}

Step TypeInto(const std::string& caption, const Target& field, const std::string& text, const std::string& name)
{
    Step step;
    step.name = name;
    step.pictured = {caption};
    step.act = [=](Session& session, std::string& reason) {
        POINT at;
        HWND unit = nullptr;
        if (!session.Aim(caption, field, at, unit, reason))
            return false;
        ClickAt(at);
        std::string ignored;
        WaitUntilIdle(*session.program, kAnswerMilliseconds, ignored);
        // Select what the field holds, as a person does before typing over it.
        PressKey(VK_END, VK_CONTROL);
        PressKey(VK_HOME, VK_CONTROL, VK_SHIFT);
        if (!PasteText(text)) {
            reason = "the clipboard could not be set";
            return false;
        }
        return true;
    };
    return step;
}

Step Press(WORD key, WORD modifier, const std::string& name)
{
    Step step;
    step.name = name;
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
        const DWORD end = GetTickCount() + 3000;
        while (!FindWindowA("#32768", nullptr) && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(30);
        if (!FindWindowA("#32768", nullptr)) {
            reason = "no popup menu is open";
            return false;
        }
        for (int i = 0; i < n; ++i)
            PressKey(VK_DOWN);
        PressKey(VK_RETURN);
        return true;
    };
    return step;
}

// The box's first visible push button in the order the box made them (是 of 是/否, 确定 of one).
bool WaitUntilForeground(HWND window, int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    while (GetForegroundWindow() != window && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(30);
    return GetForegroundWindow() == window;
}

bool WaitUntilGone(HWND window, int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    while (IsWindow(window) && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(30);
    return !IsWindow(window);
}

// The box's first shown button, or the one whose text starts with `text` when it is given.
static HWND ButtonOf(HWND box, const std::string& text = {})
{
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char kind[16] = {};
        GetClassNameA(child, kind, sizeof kind);
        if (lstrcmpiA(kind, "Button") == 0 && IsWindowVisible(child) && (text.empty() || WindowText(child).rfind(text, 0) == 0))
            return child;
    }
    return nullptr;
}

static std::string RectText(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// A message box opens centred on the shown window that owns it, as far as the screen's work area lets
// it, and wholly inside that area: its caption and buttons never lie over what it is about nor off the
// screen.
static bool BoxPlacedOnOwner(HWND box, std::string& reason)
{
    RECT placed = {}, owner = {};
    GetWindowRect(box, &placed);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    const int width = placed.right - placed.left, height = placed.bottom - placed.top;
    if (placed.left < area.left || placed.top < area.top || placed.right > area.right || placed.bottom > area.bottom) {
        reason = "the message box lies at " + RectText(placed) + ", outside the screen's work area " + RectText(area);
        return false;
    }
    HWND ownerWindow = GetWindow(box, GW_OWNER);
    if (!ownerWindow || !IsWindowVisible(ownerWindow) || IsIconic(ownerWindow) || !GetWindowRect(ownerWindow, &owner))
        return true;
    const auto clamp = [](int v, int low, int high) { return std::max(low, std::min(v, high)); };
    const int left = clamp((owner.left + owner.right - width) / 2, area.left, area.right - width);
    const int top = clamp((owner.top + owner.bottom - height) / 2, area.top, area.bottom - height);
    if (std::abs(placed.left - left) > 1 || std::abs(placed.top - top) > 1) {
        reason = "the message box lies at " + RectText(placed) + ", not centred on \"" + WindowText(ownerWindow) +
                 "\" at " + RectText(owner);
        return false;
    }
    return true;
}

Step AnswerBox(const std::string& part, const std::string& name)
{
    return AnswerBoxWith(part, {}, name);
}

Step AnswerBoxWith(const std::string& part, const std::string& button, const std::string& name)
{
    Step step;
    step.name = name;
    step.picturesItself = true;
    step.act = [=](Session& session, std::string& reason) {
        HWND box = session.WaitForMessageBox();
        if (!box) {
            reason = "no message box with \"" + part + "\"";
            return false;
        }
        std::string ignored;
        WaitUntilIdle(*session.program, kAnswerMilliseconds, ignored);
        const std::string text = session.MessageBoxText(box);
        session.boxText = text;
        if (session.takePicture)
            session.takePicture({box});
        else
            SaveWindowsPicture({box}, session.picturePath);
        if (FindWholeText(text, part) == std::string::npos) {
            reason = "the message box says " + text + ", not \"" + part + "\"";
            return false;
        }
        if (!BoxPlacedOnOwner(box, reason))
            return false;
        // A person answers the box that came up in front of them: it must be the foreground window,
        // and its button is clicked where it shows.
        if (!WaitUntilForeground(box, 2000)) {
            reason = "the message box is not the foreground window";
            return false;
        }
        HWND answer = ButtonOf(box, button);
        if (!answer) {
            reason = "the message box has no button " + button;
            return false;
        }
        RECT place;
        GetWindowRect(answer, &place);
        const POINT at{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        if (!AwaitInput(session, box, at, "the message box", reason))
            return false;
        ClickAt(at);
        if (!WaitUntilGone(box, 3000)) {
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
        if (!session.Aim(caption, way == CloseWay::CloseButton ? CaptionButton("关闭") : FreeCaption(), at, unit, reason))
            return false;
        ClickAt(at);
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
        const DWORD end = GetTickCount() + kCloseMilliseconds;
        while (IsWindow(window) && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(30);
        session.windows[caption] = Session::Expect::Gone;
        session.handles[caption] = window;
        if (IsWindow(window)) {
            reason = std::string("\"") + caption + "\" was not destroyed within " +
                     std::to_string(kCloseMilliseconds / 1000) + " s (" +
                     (IsWindowVisible(window) ? "still shown" : "hidden") + ")";
            return false;
        }
        return true;
    };
    step.pictured = {kMainCaption};
    return step;
}

Step ExpectExit(DWORD code, int milliseconds, const std::string& name)
{
    Step step;
    step.name = name;
    step.act = [=](Session& session, std::string& reason) {
        if (!session.program || !session.program->WaitForExit(milliseconds)) {
            reason = "the program did not end within " + std::to_string(milliseconds) + " ms";
            return false;
        }
        if (session.program->ExitCode() != code) {
            reason = "the program ended with code " + std::to_string(session.program->ExitCode());
            return false;
        }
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
    step.act = std::move(check);
    step.pictured = std::move(pictured);
    return step;
}

}  // namespace journey
