/*
 * Wraps the handles of one Windows process: Start or Attach fills info_ and resets the kept exit
 * code, Running and WaitForExit poll the process handle, and Kill ends it. The destructor kills a
 * process still running before closing the handles info_ holds.
 */
#include "runtime/testing/started_process.h"

StartedProcess::~StartedProcess()
{
    Kill();
    if (info_.hThread)
        CloseHandle(info_.hThread);
    if (info_.hProcess)
        CloseHandle(info_.hProcess);
}

bool StartedProcess::Start(const std::string& exePath, const std::string& folder, const std::string& arguments)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + exePath + "\"" + (arguments.empty() ? "" : " " + arguments);
    // Reset so that ExitCode reads STILL_ACTIVE until a later WaitForExit succeeds.
    exitCode_ = STILL_ACTIVE;
    return CreateProcessA(exePath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                          &startup, &info_) != FALSE;
}

bool StartedProcess::Start(const std::wstring& exePath, const std::wstring& folder)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    // CreateProcessW may write into the command line, so it gets this string's own writable
    // buffer.
    std::wstring commandLine = L"\"" + exePath + L"\"";
    exitCode_ = STILL_ACTIVE;
    return CreateProcessW(exePath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                          &startup, &info_) != FALSE;
}

bool StartedProcess::Attach(DWORD processId)
{
    info_ = PROCESS_INFORMATION();
    // Only the rights Running, WaitForExit and Kill need; no thread handle is opened, so hThread
    // stays null and the destructor skips it.
    info_.hProcess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
    info_.dwProcessId = info_.hProcess ? processId : 0;
    exitCode_ = STILL_ACTIVE;
    return info_.hProcess != nullptr;
}

bool StartedProcess::Running() const
{
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool StartedProcess::WaitForExit(DWORD milliseconds)
{
    if (!info_.hProcess || WaitForSingleObject(info_.hProcess, milliseconds) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(info_.hProcess, &exitCode_) != FALSE;
}

void StartedProcess::Kill()
{
    if (Running()) {
        // Exit code 1; exitCode_ is not updated here, only by WaitForExit.
        TerminateProcess(info_.hProcess, 1);
        WaitForSingleObject(info_.hProcess, 5000);
    }
}
