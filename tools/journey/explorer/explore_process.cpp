#include "tools/journey/explorer/explore_process.h"

#include <vector>

namespace journey {
namespace {

// The threads of the waits left running (Answers), until they end.
std::vector<HANDLE> g_leftWaits;

constexpr int kAnswerWorkMilliseconds = 2000;   // of the interface thread's own working time
constexpr int kAnswerWallMilliseconds = 15000;  // however busy the machine is
constexpr int kEndMilliseconds = 5000;          // for the closing effect and the end of the process

// The time the thread has worked (user and kernel), in milliseconds.
ULONGLONG WorkedMilliseconds(HANDLE thread)
{
    FILETIME created, ended, kernel, user;
    if (!thread || !GetThreadTimes(thread, &created, &ended, &kernel, &user))
        return 0;
    const auto value = [](const FILETIME& t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return (value(kernel) + value(user)) / 10000;
}

// A wait for the program's windows on a thread of its own: under Wine a message sent with a time limit
// to a window whose thread works without end may never come back once an earlier one timed out, and
// the walk must go on to tell the fault.
struct IdleWait {
    const ProgramProcess* program = nullptr;
    volatile LONG done = 0;
    bool idle = false;
    std::string reason;
};

DWORD WINAPI WaitIdle(void* data)
{
    auto* wait = static_cast<IdleWait*>(data);
    wait->idle = WaitUntilIdle(*wait->program, 500, wait->reason);
    InterlockedExchange(&wait->done, 1);
    return 0;
}

// Whether the program ends within 5 s, or asks first: a message box of its own comes up (the names
// collected in the side box are not kept yet).
bool EndsOrAsks(ProgramProcess& program)
{
    const DWORD end = GetTickCount() + kEndMilliseconds;
    for (;;) {
        if (program.WaitForExit(100))
            return true;
        const ProgramView view = LookAt(program);
        const WindowView* front = view.Front();
        if (front && front->kind == kDialogClass && !IsSystemDialog(*front))
            return true;
        if (static_cast<int>(end - GetTickCount()) <= 0)
            return false;
    }
}

}  // namespace

// On a busy machine the thread gets less of the processor, so the clock on the wall says nothing about
// the program; a thread that waits for something that never comes works no time, so a limit on the
// wall's clock catches that hang.
bool Answers(const ProgramProcess& program, HANDLE interfaceThread, std::string& reason)
{
    const ULONGLONG workedBefore = WorkedMilliseconds(interfaceThread);
    const DWORD end = GetTickCount() + kAnswerWallMilliseconds;
    for (;;) {
        // A wait left waiting is left to the end of the program, which ends its messages (the wait's
        // memory stays with it).
        auto* wait = new IdleWait;
        wait->program = &program;
        HANDLE thread = CreateThread(nullptr, 0, WaitIdle, wait, 0, nullptr);
        if (!thread) {
            delete wait;
            reason = "no thread to wait on";
            return false;
        }
        bool stuck = false;
        while (WaitForSingleObject(thread, 100) == WAIT_TIMEOUT) {
            if (!program.Running())
                break;
            if (WorkedMilliseconds(interfaceThread) - workedBefore >= kAnswerWorkMilliseconds ||
                static_cast<int>(end - GetTickCount()) <= 0) {
                stuck = true;
                break;
            }
        }
        const bool finished = !stuck && wait->done;
        if (finished)
            CloseHandle(thread);
        else
            g_leftWaits.push_back(thread);
        if (finished) {
            const bool idle = wait->idle;
            const std::string unanswered = wait->reason;
            delete wait;
            if (idle || !program.Running())
                return true;
            reason = unanswered;
        } else if (!program.Running()) {
            return true;
        } else {
            reason = "a window did not answer";
        }
        if (WorkedMilliseconds(interfaceThread) - workedBefore >= kAnswerWorkMilliseconds) {
            reason += " (and worked 2 s meanwhile)";
            return false;
        }
        if (static_cast<int>(end - GetTickCount()) <= 0) {
            reason += " (nor within 15 s)";
            return false;
        }
    }
}

bool EndLeftWaits()
{
    constexpr DWORD kLeftWaitMilliseconds = 5000;
    const DWORD end = GetTickCount() + kLeftWaitMilliseconds;
    while (!g_leftWaits.empty()) {
        const int left = static_cast<int>(end - GetTickCount());
        if (WaitForSingleObject(g_leftWaits.back(), left > 0 ? static_cast<DWORD>(left) : 0) != WAIT_OBJECT_0)
            return false;
        CloseHandle(g_leftWaits.back());
        g_leftWaits.pop_back();
    }
    return true;
}

std::optional<Finding> CheckProcess(ProgramProcess& program, HANDLE interfaceThread, bool closesProgram,
                                    const std::string& verb)
{
    // A main window closed on purpose plays its closing effect, and then the program ends (or asks first).
    if (closesProgram && !EndsOrAsks(program))
        return Finding{kRuleProgramRuns, "the program does not end when its main window is closed", "still running after 5 s"};
    std::string reason;
    if (!Answers(program, interfaceThread, reason) && program.Running())
        return Finding{kRuleProgramAnswers, "a window does not answer within 2 s after " + verb, reason};
    if (program.Running())
        return std::nullopt;
    program.WaitForExit(kEndMilliseconds);
    const DWORD code = program.ExitCode();
    if (closesProgram && code == 0)
        return std::nullopt;
    return Finding{kRuleProgramRuns, "the program ended after " + verb + " (exit code " + std::to_string(code) + ")",
                   closesProgram ? "its main window was closed" : "nothing closed it"};
}

}  // namespace journey
