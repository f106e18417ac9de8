#pragma once
// Steps a walk takes on purpose, because some rules show only when input tries them:
// - the side list with rows out of its view: its down arrow is held, once at each place of the rows,
//   until the last row shows or the rows stop moving (a rule then tells whether they moved), and the
//   keys try it too: Tab until the focus is in the list (or has gone round the window without it),
//   then End and Down until the last row shows;
// - the navigation bar after the page changed by other means (the page tabs, the keys, a menu): the
//   bar's highlight cannot be read from outside, but an item the bar still takes for the current one
//   does nothing when clicked, so now and then the item clicked last is clicked again, once each item
//   in a walk (a rule then tells whether its page shows).
// - a window a parent opens (the report, the calendar, the skin settings, ...): once a walk has closed
//   it the first time, it opens it again by the steps that first opened it and closes it with Escape,
//   until it has closed kClosingsCounted times; the walk counts the program's objects after each
//   closing (tools/journey/explorer/explore_objects.h).
// - the keys walk and a name's report: while it has not opened the report, on a page whose result list
//   shows rows it tabs to the list, selects a row with Down and presses Enter; on such a page without
//   rows it tabs to 生成 and presses Enter, once a walk; and while it has not opened the calendar, on
//   趣味工具 it tabs to the side list and presses End and Enter (these windows are where the keys must
//   reach, and the ways there are long for a walk by chance).
// - a menu of the program's own that a key opened (a list's menu on a selected row): Return at once,
//   the first time a walk opens that menu so (a rule then tells whether it acted on a chosen item,
//   explore_rules_windows.h);
// - the mouse walk, once a walk each (the two scripts from its 30th step on): on 组合模式, a list typed
//   into the pool as parents write it (明、华、伟) and 生成 pressed (a rule then reads the names listed);
//   on 宝宝取名, 二字 chosen, a compound surname typed, 生成 pressed, 王 typed while the run goes on, 停止
//   pressed and the report of a row of the compound surname and one character opened (a rule then
//   compares the report's grids with the row's surname);
//   a script not begun by the 80th step has its page's tab clicked, so that every mouse walk takes both;
//   and a window that keeps the main window disabled minimised by its caption button, then restored by
//   a double click on its strip (and on the main window's, when the program put itself away as a whole).
// Probes are steps like any other: the step list holds them, so a replay takes them too. A mouse walk
// that takes a script to its last step reaches it (kListedNamesScript, kSurnameScript), which each of the
// test command's mouse walks must (explore_required.txt).
#include <windows.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/journey/explorer/explore_actions.h"
#include "tools/journey/explorer/explore_choices.h"
#include "tools/journey/explorer/explore_rules.h"
#include "tools/journey/explorer/explore_view.h"

namespace journey {

// The reach lines of the mouse walk's two scripts taken to their last step.
inline constexpr char kListedNamesScript[] = "probe names listed as parents write them";
inline constexpr char kSurnameScript[] = "probe a compound surname's row reported";

struct ProbeMemory {
    std::set<std::pair<HWND, LONG>> arrowsHeld;  // the side list and where its first row lay
    std::string lastNavigationItem;              // the item clicked last, and the page it left shown
    int pageAfterNavigation = -1;
    std::set<std::string> navigationProbed;      // the items clicked again, once each a walk
    // The keys' try of the side list: begun, ended, the presses so far, the focus after the first Tab.
    bool keysBegun = false, keysEnded = false;
    int tabs = 0, presses = 0;
    HWND firstFocus = nullptr;
    // The window opened and closed again: its caption, the steps that opened it, the next of them to
    // take, how often it closed; the windows done so.
    std::string cycling;
    std::vector<Action> opening;
    size_t openingStep = 0;
    int closings = 0;
    bool justClosed = false;  // the last step closed it
    bool escaped = false;     // Escape was pressed to close it
    std::set<std::string> cycled;
    std::map<std::string, std::vector<Action>> openings;  // the steps that first opened each window
    // The keys' way to a name's report: seen, 生成 pressed, the presses of Tab and Enter on the way.
    bool reportSeen = false, generatePressed = false;
    int reportTabs = 0, reportEnters = 0;
    // The keys' way to the calendar: seen, the presses of Tab and of End and Enter on the way.
    bool calendarSeen = false;
    int calendarTabs = 0, calendarPresses = 0;
    std::optional<Action> lastStep;
    // The program's menu a key opened (its reach line) while it shows, whose entries act (a list's menu
    // on a selected row); whether the step before opened it; the menus Return was pressed in.
    std::string keyMenu;
    bool keyMenuFresh = false;
    std::set<std::string> keyMenusReturned;
    int steps = 0;  // the steps of the walk so far
    // The steps taken so far of the two scripts of the mouse walk (-1: not begun; past the last: done),
    // and the scripts taken to their last step (not left halfway), by their reach lines (explore_reach.h).
    int listedNamesStep = -1;
    int surnameStep = -1;
    std::set<std::string> scriptsDone;
    std::string compoundSurname;  // the surname the second script typed
    // The window minimised on purpose: begun (its caption), the clicks on strips since, ended.
    std::string minimised;
    int restoreClicks = 0;
    bool minimiseEnded = false;
    bool MinimisedOnPurpose() const { return !minimised.empty() && !minimiseEnded; }
};

// A probe for the view, or none; a probe the view ends may tell a finding.
std::optional<Action> ProbeFor(const ProgramView& view, HWND main, WalkMode mode, ProbeMemory& memory,
                               SeededDraw& draw, std::vector<Finding>& concluded);
// Notes what a step did that the probes follow; `menuOpened` is the menu the step opened (explore_reach.h).
void NoteStepForProbes(ProbeMemory& memory, const Action& action, const ProgramView& before, const ProgramView& after,
                       HWND main, const std::string& menuOpened);

}  // namespace journey
