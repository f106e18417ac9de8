#pragma once
// How a walk's steps (explore_step.h) are taken: the keys it presses, the texts it types, and the
// point a pointer step aims at, all through real input.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/journey/explorer/explore_step.h"
#include "tools/journey/explorer/explore_view.h"

namespace journey {

struct KeyChord {
    const char* name;
    WORD key;
    WORD modifier;
    WORD secondModifier;
};
// The names of the keys a walk presses, as its steps write them.
inline constexpr char kKeyTab[] = "Tab";
inline constexpr char kKeyShiftTab[] = "Shift+Tab";
inline constexpr char kKeyLeft[] = "Left";
inline constexpr char kKeyRight[] = "Right";
inline constexpr char kKeyUp[] = "Up";
inline constexpr char kKeyDown[] = "Down";
inline constexpr char kKeyHome[] = "Home";
inline constexpr char kKeyEnd[] = "End";
inline constexpr char kKeyEnter[] = "Enter";
inline constexpr char kKeySpace[] = "Space";
inline constexpr char kKeyEscape[] = "Escape";
inline constexpr char kKeyCtrlTab[] = "Ctrl+Tab";
inline constexpr char kKeyCtrlShiftTab[] = "Ctrl+Shift+Tab";
inline constexpr char kKeyCtrlPageDown[] = "Ctrl+PageDown";
inline constexpr char kKeyCtrlPageUp[] = "Ctrl+PageUp";
inline constexpr char kKeyF10[] = "F10";
inline constexpr char kKeyShiftF10[] = "Shift+F10";
inline constexpr char kKeyApps[] = "Apps";
inline constexpr char kKeyF4[] = "F4";
inline constexpr char kKeyAltF4[] = "Alt+F4";
// The keys a walk presses, by those names.
const std::vector<KeyChord>& KeyChords();
const KeyChord* FindKeyChord(const std::string& name);

// The texts a walk types: good names, compound surnames, rare GBK characters, letters, digits, long
// and empty text, odd dates, a character outside GBK, and characters listed as parents write them
// (明、华、伟, marks such as ·：（）“”, full-width digits and letters). A step names an input by its place
// in the list, so new inputs go at its end.
const std::vector<std::wstring>& TypedInputs();
// The places of the inputs the probes type.
inline constexpr int kTypedWang = 0;
inline constexpr int kTypedOuyang = 1;
inline constexpr int kTypedSima = 2;
inline constexpr int kTypedListedNames = 16;  // 明、华、伟

// The window a step names, in the view: by caption from the front, or the open menu or drop-down
// list; null when it is not shown.
const WindowView* StepWindow(const ProgramView& view, const std::string& name);

// The screen point a step aims at in the window and the control there; false with a reason when the
// target is not shown.
bool AimAt(const WindowView& window, const StepTarget& target, POINT& screen, HWND& control, std::string& reason);

// Does the step through real input; false with a reason when what it aims at is not shown. `settle`
// waits until the program has taken the input so far (between a click into a box and the typing);
// `aimed` is the control a pointer step aimed at.
bool PerformAction(const ProgramView& view, const Action& action, const std::function<void()>& settle,
                   HWND& aimed, std::string& reason);

}  // namespace journey
