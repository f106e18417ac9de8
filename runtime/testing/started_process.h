#pragma once
// A program started as a process of its own, as a person starts it: from its file, in a folder, with
// arguments after its quoted path. What the tests and the tools that start the built program share; a
// process still running when the object goes is killed. Windows only.
#include <windows.h>

#include <string>

class StartedProcess {
public:
    StartedProcess() = default;
    ~StartedProcess();
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    // Starts the program with the folder as its current directory; false when it could not be started.
    bool Start(const std::string& exePath, const std::string& folder, const std::string& arguments = "");
    // The same for a path or folder the ANSI code page cannot name.
    bool Start(const std::wstring& exePath, const std::wstring& folder);
    // Takes the running process of that id as the program (one started by another program).
    bool Attach(DWORD processId);
    bool Running() const;
    HANDLE Handle() const { return info_.hProcess; }
    DWORD Id() const { return info_.dwProcessId; }
    // Waits for the process to end (INFINITE: however long it takes); false when it did not in time or
    // cannot be waited for. The exit code is kept.
    bool WaitForExit(DWORD milliseconds);
    DWORD ExitCode() const { return exitCode_; }
    // Ends a process that is still running and waits for it (5 s at most).
    void Kill();

private:
    PROCESS_INFORMATION info_ = {};
    DWORD exitCode_ = STILL_ACTIVE;
};
