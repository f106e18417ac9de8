#pragma once
// The steps a walk may take from what it sees, each with a weight, and the seeded draw among them. The
// choices depend only on what shows (windows, their controls and items), so the same seed takes the
// same steps on the same build.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/journey/explore_actions.h"
#include "tools/journey/explore_view.h"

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
// Boxes get one input each, drawn here.
std::vector<Choice> ChoicesIn(const ProgramView& view, HWND main, WalkMode mode, SeededDraw& draw);

// Draws one choice; a step not taken before in this state (`taken` holds state and step lines) weighs
// more, so the walk spreads out.
Action Draw(const std::vector<Choice>& choices, const std::string& state, const std::set<std::string>& taken,
            SeededDraw& draw);
// Where the walk stands, as the novelty of a step counts it: the window in front, the main page and the
// control with the focus.
std::string StateOf(const ProgramView& view, int mainPage);

}  // namespace journey
