#pragma once
// The steps a walk may take from what it sees, each with a weight, and the seeded draw among them. The
// choices depend only on what shows (windows, their controls and items), so the same seed takes the
// same steps on the same build.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/journey/explorer/explore_actions.h"
#include "tools/journey/explorer/explore_reach.h"
#include "tools/journey/explorer/explore_view.h"

namespace journey {

enum class WalkMode { Mouse, Keys };

struct Choice {
    Action action;
    int weight = 1;
};

// A small generator of its own, so that a seed draws the same numbers with every library.
class SeededDraw {
public:
    explicit SeededDraw(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // A number in [0, bound); 0 when bound is 0.
    int Below(int bound);

private:
    uint64_t state_;
};

// The steps a person could take in the view. The mouse walk clicks what shows and presses keys too;
// the keys walk only presses keys and types into the focused box.

// What a walk remembers to weigh its choices by: how often it took each place, the menu open now and
// how many steps the main window has not been in front.
struct WalkMemory {
    std::map<std::string, int> places;
    std::map<std::string, int> destinationTries;  // by place and destination: steps that reached nothing new
    std::string openMenu;  // the reach line of the menu open now (explore_reach.h), "" when none
    int stepsAway = 0;
    // Where the keys stand inside what shows no focus of its own to an outside tool, as far as the keys
    // moved it (-1: not known): the item of the navigation bar or the row of the side list that has
    // the keys, the highlighted entry of a menu the keys work in, and the caption buttons after F10.
    HWND itemControl = nullptr;
    int item = -1;
    int menuHighlight = -1;
    bool inCaption = false;
    int captionMoves = 0;  // keys since F10: 0 while 换皮肤, the first button, is chosen
    // The drop-down list whose entries show now, by its name (explore_reach.h), and its window.
    std::string openCombo;
    HWND openComboWindow = nullptr;
};

// The steps a person could take in the view. The mouse walk clicks what shows and presses keys too;
// the keys walk only presses keys and types into the focused box. Boxes get one input each, drawn here.
// An open menu whose entries the system does not tell holds as many as the explorer knows
// (explore_program.h, MenuEntryCount); the keys press no caption button of the main window but 换皮肤
// (the others would end the program or hide it).
std::vector<Choice> ChoicesIn(const ProgramView& view, HWND main, WalkMode mode, SeededDraw& draw,
                              const WalkMemory& memory);

// How a step names a control: by its text when that names it alone, else as the n-th shown control of
// its kind (explore_step.h).
StepTarget ControlTarget(const WindowView& window, const ControlView& control);

// The place of a step: the window in front, the pages it shows and what the step aims at there (for a
// key, the control with the focus), without the input it types: a box is one place whatever is typed
// into it.
std::string PlaceOf(const ProgramView& view, HWND main, const Action& action);
// Where the step leads as the explorer knows the program (a reach line of explore_reach.h: the page a
// navigation item or a tab header shows, the window a caption button opens, the menu a list opens, the
// window or box a menu entry opens); "" when it does not know.
std::string DestinationOf(const ProgramView& view, HWND main, const Action& action, const WalkMemory& memory);

// Draws one choice, the places taken least first: a place taken as seldom as the least taken choice's
// weighs 8 times as much, one taken once more 3 times; a step to a page, window or menu not reached
// yet weighs 24 times more (the keys walk's 96 times), as do the steps that leave a window other than
// the main one after five steps there, and one from which something not reached yet lies in reach (explore_program.h,
// ThingsBeyond) 4 times more (both until two steps towards it from the same place reached nothing new). The keys walk's Tab
// weighs 24 times more when a key at another control would lead to something not reached yet and none
// at the focused one does (Shift+Tab not: a walk both ways round the window would come back as often as
// it goes on), and Home and End 4 times more when the keys stand in the navigation bar or the side list
// at an item not known while one of its items leads to something not reached yet.
Action Draw(const std::vector<Choice>& choices, const ProgramView& view, HWND main, WalkMode mode,
            const WalkMemory& memory, const ReachLog& reach, SeededDraw& draw);
// Notes a step taken for the draw: its place and destination and whether it reached something new, the
// menu it left open, where the walk and the keys stand.
void NoteTaken(WalkMemory& memory, const Action& action, const std::string& place, const std::string& destination,
               bool reachedMore, const std::string& menuOpened, const ProgramView& before, const ProgramView& after,
               HWND main);

}  // namespace journey
