#include "tools/journey/runner/journey_runner.h"

#include <algorithm>
#include <cstdio>

#include "tools/journey/shared/picture_writer.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

// The picture's file name: <journey>-<NN>-<step>.png.
std::string PictureName(const std::string& journeyName, int number, const std::string& step)
{
    char index[8];
    std::snprintf(index, sizeof index, "%02d", number);
    return journeyName + "-" + index + "-" + step + ".png";
}

// The input a step sends reaches the program asynchronously: on a loaded machine the program can be
// idle once before it has read it, so a window the step opens, hides or closes is given time to do so,
// as long as a window may take to answer (a window seen before, then closed, is looked for again by its
// caption).
void AwaitExpectedWindow(Session& session, const std::string& caption, Session::Expect expect)
{
    constexpr int kWindowMilliseconds = kAnswerMilliseconds;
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

// The wait lasts while the journeys run; the explorer presses at once.
struct PressGate {
    explicit PressGate(const Session& session) { SetPressGate([&session](POINT at) { AwaitWindowAtPoint(session, at); }); }
    ~PressGate() { SetPressGate(nullptr); }
};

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

std::string Described(const std::vector<StrayProgram>& strays)
{
    std::string text;
    for (const StrayProgram& stray : strays)
        text += (text.empty() ? "" : ", ") + std::string("process ") + std::to_string(stray.processId) + " \"" +
                stray.caption + "\"";
    return text;
}

DWORD KeptProgram(const Session& session)
{
    return session.program && session.program->Running() ? session.program->Id() : 0;
}

void EndStraysLeftBefore(const Session& session, const std::string& journey)
{
    const std::vector<StrayProgram> strays = StrayPrograms(KeptProgram(session));
    if (strays.empty())
        return;
    std::printf("[%s] a program an earlier test left running is ended first: %s%s\n", journey.c_str(),
                Described(strays).c_str(), EndStrayPrograms(strays) ? "" : " (not all could be ended)");
    std::fflush(stdout);
}

// A journey that leaves programs running besides its own fails, and they are ended.
bool LeftStrays(const Session& session, const std::string& journey)
{
    const std::vector<StrayProgram> strays = StrayPrograms(KeptProgram(session));
    if (strays.empty())
        return false;
    std::printf("[%s] FAILED: it left a program running besides its own: %s\n", journey.c_str(),
                Described(strays).c_str());
    std::fflush(stdout);
    EndStrayPrograms(strays);
    return true;
}

}  // namespace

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
        // A program an earlier test left running would put its windows in front of this journey's.
        if (starts)
            EndStraysLeftBefore(session, journey.name);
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
            // Input that could not be given leaves the step undone, whatever it found afterwards.
            if (!InputFailure().empty()) {
                ok = false;
                reason = InputFailure();
            }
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
        for (const std::function<void()>& giveBack : session.atJourneyEnd)
            giveBack();
        session.atJourneyEnd.clear();
        if (ok && LeftStrays(session, journey.name))
            ok = false;
        // A journey is done once its pictures are written: one that could not be fails it, though the
        // program is not broken by that.
        unwritten += ReportUnwritten(writer.Finish());
        const bool passed = ok && unwritten == 0;
        std::printf("[%s] %s in %lu ms\n", journey.name.c_str(), passed ? "passed" : "FAILED",
                    static_cast<unsigned long>(GetTickCount() - started));
        // The same line in the run's file of times, which tools/journey/journeys/journey_seconds.py reads.
        if (!session.timesPath.empty())
            if (FILE* times = std::fopen(session.timesPath.c_str(), "ab")) {
                std::fprintf(times, "[%s] %s in %lu ms\n", journey.name.c_str(), passed ? "passed" : "FAILED",
                             static_cast<unsigned long>(GetTickCount() - started));
                std::fclose(times);
            }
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

}  // namespace journey
