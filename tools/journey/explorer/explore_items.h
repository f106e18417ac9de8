#pragma once
// The controls that draw their items themselves (the navigation bar, the side list, the tab strip of
// the skin settings), found by the question they answer (skin/core/item_place_question.h) and
// remembered, so a step asks each control once in its life what it is.
#include <windows.h>

#include <string>
#include <vector>

#include "tools/journey/explorer/explore_view.h"

namespace journey {

enum class DrawnKind { None, NavigationBar, SideList, TabStrip };

// What the control draws; asked once a control.
DrawnKind KindOfDrawing(HWND control);
// The first shown control of the window that draws items of this kind, or null.
HWND FindDrawing(const WindowView& window, DrawnKind kind);
// The names of the items a control of the kind draws.
const std::vector<std::string>& DrawnItemNames(DrawnKind kind);

// The texts of a tab control's headers, read once a control (the headers do not change).
const std::vector<std::string>& KnownTabHeaders(HWND tabs);
// The headers a click reaches now, in order: shown, named once, and the one found at their own place (a
// header scrolled out of the strip is answered at the strip's left end under Wine).
std::vector<std::string> ClickableTabHeaders(const ProgramView& view, HWND tabs);

}  // namespace journey
