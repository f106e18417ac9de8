#pragma once
// Steps of a person without a mouse: keys pressed, the focus followed from outside, windows closed by
// keys, and the pointer checked to have stayed where it was. The focus is read as an accessibility
// tool reads it (GetGUIThreadInfo), what it shows from the screen.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/journey/runner/journey_runner.h"

namespace journey {

// The window of the program's user-interface thread that has the keyboard focus.
HWND FocusOf(HWND window);
// "<class> "<text>"" of a window, or "nothing".
std::string DescribeWindow(HWND window);

using FocusTest = std::function<bool(HWND focus, HWND window)>;
// A focus on a unit of this class with exactly this text.
FocusTest HasText(const std::string& className, const std::string& text);
// A focus on a unit of this class.
FocusTest OfClass(const std::string& className);
// A focus on the main window's navigation bar: the control that draws the item 姓名评测.
bool IsNavBar(HWND focus, HWND window);
// A focus on the first visible list view of the window.
bool IsFirstList(HWND focus, HWND window);

// Presses Tab (with the modifier) until the focus passes the test; fails naming where the focus went.
Step TabUntil(const std::string& caption, const std::string& what, FocusTest reached, const std::string& name,
              WORD modifier = 0);
// The focus is where the test says (waited for up to 2 s).
Step FocusIs(const std::string& caption, const std::string& what, FocusTest test, const std::string& name);
// Keys pressed one after another, each handled before the next.
Step Keys(std::vector<std::pair<WORD, WORD>> presses, const std::string& name);
// The window in front closed by a key; it must be destroyed within 3 s.
Step CloseByKey(const std::string& caption, WORD key, WORD modifier, const std::string& name);
// A message box whose text holds `part` answered with Enter.
Step AnswerBoxByKey(const std::string& part, const std::string& name);

// The window is in front, and a control inside it (not the window itself) has the focus and shows it:
// an edit box its caret, any other control a look that changes when the focus leaves it (Tab away
// and Shift+Tab back, as a person looks for the focus). Fails saying what holds the focus.
Step FocusShownIn(const std::string& caption, const std::string& name);

// Pastes the text into the focused field.
Step Paste(const std::string& text, const std::string& name);
// The main window shows this page (0-based) of its page tabs.
Step PageShown(int page, const std::string& name);

// Notes where the pointer is; PointerUntouched fails when it has moved since.
Step NotePointer();
Step PointerUntouched();

}  // namespace journey
