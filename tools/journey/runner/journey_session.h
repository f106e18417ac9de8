#pragma once
// The state of one journey session (the program's folder and process, and what the steps expect) and
// the waits of a step for a window that takes its input.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/journey/shared/journey_targets.h"
#include "tools/journey/shared/program_process.h"

namespace journey {

// How long each window of the program may take to answer, before and after a step: a hang guard. The
// system's own measure of a hung window is 5 s of the window's time; a step's work (a maximised window
// laid out and painted again, the names written at a close) takes a second or more of CPU, which a
// machine that gives the program a quarter of a core stretches past it.
inline constexpr int kAnswerMilliseconds = 3 * kHungWindowMilliseconds;

class Session {
public:
    std::string programSource;  // the laid-out build folder
    std::string folder;         // this session's copy
    std::string shotFolder;     // where pictures go
    std::string timesPath;      // where each journey's end is noted with its time, when not empty
    std::unique_ptr<ProgramProcess> program;
    enum class Expect { Shown, Hidden, Gone };
    std::map<std::string, Expect> windows;  // by caption
    std::map<std::string, HWND> handles;    // the last window seen with each caption
    std::string lastText;                   // what a step read, for later steps
    std::string boxText;                    // the last message box answered: "[caption] text"
    size_t mark = 0;                        // a row count a step noted, for later steps
    bool pressOnDisabled = false;           // the press under way is meant for a disabled window
    std::string picturePath;                // the current step's picture
    // What steps took that must be given back when the journey ends, however it ends (a file another
    // program holds): the runner calls each once and empties the list.
    std::vector<std::function<void()>> atJourneyEnd;
    // Pictures the windows as the current step's picture (set by the runner, for a step that pictures
    // itself); false when nothing could be read.
    std::function<bool(const std::vector<HWND>&)> takePicture;

    // A visible top-level window of the program with this caption, waited for up to the given time.
    HWND WaitForWindow(const std::string& caption, int milliseconds = 5000);
    // A visible message box (#32770) of the program, or null.
    HWND MessageBox() const;
    // The message box, waited for up to the given time; null when none came.
    HWND WaitForMessageBox(int milliseconds = 5000) const;
    // The text of a message box: its caption and its statics.
    std::string MessageBoxText(HWND box) const;
    // Finds a unit of a window; false with a reason.
    bool Resolve(const std::string& caption, const Target& target, POINT& screen, HWND& unit, std::string& reason);
    // Finds a unit of a window once the window takes input at the unit's point: the window is shown and
    // enabled, nothing lies in front of it there and the program answers. A pointer step waits for that
    // whatever the step before did (a window that closed and gave its place to this one, a box answered,
    // a page switched); false with a reason when it does not come within 5 s.
    bool Aim(const std::string& caption, const Target& target, POINT& screen, HWND& unit, std::string& reason);
};

// Waits until the window takes input at the point; false with the reason when it does not in time.
bool AwaitInput(const Session& session, HWND window, POINT at, const std::string& caption, std::string& reason);
// The wait before every press and turn of the wheel, also of steps that find their point themselves:
// the window at the point is shown and enabled and the program answers (at most 5 s; the step then
// acts anyway and its checks tell what came of it).
void AwaitWindowAtPoint(const Session& session, POINT at);

}  // namespace journey
