/*
 * Runs a test's child program with its standard output on an anonymous pipe and reads what it
 * writes. The constructor keeps the pipe's read end and hands the write end to the child; the
 * reads block until data comes or the child has ended. ReadLine keeps what came after a line break
 * in unread_, and ReadSome hands that out before reading the pipe again, so mixed reads lose
 * nothing. The destructor ends a child still running.
 */
#include "runtime/testing/child_process.h"

namespace {

std::string FolderOfThisProgram()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string self = path;
    // The folder with its trailing backslash; with no backslash rfind gives npos, and npos + 1 is
    // 0, so the folder is empty.
    return self.substr(0, self.rfind('\\') + 1);
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::string& arguments)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd_, &writeEnd, &inherit, 0))
        return;
    // Only the write end is to pass to the child, which inherits all inheritable handles.
    SetHandleInformation(readEnd_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    // The program's path is quoted so a folder with spaces stays one argument; the arguments go as
    // given.
    std::string commandLine = Quoted(FolderOfThisProgram() + program) + " " + arguments;
    started_ = CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                              &startup, &process_) != 0;
    // The child holds the only write end now: a read ends when the child does.
    CloseHandle(writeEnd);
}

ChildProcess::~ChildProcess()
{
    if (started_) {
        // A child that has already ended is not terminated; 9 is the exit code given to one still
        // running.
        if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0)
            TerminateProcess(process_.hProcess, 9);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
    if (readEnd_)
        CloseHandle(readEnd_);
}

bool ChildProcess::ReadFromPipe(std::string& said)
{
    char buffer[4096];
    DWORD got = 0;
    // ReadFile fails or reads nothing once every write end is closed, that is, once the child has
    // ended.
    if (!started_ || !ReadFile(readEnd_, buffer, sizeof buffer, &got, nullptr) || got == 0)
        return false;
    said.append(buffer, got);
    return true;
}

bool ChildProcess::ReadSome(std::string& said)
{
    // Text that ReadLine has buffered comes first, ahead of newer text in the pipe.
    if (unread_.empty())
        return ReadFromPipe(said);
    said += unread_;
    unread_.clear();
    return true;
}

void ChildProcess::ReadToEnd(std::string& said)
{
    while (ReadSome(said)) {
    }
}

bool ChildProcess::ReadLine(std::string& line)
{
    size_t end;
    while ((end = unread_.find('\n')) == std::string::npos) {
        // A read that fails leaves any partial line in unread_, where ReadSome still finds it.
        if (!ReadFromPipe(unread_))
            return false;
    }
    line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return true;
}

bool ChildProcess::Kill()
{
    // TerminateProcess returns before the child has gone, so the wait makes true mean it has
    // ended.
    return started_ && TerminateProcess(process_.hProcess, 9) &&
           WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0;
}

int ChildProcess::ExitCode(DWORD milliseconds)
{
    DWORD code = 0;
    // -1 also when the child still runs after the wait.
    if (!started_ || WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process_.hProcess, &code))
        return -1;
    return static_cast<int>(code);
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}
