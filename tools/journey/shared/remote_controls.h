#pragma once
// Reading the controls of another process, as an accessibility tool does: list-view rows, tab headers,
// a trackbar's thumb and the items of the controls that draw them themselves, through messages
// whose buffers live in the program's own memory.
#include <windows.h>

#include <string>
#include <vector>

namespace journey {

// The shown descendants of a window, parents before their children (the order EnumChildWindows gives).
std::vector<HWND> VisibleDescendants(HWND top);
// A visible descendant whose text is exactly this text (or starts with it, when the text ends in
// '*'), or null.
HWND FindByText(HWND top, const std::string& text);
// The nearest visible descendant below the unit with this text, overlapping it across.
HWND FindBelow(HWND top, const std::string& labelText);
// The nearest visible descendant to the right of the unit with this text, on the same line.
HWND FindRightOf(HWND top, const std::string& labelText);
// The visible descendants of this class, parents before their children.
std::vector<HWND> ShownOfClass(HWND top, const std::string& className);
// The n-th (0-based) visible descendant of this class, or null.
HWND FindByClass(HWND top, const std::string& className, int n);
// The visible descendants of this class and size seen as the cells of a grid, rows by their tops and
// columns by their lefts: the cell at the row and column (0-based), or null.
HWND FindGridCell(HWND top, const std::string& className, SIZE cell, int row, int column);

// The first characters of a rich edit box (its WM_GETTEXT does not cross processes).
std::string RichEditText(HWND box, int maxCharacters = 4000);
// Rows of a report-style list view: each row its cells; at most maxRows rows.
std::vector<std::vector<std::string>> ListViewRows(HWND list, int maxRows = 10000);
int ListViewRowCount(HWND list);
// One row's cells; empty for a row the list does not hold.
std::vector<std::string> ListViewRow(HWND list, int row);
// The first selected row of a list view; -1 when none is or the list does not answer.
int SelectedListRow(HWND list);
// The row a person sees first: the list's top visible row.
int TopVisibleRow(HWND list);
// The screen rectangle of a row's first cell; false when the row does not exist.
bool ListViewRowRect(HWND list, int row, RECT& screen);
// The screen rectangle of a whole row, every column; false when the row does not exist.
bool ListViewRowBounds(HWND list, int row, RECT& screen);
// The screen rectangle of the tab header with this text; false when there is none.
bool TabHeaderRect(HWND tabs, const std::string& text, RECT& screen);
// The texts of a tab control's headers, in their order.
std::vector<std::string> TabHeaderTexts(HWND tabs);
// The selected page of a tab control (-1 when none).
int TabSelection(HWND tabs);
// The screen rectangle of a trackbar's thumb; false when the window does not answer.
bool TrackbarThumbRect(HWND slider, RECT& screen);

// The screen rectangle of the item with this name that the control draws itself
// (skin/core/item_place_question.h); false when it has none.
bool DrawnItemRect(HWND control, const std::string& name, RECT& screen);
// The same for several items of one control at once: the rectangle of each item it draws, an empty one
// for an item it does not.
std::vector<RECT> DrawnItemRects(HWND control, const std::vector<std::string>& names);
// The screen rectangles of all tab headers of a tab control, in their order.
std::vector<RECT> TabHeaderRects(HWND tabs);
// The visible descendant that draws the item with this name, and the item's screen rectangle; null
// when none does.
HWND FindDrawnItem(HWND top, const std::string& name, RECT& screen);

}  // namespace journey
