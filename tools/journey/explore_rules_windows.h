#pragma once
// The rules of what a step opens and of what a window shows of its choices, checked after every step
// (CheckRules): a window the program opens comes up in front with the keyboard, the buttons of a
// message box stand in one line, and the chosen radio button of a group shows its dot.
#include <vector>

#include "tools/journey/explore_rules.h"

namespace journey {

// A window the step opened is the active one, or owns the active one (a message box it opened at once).
void CheckOpenedWindowActive(const StepSeen& step, std::vector<Finding>& found);
// The push buttons of a message box in front share one top.
void CheckMessageBoxButtonsInLine(const ProgramView& view, std::vector<Finding>& found);
// In the window in front, the dot of a chosen radio button can be told from the middle of the indicator
// of a radio beside it that is not chosen: their darkest pixels there differ (the pointer on neither: it
// lights a radio up).
void CheckChosenRadioShows(const ProgramView& view, std::vector<Finding>& found);

// Where a radio button's dot lies on the screen, as the skin draws it: a square of 6 pixels in the
// middle of the indicator circle at the left, halfway down the control.
RECT RadioDotArea(const RECT& control);

}  // namespace journey
