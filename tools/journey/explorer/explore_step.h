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
// the strip of a minimised window). An input is the place of a text in the list a walk types from
// (explore_actions.h, TypedInputs).
#include <string>

namespace journey {

enum class Verb { Click, RightClick, DoubleClick, Hold, Type, Key, Paste };
// How a pointer step names what it aims at, in the order of the targets above.
enum class Aim { Text, Kind, Point, Item, Caption, Tab, Row, Entry, Window };

// What a pointer step aims at in its window.
struct StepTarget {
    Aim aim = Aim::Window;
    // Text: the control's text; Kind and Point: its class; Item: the item's name; Caption: the caption
    // button's tip; Tab: the header.
    std::string name;
    int n = 0;         // Kind and Point: the n-th shown control of the class; Row: the list; Entry: the entry
    int row = 0;       // Row: counted from the top row in view
    int of = 0;        // Entry: how many entries the menu holds when the system does not tell; 0 when not given
    int x = 0, y = 0;  // Point: in eighths of the control

    static StepTarget Text(std::string text);
    static StepTarget Kind(std::string className, int n);
    static StepTarget Point(std::string className, int n, int x, int y);
    static StepTarget Item(std::string name);
    static StepTarget Caption(std::string tip);
    static StepTarget Tab(std::string header);
    static StepTarget Row(int list, int row);
    static StepTarget Entry(int n, int of = 0);
    static StepTarget Window();

    bool operator==(const StepTarget& other) const;
    bool operator!=(const StepTarget& other) const { return !(*this == other); }
};

struct Action {
    Verb verb = Verb::Key;
    std::string window;  // pointer steps and type: the window's caption, or kMenuWindow or kDropListWindow
    StepTarget target;   // pointer steps and type
    std::string key;     // key: the chord's name
    int input = 0;       // type and paste: the input's place among the inputs a walk types

    // Whether the step acts on a window with the pointer (every verb but key and paste).
    bool AimsAtWindow() const { return verb != Verb::Key && verb != Verb::Paste; }
    bool IsKey(const std::string& name) const { return verb == Verb::Key && key == name; }
    // Whether the step clicks the target of this aim and name (a text, an item, a caption button...).
    bool Clicks(Aim aim, const std::string& name) const
    {
        return verb == Verb::Click && target.aim == aim && target.name == name;
    }
    std::string Line() const;
    bool operator==(const Action& other) const;
    bool operator!=(const Action& other) const { return !(*this == other); }
};

Action KeyStep(std::string key);
Action PasteStep(int input);
Action PointerStep(Verb verb, std::string window, StepTarget target);
Action TypeStep(std::string window, StepTarget target, int input);

// The word a line gives the verb.
const char* VerbWord(Verb verb);
// The target's fields of a line, tab-separated.
std::string TargetLine(const StepTarget& target);

// Reads a line written by Action::Line; false for an empty line, a comment, an unknown verb or target,
// missing or extra fields and a number that is none.
bool ParseAction(const std::string& line, Action& action);

inline constexpr char kMenuWindow[] = "(menu)";
inline constexpr char kDropListWindow[] = "(list)";

}  // namespace journey
