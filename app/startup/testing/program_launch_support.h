#pragma once
// Test and benchmark support: BabyName.exe started as a process of its own, as a person starts it, and
// its main window found and closed from outside.
#include <windows.h>

#include <string>

#include "runtime/testing/started_process.h"

namespace app_test {

// The laid-out program (build/win64/program/BabyName.exe) as a Windows path.
std::string BuiltProgramPath();

class LaunchedProgram {
public:
    // Starts the program with the given current directory (and arguments); false when it could not be
    // started. A program still running when the object goes is killed.
    bool Start(const std::string& exePath, const std::string& currentDirectory, const std::string& arguments = "");
    // Waits until the process shows its main window, has handled every message waiting for it and has
    // nothing left to paint; the window, or null when that did not happen in time.
    HWND WaitForMainWindow(int milliseconds);
    // Asks the main window to close (as its close button does) and waits for the process to end;
    // false when it did not end in time. exitCode() then holds its code.
    bool CloseAndWait(int milliseconds);
    // Waits, however long it takes, until the process ends by itself; false when it cannot be waited for.
    bool WaitUntilEnded();
    DWORD exitCode() const { return process_.ExitCode(); }
    HWND mainWindow() const { return mainWindow_; }
    HANDLE processHandle() const { return process_.Handle(); }

private:
    StartedProcess process_;
    HWND mainWindow_ = nullptr;
};

// The first edit box of the main window's input group: 编辑框_姓1.
HWND FindSurnameEdit(HWND mainWindow);

}  // namespace app_test
