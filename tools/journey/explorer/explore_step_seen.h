#pragma once
// What a step did and what the explorer saw before and after it, the finding a rule makes of it, and the
// names and places the rules read off a view. The rules (explore_rules.h, explore_rules_windows.h,
// explore_results.h) and the walk's record stand on it; it stands on none of them.
#include <windows.h>

#include <climits>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/journey/explorer/explore_actions.h"
#include "tools/journey/explorer/explore_rule_names.h"
#include "tools/journey/explorer/explore_view.h"

namespace journey {

struct Finding {
    std::string rule;     // the rule's name (explore_rule_names.h)
    std::string subject;  // what broke the rule, the same for the same fault
    std::string detail;   // what was seen this time
    std::string Key() const { return rule + ": " + subject; }
};

// The screen's pixels of an area, row by row.
struct ScreenShot {
    RECT place = {};
    std::vector<COLORREF> pixels;
};
ScreenShot TakeScreenShot(const RECT& place);

// The surnames in the box each time 生成 (or 继续) was pressed on a page, by the page's header: what the
// rows of its result list were made with.
using SurnamesByPage = std::map<std::string, std::set<std::string>>;

// What a step did and what the explorer saw before and after it.
struct StepSeen {
    const ProgramView* before = nullptr;
    const Action* action = nullptr;  // null right after the launch
    const ProgramView* after = nullptr;
    HWND main = nullptr;             // the main window the launch showed
    int pageBefore = -1;             // the main tab control's page before the step
    bool generatorIdleBefore = true; // 生成 could be pressed before the step
    LONG sideListTopBefore = LONG_MIN;  // where the side list's first row lay before the step
    const ScreenShot* frontBefore = nullptr;  // the window in front before a key step, as it showed
    const SurnamesByPage* surnames = nullptr;
    const std::set<std::string>* surnamesHeld = nullptr;  // every surname the box held since the launch
    bool captionKeys = false;  // a key after F10: the window itself may hold the keys for its caption buttons
    std::string keyMenu;       // the program's menu in front, when the step before opened it by a key (its reach line)
    bool minimisedOnPurpose = false;  // the walk minimised a window and has not restored it yet
};

// A control named as a person would find it (its kind and its text), and a window by its caption and kind.
std::string Named(const ControlView& control);
std::string WindowNamed(const WindowView& window);
// An open pop-up menu or the list of a drop-down list.
bool IsMenuOrDropList(const WindowView& window);

// The main window's tab control and its page (-1 when it is not shown).
HWND MainTabs(const ProgramView& view, HWND main);
int MainPage(const ProgramView& view, HWND main);
// Where the side list's first row lies on the screen (LONG_MIN when the list is not shown).
LONG SideListFirstRowTop(const ProgramView& view, HWND main);
// Whether 生成 is shown and can be pressed.
bool GeneratorIdle(const ProgramView& view, HWND main);
// A dialog of the system's own, not the program's: a common file dialog (the save dialog of 导出自选)
// or one of Wine's (its About box, reached through the system's window menu).
bool IsSystemDialog(const WindowView& window);

}  // namespace journey
