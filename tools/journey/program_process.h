#pragma once
// The program as a process of its own: started in its folder, its top-level windows found from
// outside, its end awaited. Nothing here calls into the program.
#include <windows.h>

#include <string>
#include <vector>

namespace journey {

class ProgramProcess {
public:
    ProgramProcess() = default;
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool Start(const std::string& exePath, const std::string& folder);
    // The same for a folder the ANSI code page cannot name.
    bool Start(const std::wstring& exePath, const std::wstring& folder);
    // Takes the running process of that id as the program (one started by another program).
    bool Attach(DWORD processId);
    bool Running() const;
    HANDLE Handle() const { return info_.hProcess; }
    DWORD Id() const { return info_.dwProcessId; }
    // Top-level windows of the process, visible ones only unless asked.
    std::vector<HWND> TopLevelWindows(bool visibleOnly = true) const;
    // The first visible top-level window with this caption (exact), or null.
    HWND FindWindowByCaption(const std::string& caption) const;
    // Waits for the process to end; false when it did not in time. The exit code is kept.
    bool WaitForExit(int milliseconds);
    DWORD ExitCode() const { return exitCode_; }
    // Ends a process that is still running (after a failed journey).
    void Kill();

private:
    PROCESS_INFORMATION info_ = {};
    DWORD exitCode_ = STILL_ACTIVE;
};

// Top-level windows of any process by its id, visible ones only unless asked.
std::vector<HWND> ProcessTopLevelWindows(DWORD processId, bool visibleOnly = true);

// How long a window of the program may take to answer (or to give its text) before it counts as not
// answering: the system's own measure of a window that stopped answering. On a loaded machine a window
// can take seconds (a popup menu over the maximised main window, the main window laying itself out
// again after being maximised).
inline constexpr int kHungWindowMilliseconds = 5000;

// Text and class of a window of any process (the text through a sent WM_GETTEXT,
// kHungWindowMilliseconds at most).
std::string WindowText(HWND window);
std::string WindowClass(HWND window);

// Waits until the process has handled the input given to it: it is idle, and each of its windows
// answers a sent WM_NULL. False when a window did not answer within the given time (a hang).
bool WaitUntilIdle(const ProgramProcess& program, int answerMilliseconds, std::string& reason);

}  // namespace journey
