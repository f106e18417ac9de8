/*
 * ProgramProcess starts a program from a narrow or wide path with a given working folder, or
 * attaches to a running process by id, then keeps its process handle to test whether it runs, wait
 * for its exit code or end it. The destructor ends the program and closes the handles. Top-level
 * windows are found by enumerating every window and keeping those of the process, and caption
 * lookup builds on that. WaitUntilIdle lets queued input arrive, waits for input idle, then pings
 * each window.
 */
#include "tools/journey/program_process.h"

#include <algorithm>

#include "runtime/forms/window_text.h"

namespace journey {
namespace {

// Carries the filter and the results through EnumWindows' LPARAM to the callback.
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
    // Returning TRUE keeps the enumeration going over every top-level window.
    return TRUE;
}

}  // namespace

ProgramProcess::~ProgramProcess()
{
    Kill();
    if (info_.hProcess) {
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
}

bool ProgramProcess::Start(const std::string& exePath, const std::string& folder)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + exePath + "\"";
    // Stays STILL_ACTIVE until WaitForExit reads the real exit code.
    exitCode_ = STILL_ACTIVE;
    // The command line goes in a writable buffer because CreateProcessA may change it, and the
    // quotes keep a path with spaces as one argument.
    return CreateProcessA(exePath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                          &startup, &info_) != FALSE;
}

bool ProgramProcess::Start(const std::wstring& exePath, const std::wstring& folder)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + exePath + L"\"";
    exitCode_ = STILL_ACTIVE;
    return CreateProcessW(exePath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                          &startup, &info_) != FALSE;
}

bool ProgramProcess::Attach(DWORD processId)
{
    info_ = PROCESS_INFORMATION();
    // These rights cover what Running, WaitForExit and Kill need.
    info_.hProcess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
    // On failure the id stays 0 and the handle null, so TopLevelWindows returns nothing.
    info_.dwProcessId = info_.hProcess ? processId : 0;
    exitCode_ = STILL_ACTIVE;
    return info_.hProcess != nullptr;
}

bool ProgramProcess::Running() const
{
    // A zero wait that times out means the process object is not yet signalled, so the program is
    // still running.
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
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
    return info_.hProcess ? ProcessTopLevelWindows(info_.dwProcessId, visibleOnly) : std::vector<HWND>();
}

HWND ProgramProcess::FindWindowByCaption(const std::string& caption) const
{
    for (HWND window : TopLevelWindows(true))
        if (WindowText(window) == caption)
            return window;
    return nullptr;
}

bool ProgramProcess::WaitForExit(int milliseconds)
{
    // On a timeout or with no handle, exitCode_ keeps its previous value.
    if (!info_.hProcess || WaitForSingleObject(info_.hProcess, static_cast<DWORD>(milliseconds)) != WAIT_OBJECT_0)
        return false;
    GetExitCodeProcess(info_.hProcess, &exitCode_);
    return true;
}

void ProgramProcess::Kill()
{
    if (Running()) {
        TerminateProcess(info_.hProcess, 1);
        // Waits up to 5 s for the termination to finish before the handles can be closed.
        WaitForSingleObject(info_.hProcess, 5000);
    }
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
    // A program that has already ended counts as idle.
    if (!program.Running())
        return true;
    WaitForInputIdle(program.Handle(), static_cast<DWORD>(answerMilliseconds));
    // Hidden windows are pinged too, and windows destroyed since the enumeration are skipped.
    for (HWND window : program.TopLevelWindows(false)) {
        DWORD_PTR ignored = 0;
        if (!IsWindow(window))
            continue;
        // SMTO_ABORTIFHUNG returns at once for a hung window; a failure counts only if the window
        // still exists, so one that closes meanwhile is not reported.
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
