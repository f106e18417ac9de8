#pragma once
// The program as a process of its own: started in its folder, its top-level windows found from
// outside, its end awaited. Nothing here calls into the program.
#include <windows.h>

#include <string>
#include <vector>

#include "runtime/testing/started_process.h"

namespace journey {

// Started (or attached), waited for and killed (after a failed journey) as StartedProcess does.
class ProgramProcess : public StartedProcess {
public:
    // Top-level windows of the process, visible ones only unless asked.
    std::vector<HWND> TopLevelWindows(bool visibleOnly = true) const;
    // The first visible top-level window with this caption (exact), or null.
    HWND FindWindowByCaption(const std::string& caption) const;
};

// Top-level windows of any process by its id, visible ones only unless asked.
std::vector<HWND> ProcessTopLevelWindows(DWORD processId, bool visibleOnly = true);

// Programs of this session other than the runner and `keep` that show the program's windows (a form of
// the program's own class, shown or not): each process id with the caption of its first form.
struct StrayProgram {
    DWORD processId = 0;
    std::string caption;
};
std::vector<StrayProgram> StrayPrograms(DWORD keep);
// Ends them; false when one could not be ended.
bool EndStrayPrograms(const std::vector<StrayProgram>& strays);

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
