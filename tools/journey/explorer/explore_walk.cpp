#include "tools/journey/explorer/explore_walk.h"

#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <set>

#include "skin/core/caption_tips.h"
#include "tools/journey/explorer/explore_actions.h"
#include "tools/journey/explorer/explore_objects.h"
#include "tools/journey/explorer/explore_probes.h"
#include "tools/journey/explorer/explore_process.h"
#include "tools/journey/explorer/explore_program.h"
#include "tools/journey/explorer/explore_reach.h"
#include "tools/journey/explorer/explore_results.h"
#include "tools/journey/shared/program_folder.h"
#include "tools/journey/shared/program_process.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

constexpr int kAnswerMilliseconds = 2000;
constexpr int kSettleMilliseconds = 3000;  // how long a rule may take to hold again after a step
// ... and longer while a window still moves or changes its size (a closing window shrinks by its timer,
// which a busy machine slows), up to this.
constexpr int kSettleMostMilliseconds = 20000;
constexpr int kLaunchMilliseconds = 20000;
constexpr size_t kPicturesKept = 5;

// The program of a walk: started in a fresh copy of its folder, its main window and the thread that
// runs its windows known.
struct RunningProgram {
    std::unique_ptr<ProgramProcess> process;
    HWND main = nullptr;
    HANDLE interfaceThread = nullptr;

    RunningProgram() = default;
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram() { Reset(); }
    void Reset()
    {
        if (process)
            process->Kill();
        // A wait left on a window that did not answer reads the process object until it ends: an object
        // it still reads is kept for the rest of the run.
        if (!EndLeftWaits())
            static_cast<void>(process.release());
        process.reset();
        if (interfaceThread)
            CloseHandle(interfaceThread);
        interfaceThread = nullptr;
        main = nullptr;
    }
};

bool Launch(const WalkOptions& options, RunningProgram& program, std::string& reason)
{
    program.Reset();
    const FixtureFile surname = {"data\\setsoft.ini", std::string("[编辑框]\r\n编辑框_姓1=") + StartSurname(options.seed) + "\r\n"};
    if (!LayOutProgramFolder(options.programSource, options.folder, {surname}, reason))
        return false;
    program.process = std::make_unique<ProgramProcess>();
    if (!program.process->Start(options.folder + "\\BabyName.exe", options.folder)) {
        reason = "the program could not be started";
        return false;
    }
    const DWORD end = GetTickCount() + kLaunchMilliseconds;
    while (!(program.main = program.process->FindWindowByCaption(kMainCaption)) && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(50);
    if (!program.main) {
        reason = "no main window within 20 s";
        return false;
    }
    program.interfaceThread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, GetWindowThreadProcessId(program.main, nullptr));
    if (!Answers(*program.process, program.interfaceThread, reason))
        return false;
    WaitForPaints(program.process->TopLevelWindows(true), 2000);
    return true;
}

std::vector<HWND> ShownWindows(const ProgramView& view)
{
    std::vector<HWND> windows;
    for (const WindowView& window : view.windows)
        windows.push_back(window.window);
    return windows;
}

// Whether the step closed the main window on purpose: the program is then expected to end.
bool ClosesProgram(const Action& action, const ProgramView& before, HWND main)
{
    const WindowView* front = before.Front();
    const bool mainInFront = front && front->window == main;
    return (action.window == kMainCaption && action.Clicks(Aim::Caption, kCloseTip)) ||
           (action.IsKey(kKeyAltF4) && mainInFront);
}

// The main window's question before it closes (names collected and not exported): a message box of the
// program in front.
bool AsksBeforeClosing(const ProgramView& view)
{
    const WindowView* front = view.Front();
    return front && front->kind == kDialogClass;
}

// Whether the two looks show the same windows in the same places.
bool WindowsStill(const ProgramView& earlier, const ProgramView& later)
{
    if (earlier.windows.size() != later.windows.size())
        return false;
    for (size_t i = 0; i < later.windows.size(); ++i) {
        const WindowView& a = earlier.windows[i];
        const WindowView& b = later.windows[i];
        if (a.window != b.window || !EqualRect(&a.place, &b.place))
            return false;
    }
    return true;
}

// The findings of the rules once they have had the time to hold again (a window closing with its
// animation, a page being painted), leaving out faults already told.
std::vector<Finding> SettledFindings(RunningProgram& program, StepSeen seen, const std::set<std::string>& told,
                                     ProgramView& after)
{
    const DWORD start = GetTickCount();
    std::vector<Finding> fresh;
    ProgramView earlier;
    for (bool first = true;; first = false) {
        after = LookAt(*program.process);
        WaitForPaints(ShownWindows(after), 500);
        after = LookAt(*program.process);
        seen.after = &after;
        fresh.clear();
        for (const Finding& finding : CheckRules(seen))
            if (!told.count(finding.Key()))
                fresh.push_back(finding);
        const int waited = static_cast<int>(GetTickCount() - start);
        const bool moving = first || !WindowsStill(earlier, after);
        if (fresh.empty() || waited >= kSettleMostMilliseconds || (waited >= kSettleMilliseconds && !moving))
            return fresh;
        earlier = after;
        Sleep(100);
        std::string ignored;
        WaitUntilIdle(*program.process, kAnswerMilliseconds, ignored);
    }
}

// The surname in the box when a step presses 生成 (or 继续) of the main window, by the page shown.
void NoteGenerating(const ProgramView& before, const Action& action, HWND main, SurnamesByPage& surnames)
{
    const WindowView* window = before.Of(main);
    if (!window || before.Front() != window)
        return;
    const auto generating = [](const std::string& text) { return text == kGenerateText || text == kContinueText; };
    const ControlView* focus = window->Of(before.focus);
    const bool pressed =
        (action.verb == Verb::Click && action.target.aim == Aim::Text && generating(action.target.name)) ||
        ((action.IsKey(kKeyEnter) || action.IsKey(kKeySpace)) && focus &&
         focus->kind == WC_BUTTONA && generating(focus->text));
    HWND tabs = MainTabs(before, main);
    const std::string surname = SurnameInBox(*window);
    if (pressed && tabs && !surname.empty())
        surnames[PageShown(tabs)].insert(surname);
}

// The program as it shows a replayed step's target, waited for up to 5 s: the program may show it later
// than it did when the walk was saved (the rows a run is adding, on a busy machine). A step that still
// cannot be aimed then fails the replay.
ProgramView AwaitStepTarget(const RunningProgram& program, const Action& action, ProgramView view)
{
    constexpr int kTargetMilliseconds = 5000;
    if (!action.AimsAtWindow())
        return view;
    const DWORD end = GetTickCount() + kTargetMilliseconds;
    for (;;) {
        const WindowView* window = StepWindow(view, action.window);
        POINT at;
        HWND control = nullptr;
        std::string reason;
        if ((window && AimAt(*window, action.target, at, control, reason)) || static_cast<int>(end - GetTickCount()) <= 0)
            return view;
        Sleep(100);
        view = LookAt(*program.process);
    }
}

// The program as it shows once the keys land in the window in front, waited for up to 2 s before a key
// or a paste: a window that has just come up (a message box after a click) may show before it takes the
// focus, and a key given meanwhile goes to the control that had it, as a person's would.
ProgramView AwaitKeysTarget(const RunningProgram& program, const Action& action, ProgramView view)
{
    constexpr int kKeysMilliseconds = 2000;
    if (action.AimsAtWindow())
        return view;
    const DWORD end = GetTickCount() + kKeysMilliseconds;
    for (;;) {
        const WindowView* front = view.Front();
        const bool lands = view.inMenu || !front || !IsWindowEnabled(front->window) ||
                           (view.focus && (view.focus == front->window || IsChild(front->window, view.focus)));
        if (lands || static_cast<int>(end - GetTickCount()) <= 0)
            return view;
        Sleep(50);
        view = LookAt(*program.process);
    }
}

// The findings an earlier walk of the same name left: only this walk's stay to be looked at.
void RemoveOldFindings(const std::string& folder, const std::string& name)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\" + name + "-finding-*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
        RemoveFolderTree(folder + "\\" + found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
}

}  // namespace

std::string WalkName(const WalkOptions& options)
{
    if (options.replay)
        return "replay-" + options.replayName;
    return std::string(options.mode == WalkMode::Keys ? "keys-" : "") + "seed-" + std::to_string(options.seed);
}

WalkReport Walk(const WalkOptions& options)
{
    PictureEncoder encoder;
    WalkReport report;
    const std::string name = WalkName(options);
    const std::string modeName = options.mode == WalkMode::Keys ? "keys" : "mouse";
    SeededDraw draw(options.seed);
    std::set<std::string> told;
    ReachLog reach;
    WalkMemory memory;
    bool closeAsked = false;  // the main window's close asked its question, which is not answered yet
    PictureRing pictures(kPicturesKept);
    StepList sinceLaunch{options.seed, modeName, "", {}};
    RunningProgram program;
    ProbeMemory probes;
    ObjectGrowth growth;
    SurnamesByPage surnames;
    std::set<std::string> surnamesHeld;
    const auto noteSurnameHeld = [&](const ProgramView& view) {
        if (const WindowView* main = view.Of(program.main))
            if (const std::string surname = SurnameInBox(*main); !surname.empty())
                surnamesHeld.insert(surname);
    };

    auto tell = [&](const Finding& finding) {
        told.insert(finding.Key());
        report.findings.push_back(finding);
        report.findingSteps.push_back({report.steps, finding.Key()});
        StepList saved = sinceLaunch;
        saved.findingKey = finding.Key();
        const std::string folder =
            SaveFinding(options.outFolder, name + "-finding-" + std::to_string(report.findings.size()), saved, finding, pictures);
        report.savedFolders.push_back(folder);
        std::printf("[%s] FINDING %s\n    %s\n    saved in %s\n", name.c_str(), finding.Key().c_str(),
                    finding.detail.c_str(), folder.c_str());
        std::fflush(stdout);
    };
    auto relaunch = [&]() {
        std::string reason;
        sinceLaunch.steps.clear();
        pictures.Clear();
        probes = ProbeMemory{};
        growth = ObjectGrowth{};
        surnames.clear();
        surnamesHeld.clear();
        if (!Launch(options, program, reason)) {
            tell({kRuleProgramStarts, "the program does not start", reason});
            return false;
        }
        // The rules hold from the start: the launch is checked as a step without input.
        const ProgramView launched = LookAt(*program.process);
        noteSurnameHeld(launched);
        StepSeen seen;
        seen.before = &launched;
        seen.main = program.main;
        seen.surnamesHeld = &surnamesHeld;
        ProgramView after;
        const std::vector<Finding> found = SettledFindings(program, seen, told, after);
        pictures.Add(CaptureWindowsPicture(ShownWindows(after)), "step-0000-launch");
        for (const Finding& finding : found)
            tell(finding);
        return true;
    };

    RemoveOldFindings(options.outFolder, name);
    if (!relaunch())
        return report;
    const DWORD started = GetTickCount();
    size_t replayed = 0;
    for (;;) {
        if (options.replay ? replayed >= options.replay->steps.size()
                           : (options.seconds > 0 && static_cast<int>(GetTickCount() - started) >= options.seconds * 1000) ||
                                 (options.steps > 0 && report.steps >= static_cast<size_t>(options.steps)))
            break;
        ProgramView before = LookAt(*program.process);
        // A replay follows the probes too (their memory and what they conclude); its steps are the
        // saved ones, which the probes took in the first place.
        std::optional<Action> probe;
        {
            std::vector<Finding> concluded;
            probe = ProbeFor(before, program.main, options.mode, probes, draw, concluded);
            for (const Finding& finding : concluded)
                if (!told.count(finding.Key()))
                    tell(finding);
        }
        const Action action = options.replay ? options.replay->steps[replayed++]
                              : probe        ? *probe
                                             : Draw(ChoicesIn(before, program.main, options.mode, draw, memory), before,
                                                    program.main, options.mode, memory, reach, draw);
        if (options.replay)
            before = AwaitStepTarget(program, action, std::move(before));
        before = AwaitKeysTarget(program, action, std::move(before));
        const std::string place = PlaceOf(before, program.main, action);
        const std::string destination = DestinationOf(before, program.main, action, memory);
        sinceLaunch.steps.push_back(action);
        ++report.steps;
        reach.AtStep(report.steps);
        StepSeen seen;
        seen.before = &before;
        seen.action = &action;
        seen.main = program.main;
        seen.pageBefore = MainPage(before, program.main);
        seen.generatorIdleBefore = GeneratorIdle(before, program.main);
        seen.sideListTopBefore = SideListFirstRowTop(before, program.main);
        seen.surnames = &surnames;
        noteSurnameHeld(before);
        seen.surnamesHeld = &surnamesHeld;
        seen.keyMenu = probes.keyMenuFresh && before.OfKindShown(kMenuClass) ? probes.keyMenu : std::string();
        seen.minimisedOnPurpose = probes.MinimisedOnPurpose();
        seen.captionKeys = action.verb == Verb::Key && (action.key == kKeyF10 || memory.inCaption);
        NoteGenerating(before, action, program.main, surnames);
        ScreenShot frontBefore;
        if (action.verb == Verb::Key && before.Front()) {
            frontBefore = TakeScreenShot(before.Front()->place);
            seen.frontBefore = &frontBefore;
        }

        std::string reason;
        HWND aimed = nullptr;
        const auto settle = [&]() {
            std::string ignored;
            WaitUntilIdle(*program.process, kAnswerMilliseconds, ignored);
        };
        const bool done = PerformAction(before, action, settle, aimed, reason);
        std::printf("[%s] %04u %s%s\n", name.c_str(), static_cast<unsigned>(report.steps), action.Line().c_str(),
                    done ? "" : ("   (not taken: " + reason + ")").c_str());
        std::fflush(stdout);
        // A replay takes every saved step, or it no longer shows what its list was saved for.
        if (options.replay && !done) {
            tell({kRuleReplayTakesEveryStep, "a saved step cannot be taken",
                  "step " + std::to_string(replayed) + " of " + std::to_string(options.replay->steps.size()) + ", " +
                      action.Line() + ": " + reason});
            break;
        }

        // A main window closed on purpose plays its closing effect, and then the program ends; one that
        // holds collected names not exported asks first, and the answer to the question (否, or 是 once
        // the names are written) ends it then.
        const bool closesNow = done && ClosesProgram(action, before, program.main);
        const bool closes = closesNow || (closeAsked && program.process->WaitForExit(kLaunchMilliseconds / 4));
        if (const std::optional<Finding> ended = CheckProcess(*program.process, program.interfaceThread, closes, VerbWord(action.verb))) {
            tell(*ended);
            closeAsked = false;
            if (options.replay || !relaunch())
                break;
            continue;
        }
        if (closesNow && program.process->Running())
            closeAsked = true;
        else if (closeAsked && program.process->Running() && !AsksBeforeClosing(LookAt(*program.process)))
            closeAsked = false;  // 取消: the window stays
        if (!program.process->Running()) {  // closed on purpose, as it should
            closeAsked = false;
            if (options.replay || !relaunch())
                break;
            continue;
        }
        ProgramView after;
        std::vector<Finding> fresh = SettledFindings(program, seen, told, after);
        noteSurnameHeld(after);
        const size_t reachedBefore = reach.Reached().size();
        reach.NoteView(after, program.main);
        if (const WindowView* window = aimed ? StepWindow(before, action.window) : nullptr)
            reach.NoteAimed(*window, aimed, before, after);
        const std::string menuOpened = reach.NoteMenu(before, aimed, after);
        NoteStepForProbes(probes, action, before, after, program.main, menuOpened);
        for (const std::string& script : probes.scriptsDone)
            reach.Note(script);
        if (probes.justClosed)
            if (std::optional<Finding> grown = growth.NoteClosed(
                    probes.cycling, CountObjects(program.process->Id(), program.process->Handle(), program.main)))
                fresh.push_back(*grown);
        NoteTaken(memory, action, place, destination, reach.Reached().size() > reachedBefore, menuOpened, before, after,
                  program.main);
        HBITMAP picture = CaptureWindowsPicture(ShownWindows(after));
        if (options.everyPicture && picture)
            SavePicture(picture, options.outFolder + "\\" + name + "-" + StepPictureName(report.steps, action) + ".png");
        pictures.Add(picture, StepPictureName(sinceLaunch.steps.size(), action));
        for (const Finding& finding : fresh)
            if (!told.count(finding.Key()))
                tell(finding);
    }
    // What a probe concludes from the last step's view (a replay's last step is often a probe's).
    if (program.process && program.process->Running()) {
        std::vector<Finding> concluded;
        ProbeFor(LookAt(*program.process), program.main, options.mode, probes, draw, concluded);
        for (const Finding& finding : concluded)
            if (!told.count(finding.Key()))
                tell(finding);
    }
    program.Reset();
    if (!options.replay) {
        reach.Write(options.outFolder + "\\reach-" + name + ".txt");
        reach.WriteFirstSteps(options.outFolder + "\\first-steps-" + name + ".txt");
    }
    RemoveFolderTree(options.folder);
    return report;
}

}  // namespace journey
