#pragma once
// Journeys: what a parent does with the program, written as tables of steps. Each step acts through
// real input only (tools/journey/input/real_input.h); after it the runner checks that every window of the
// program answers within 5 s, that the windows the journey expects are there and shown, that closed
// windows are destroyed (not only hidden or faded), that no message box appeared unasked, and saves a
// picture of the windows concerned as <journey>-<NN>-<step>.png.
#include <string>
#include <vector>

#include "tools/journey/runner/journey_steps.h"

namespace journey {

// Runs the journeys in order in one session; a journey whose first step is not a launch goes on with
// the program as the previous journey left it, so after a failure such journeys are skipped. Prints a
// line per step; the number of failed journeys is the result.
int RunJourneys(Session& session, const std::vector<Journey>& journeys, const std::vector<std::string>& only);

}  // namespace journey
