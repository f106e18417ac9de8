#pragma once
// A child program of a test: started from the test program's own folder with its standard output on a
// pipe the test reads, and killed when the test says so or when the object goes. Windows only.
#include <windows.h>

#include <string>

class ChildProcess {
public:
    // Starts `program` (a file in the test program's folder) with the arguments, no window, its standard
    // error and input the test's own.
    ChildProcess(const std::string& program, const std::string& arguments);
    // Kills the child when it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return started_; }
    // Appends what the child wrote next to `said`, waiting for it; false once it has ended with nothing
    // more (or never started).
    bool ReadSome(std::string& said);
    // Appends everything the child writes until it has ended.
    void ReadToEnd(std::string& said);
    // The next line the child wrote, without its line break; false once it has ended without one.
    bool ReadLine(std::string& line);
    // Ends the child at once and waits for it (10 s at most); true when it has ended.
    bool Kill();
    // The child's exit code once it has ended (waiting `milliseconds` at most), or -1.
    int ExitCode(DWORD milliseconds = 20000);

private:
    // Appends the next piece the pipe brings; false once the child has ended with nothing more.
    bool ReadFromPipe(std::string& said);

    HANDLE readEnd_ = nullptr;
    PROCESS_INFORMATION process_ = {};
    bool started_ = false;
    std::string unread_;  // written by the child, not handed out yet
};

// The text in double quotes, as one argument of a command line (a path with spaces).
std::string Quoted(const std::string& text);
