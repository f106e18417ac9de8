/*
 * Finds and ends processes through their top-level windows. Each search passes its state to an
 * EnumWindows callback through the LPARAM; the callback collects matching windows and always
 * returns TRUE, so every window is visited. StrayPrograms picks out other running processes by
 * their program-form class, one entry per process, and EndStrayPrograms terminates them.
 * WaitUntilIdle makes every window of the program answer a message before a journey acts again.
 */
#include "tools/journey/shared/program_process.h"

#include "runtime/forms/window_text.h"

namespace journey {
namespace {

struct WindowSearch {
    DWORD processId = 0;
    bool visibleOnly = true;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && (!search->visibleOnly || IsWindowVisible(window)))
        search->found.push_back(window);
    return TRUE;
}

// The program's forms are of one window class (runtime/forms).
constexpr char kProgramFormClass[] = "BnForm";

BOOL CALLBACK CollectStray(HWND window, LPARAM data)
{
    // First is the process to keep; second is the list so far, which is also checked so that each
    // process is listed once.
    auto* strays = reinterpret_cast<std::pair<DWORD, std::vector<StrayProgram>>*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == GetCurrentProcessId() || owner == strays->first)
        return TRUE;
    // A class name longer than the buffer is cut short, and a cut name can never equal the short
    // form class.
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) != kProgramFormClass)
        return TRUE;
    for (const StrayProgram& known : strays->second)
        if (known.processId == owner)
            return TRUE;
    // A process that has ended (one a journey just ended) leaves its windows to the system a moment longer.
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, owner);
    // A process that cannot be opened counts as ended too.
    const bool ended = !process || WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    if (process)
        CloseHandle(process);
    if (ended)
        return TRUE;
    // The stray is named by the caption of the first form window met.
    strays->second.push_back({owner, WindowText(window)});
    return TRUE;
}

}  // namespace

std::vector<StrayProgram> StrayPrograms(DWORD keep)
{
    std::pair<DWORD, std::vector<StrayProgram>> strays{keep, {}};
    EnumWindows(CollectStray, reinterpret_cast<LPARAM>(&strays));
    return strays.second;
}

bool EndStrayPrograms(const std::vector<StrayProgram>& strays)
{
    bool ended = true;
    for (const StrayProgram& stray : strays) {
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, stray.processId);
        // Every stray is tried; one that cannot be opened, refuses to end or is not gone within 5
        // s makes the result false.
        if (!process || !TerminateProcess(process, 1) || WaitForSingleObject(process, 5000) != WAIT_OBJECT_0)
            ended = false;
        if (process)
            CloseHandle(process);
    }
    return ended;
}

std::vector<HWND> ProcessTopLevelWindows(DWORD processId, bool visibleOnly)
{
    WindowSearch search;
    search.processId = processId;
    search.visibleOnly = visibleOnly;
    EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> ProgramProcess::TopLevelWindows(bool visibleOnly) const
{
    return Handle() ? ProcessTopLevelWindows(Id(), visibleOnly) : std::vector<HWND>();
}

HWND ProgramProcess::FindWindowByCaption(const std::string& caption) const
{
    for (HWND window : TopLevelWindows(true))
        if (WindowText(window) == caption)
            return window;
    return nullptr;
}

std::string WindowText(HWND window)
{
    return WindowTextOfAnyProcess(window, kHungWindowMilliseconds);
}

std::string WindowClass(HWND window)
{
    char name[128] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool WaitUntilIdle(const ProgramProcess& program, int answerMilliseconds, std::string& reason)
{
    // Input reaches the program's queue asynchronously: let it arrive, then wait until the program
    // waits for more, then make every window answer.
    Sleep(60);
    // A program that has already ended has no windows to wait for.
    if (!program.Running())
        return true;
    WaitForInputIdle(program.Handle(), static_cast<DWORD>(answerMilliseconds));
    for (HWND window : program.TopLevelWindows(false)) {
        DWORD_PTR ignored = 0;
        if (!IsWindow(window))
            continue;
        // WM_NULL does nothing, so the send returns once the window's thread handles messages;
        // SMTO_ABORTIFHUNG gives up at once on a hung one. A window destroyed in the meantime does
        // not count as not answering.
        if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                                 static_cast<UINT>(answerMilliseconds), &ignored) &&
            IsWindow(window)) {
            reason = "window \"" + WindowText(window) + "\" (" + WindowClass(window) + ") did not answer within " +
                     std::to_string(answerMilliseconds) + " ms";
            return false;
        }
    }
    return true;
}

}  // namespace journey
