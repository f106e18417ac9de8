#pragma once
// What a walk reached: the windows it saw, the pages it showed and the controls it acted on (the mouse
// walk: what it clicked or typed into; the keys walk: what held the keyboard focus). The lists of the
// mouse walks and the keys walks, compared, name what the mouse reaches and the keys never do.
#include <set>
#include <string>

#include "tools/journey/explore_actions.h"
#include "tools/journey/explore_view.h"

namespace journey {

class ReachLog {
public:
    // The windows and pages the view shows, and the focused control.
    void NoteView(const ProgramView& view, HWND main);
    // The control a mouse step aimed at, when the step did something there: the control took the focus,
    // or a window, a menu or a page came or went (a click on a plain label reaches nothing).
    void NoteAimed(const WindowView& window, HWND control, const ProgramView& before, const ProgramView& after);
    const std::set<std::string>& Reached() const { return reached_; }
    // One line a thing, UTF-8.
    bool Write(const std::string& path) const;

private:
    std::set<std::string> reached_;
};

}  // namespace journey
