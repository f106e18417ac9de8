#pragma once
// What a walk reached, one line a thing, in the words of tools/journey/explorer/explore_required.txt:
//   window "<caption>"                  a window it saw (but a message box)
//   page "<window>" <header>            a page a tab control of the window showed (the feature pages of
//                                       趣味工具 and the skin settings' pages too)
//   menu <control>                      a menu the control opened (a list's menu, the help menu)
//   message box <buttons>               a message box, by its buttons from the left (确定; 是 否)
//   rows <control>                      a list that showed rows
//   value <control> <entry>             an entry a drop-down list of a few entries showed chosen
//   kind <class>                        a kind of control it acted on or gave the focus to
//   control "<window>" [page <p>] <class> "<text>" | #<n>   a control it acted on (the mouse walk: what
//                                       it clicked or typed into; both walks: what held the focus)
// The lists of the mouse walks and the keys walks, compared, name what the mouse reaches and the keys
// never do (tools/journey/explorer/explore_gaps.py); the lists of the test command's walks together must hold
// every line the required list names (tools/journey/explorer/explore_coverage.py), and each thing's first step
// tells how many steps a walk takes to reach it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/journey/explorer/explore_actions.h"
#include "tools/journey/explorer/explore_view.h"

namespace journey {

// The lines of what shows.
std::string WindowLine(const std::string& caption);
std::string PageLine(const std::string& window, const std::string& page);
// The page each tab control of the window shows, by its header (the skin settings' strip names its
// pages; a tab control without a header row names them all the same). Empty for a control whose page
// has no name.
std::string PageShown(HWND tabs);
// A message box: a dialog of the program (not the system's) with buttons and a text. "" for another
// window.
std::string MessageBoxLine(const WindowView& window);
// A control as a person names it: its window, its page, its kind and its text, or its place among
// the controls of its kind on that page.
std::string ControlName(const WindowView& window, const ControlView& control);
std::string MenuLine(const WindowView& window, const ControlView& opener);
// The entries of a drop-down list of a few entries (at most eight: the name's length, which character,
// a colour scheme), in their order; none for a longer list (the dates') or one that does not answer.
std::vector<std::string> ComboEntries(HWND combo);
std::string ValueLine(const std::string& comboName, const std::string& entry);

class ReachLog {
public:
    // The windows, pages and message boxes the view shows, and the focused control.
    void NoteView(const ProgramView& view, HWND main);
    // The control a mouse step aimed at, when the step did something there: the control took the focus,
    // or a window, a menu or a page came or went (a click on a plain label reaches nothing).
    void NoteAimed(const WindowView& window, HWND control, const ProgramView& before, const ProgramView& after);
    // A menu that the step opened: by the control aimed at, else by the control that had the focus.
    // The menu's line, "" when no menu opened.
    std::string NoteMenu(const ProgramView& before, HWND aimed, const ProgramView& after);
    bool Has(const std::string& line) const { return reached_.count(line) != 0; }
    const std::set<std::string>& Reached() const { return reached_; }
    // A thing the walk did rather than saw (a probe's script taken to its end, explore_probes.h).
    void Note(const std::string& line) { Add(line); }
    // The step of the walk whose looks follow (0: the launch): a thing is noted with the step that
    // first reached it.
    void AtStep(size_t step) { step_ = step; }
    // One line a thing, UTF-8.
    bool Write(const std::string& path) const;
    // The same things, each after the step that first reached it and a tab: how far into its steps a walk
    // reached each (explore_coverage.py tells how many steps the walks had to spare).
    bool WriteFirstSteps(const std::string& path) const;

private:
    void Add(const std::string& line)
    {
        if (reached_.insert(line).second)
            firstStep_[line] = step_;
    }
    std::set<std::string> reached_;
    std::map<std::string, size_t> firstStep_;
    size_t step_ = 0;
};

}  // namespace journey
