#pragma once
// Emptying the process's working set whenever the application loses the activation: the skin carries a
// small utility program (working_set_utility.c, built for the same architecture), writes it as
// "empty.exe" into the Windows folder when no file has that name, and runs it with the process id only
// while the file there holds exactly its bytes: a file of that name it did not put there is left alone. The trim sits behind a
// replaceable action, because activation leaves the process whenever any other window of the desktop
// is activated, so tests count the calls instead of running the utility each time.
#include <windows.h>

#include <string>

// The longest a trim waits for the utility before ending it.
inline constexpr DWORD kTrimWaitMs = 2000;

// The utility's bytes as the program carries them.
std::string WorkingSetUtilityBytes();
// "%windir%\empty.exe"; empty when the variable is not set.
std::string WorkingSetUtilityPath();

struct TrimRun {
    bool written = false;   // the file was missing and was written
    bool ours = false;      // the file holds exactly the given bytes (only then is it run)
    bool started = false;
    bool finished = false;  // it ended by itself within the wait
    DWORD exitCode = 0;     // of a finished run
};
// Writes `bytes` to `path` when no file has that name (under a temporary name first, renamed into place,
// so processes sharing the folder never see half a file), then, when the file holds exactly the bytes,
// runs it, hidden, as "path" <this process's id> and waits at most waitMs; a run still going then is
// ended. A file of that name holding other bytes is neither replaced nor run.
TrimRun RunWorkingSetUtility(const std::string& path, const std::string& bytes, DWORD waitMs = kTrimWaitMs);

// Runs the trim action in force; the system's action runs the carried utility from the Windows folder
// (nothing when "windir" is not set). Blocks the calling thread for at most kTrimWaitMs.
void TrimWorkingSet();
using TrimAction = void (*)();
// Puts an action in force (null: the system's) and returns the one in force before.
TrimAction ReplaceTrimAction(TrimAction action);
