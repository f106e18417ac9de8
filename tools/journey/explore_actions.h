#pragma once
// The steps of a walk: what a person does with the program, each one line of tab-separated fields, so
// that a walk's steps can be saved and taken again. The fields name what a person sees (a window by its
// caption, a control by its text or as the n-th shown control of its kind, an item by its name, a row
// by its place among the rows in view), never a handle:
//   click | right-click | double-click  <window> <target...>
//   hold  <window> <target...>            the button held 600 ms (a scroll arrow that repeats)
//   type  <window> <target...> <input>    a click into a box, its text selected and an input pasted
//   key   <chord>                         Tab, Shift+Tab, Ctrl+PageDown, ... (KeyChords)
//   paste <input>                         Ctrl+A-free typing for the keys alone: the focused box's
//                                         text selected with Ctrl+Home, Ctrl+Shift+End, then pasted
// Targets: text <text> | kind <class> <n> | point <class> <n> <x> <y> (in eighths of the control) |
// item <name> (an item a control draws itself) | caption <tip> | tab <header> | row <list> <row> (the
// row-th row from the top one in view of the list-th shown list) | entry <n> [<of>] (the n-th entry of
// the open menu, of <of> entries when the system does not tell how many it holds, or of a drop-down
// list from the top one in view; the window is then "(menu)" or "(list)") | window (the window's middle:
// the strip of a minimised window).
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/journey/explore_view.h"

namespace journey {

// The words of a step's line, checked by the compiler where the code names them: the verbs, then how a
// target is named.
inline constexpr char kVerbClick[] = "click";
inline constexpr char kVerbRightClick[] = "right-click";
inline constexpr char kVerbDoubleClick[] = "double-click";
inline constexpr char kVerbHold[] = "hold";
inline constexpr char kVerbType[] = "type";
inline constexpr char kVerbKey[] = "key";
inline constexpr char kVerbPaste[] = "paste";
inline constexpr char kAimText[] = "text";
inline constexpr char kAimKind[] = "kind";
inline constexpr char kAimPoint[] = "point";
inline constexpr char kAimItem[] = "item";
inline constexpr char kAimCaption[] = "caption";
inline constexpr char kAimTab[] = "tab";
inline constexpr char kAimRow[] = "row";
inline constexpr char kAimEntry[] = "entry";
inline constexpr char kAimWindow[] = "window";

struct Action {
    std::vector<std::string> fields;

    const std::string& Verb() const { return fields.front(); }
    std::string Field(size_t i) const { return i < fields.size() ? fields[i] : std::string(); }
    std::string Line() const;
    bool operator==(const Action& other) const { return fields == other.fields; }
};

// Reads a line written by Action::Line; false for an empty or unknown line.
bool ParseAction(const std::string& line, Action& action);

inline constexpr char kMenuWindow[] = "(menu)";
inline constexpr char kDropListWindow[] = "(list)";

struct KeyChord {
    const char* name;
    WORD key;
    WORD modifier;
    WORD secondModifier;
};
// The keys a walk presses, by the names its steps use.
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
bool AimAt(const WindowView& window, const Action& action, size_t targetField, POINT& screen, HWND& control,
           std::string& reason);

// Does the step through real input; false with a reason when what it aims at is not shown. `settle`
// waits until the program has taken the input so far (between a click into a box and the typing);
// `aimed` is the control a pointer step aimed at.
bool PerformAction(const ProgramView& view, const Action& action, const std::function<void()>& settle,
                   HWND& aimed, std::string& reason);

}  // namespace journey
