#pragma once
// The steps a journey is written with. Each acts through real input only (tools/journey/input/real_input.h);
// a pointer step aims at its target once the window takes input there. A builder takes where the step
// acts (a window's caption, then a target in it), what it does there, and last the step's name; Verify,
// whose check follows as code, takes the name first.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/journey/runner/journey_table.h"
#include "tools/journey/shared/program_folder.h"

namespace journey {

Step LayOut(const std::vector<FixtureFile>& fixtures);  // a fresh copy of the program folder
Step Launch();                                          // starts the program, waits for its main window
Step WaitFor(const std::string& caption, int milliseconds = 5000);
Step ClickOn(const std::string& caption, const Target& target, const std::string& name);
Step RightClickOn(const std::string& caption, const Target& target, const std::string& name);
Step HoldOn(const std::string& caption, const Target& target, int milliseconds, const std::string& name);
Step WheelOn(const std::string& caption, const Target& target, int notches, const std::string& name);
Step DoubleClickOn(const std::string& caption, const Target& target, const std::string& name);
// Clicks into a field, selects what it holds and pastes the text over it.
Step TypeInto(const std::string& caption, const Target& field, const std::string& text, const std::string& name);
// The same with the text the journey makes at the step (from what it remembered).
Step TypeInto(const std::string& caption, const Target& field, std::function<std::string(Session&)> text,
              const std::string& name);
// Clicks into a field and, once the program has taken the click, selects all it holds by the keys, as a
// person does before typing over it; false with the reason when the field takes no click.
bool ClickAndSelectAll(Session& session, const std::string& caption, const Target& field, std::string& reason);
Step Press(WORD key, WORD modifier, const std::string& name);
// Opens a drop-down list with a click and chooses its item `index` (0-based) with the keys.
Step ChooseComboItem(const std::string& caption, const Target& combo, int index, const std::string& name);
// Chooses item n (1-based) of the popup menu that is open, with Home (the first item, whichever one is
// chosen: a menu the keyboard opened starts on it, one the mouse opened on none), the arrow keys and Enter.
Step ChooseMenuItem(int n, const std::string& name);
// Waits for a message box whose text holds `part`, pictures it, checks that it opened centred on the
// window that owns it and inside the screen and, once it is the foreground window, clicks its first
// button.
Step AnswerBox(const std::string& part, const std::string& name);
// The same, clicking the button whose text starts with `button` (是, 否, 取消, ...).
Step AnswerBoxWith(const std::string& part, const std::string& button, const std::string& name);
// Wait up to `milliseconds` for the window to be the foreground one, or to be gone; true when it is.
bool WaitUntilForeground(HWND window, int milliseconds);
bool WaitUntilGone(HWND window, int milliseconds);
enum class CloseWay { CloseButton, AltF4, Escape };
// How long a window that was told to close may take to be destroyed: the main window hides at once, then
// ends the program's workers, which on a loaded machine take seconds.
constexpr int kCloseMilliseconds = 10000;
// Closes a window as a person does and waits until it is destroyed.
Step CloseWindow(const std::string& caption, CloseWay way, const std::string& name);
// Waits for the process to end with this code.
Step ExpectExit(DWORD code, int milliseconds, const std::string& name);
// A check of what the program shows; it reads only what any other program could read.
Step Verify(const std::string& name, std::function<bool(Session&, std::string& reason)> check,
            std::vector<std::string> pictured = {});

}  // namespace journey
