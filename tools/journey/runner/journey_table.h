#pragma once
// A journey: what a parent does with the program, written as a table of steps, each with what the
// runner checks after it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/journey/runner/journey_session.h"

namespace journey {

// How long the windows may take to answer after the main window is maximised or restored: every page
// is laid out and the skin drawn again at the new size, which on a busy machine takes seconds.
inline constexpr int kResizeAnswerMilliseconds = kHungWindowMilliseconds;

struct Step {
    std::string name;  // ASCII: part of the picture's file name
    std::function<bool(Session&, std::string& reason)> act;
    std::vector<std::string> pictured;  // captions of the windows in the picture (empty: every window)
    bool leavesBox = false;             // a message box is expected to stay open after the step
    bool picturesItself = false;        // the step takes its own picture (of what it closes)
    int answerMilliseconds = 0;         // how long each window may take to answer after it (0: 5 s)
    std::vector<std::pair<std::string, Session::Expect>> expects;

    Step& Picture(std::vector<std::string> captions) { pictured = std::move(captions); return *this; }
    Step& LeavesBox() { leavesBox = true; return *this; }
    Step& AnswersWithin(int milliseconds) { answerMilliseconds = milliseconds; return *this; }
    Step& Shows(const std::string& caption) { expects.push_back({caption, Session::Expect::Shown}); return *this; }
    Step& Hides(const std::string& caption) { expects.push_back({caption, Session::Expect::Hidden}); return *this; }
    Step& Closes(const std::string& caption) { expects.push_back({caption, Session::Expect::Gone}); return *this; }
};

struct Journey {
    std::string name;
    std::vector<Step> steps;
};

}  // namespace journey
