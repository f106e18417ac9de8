#pragma once
// The rules of what a step opens and of what a window shows of its choices, checked after every step
// (CheckRules): a window the program opens comes up in front with the keyboard, the buttons of a
// message box stand in one line, the chosen radio button of a group shows its dot, a menu a key opens
// has a chosen item, and a modal window shows while its owner waits for it.
#include <vector>

#include "tools/journey/explorer/explore_step_seen.h"

namespace journey {

// A window the step opened is the active one, or owns the active one (a message box it opened at once).
void CheckOpenedWindowActive(const StepSeen& step, std::vector<Finding>& found);
// The push buttons of a message box in front share one top.
void CheckMessageBoxButtonsInLine(const ProgramView& view, std::vector<Finding>& found);
// In the window in front, the dot of a chosen radio button can be told from the middle of the indicator
// of a radio beside it that is not chosen: their darkest pixels there differ (the pointer on neither: it
// lights a radio up).
void CheckChosenRadioShows(const ProgramView& view, std::vector<Finding>& found);

// A menu of the program's own that a key opened has a chosen item, and Return, the next key, acts on it:
// after Return the menu is gone and what the entry does shows (a window opens, the page changes or a text
// of the main window does). Return in a menu without a chosen item closes it and does nothing. (A list's
// menu is judged on a selected row, which its entries act on.)
void CheckMenuKeyChoice(const StepSeen& step, std::vector<Finding>& found);
// While a window is disabled by a modal one, that modal window shows and takes input: a window it owns
// is enabled and not minimised. (A disabled window minimised itself, the whole program put away, waits
// for nothing a person could miss.)
void CheckModalShown(const ProgramView& view, std::vector<Finding>& found);

// Where a radio button's dot lies on the screen, as the skin draws it: a square of 6 pixels in the
// middle of the indicator circle at the left, halfway down the control.
RECT RadioDotArea(const RECT& control);

}  // namespace journey
