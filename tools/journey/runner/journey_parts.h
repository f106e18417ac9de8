#pragma once
// The journeys dealt to the parts of a run (bn_journeys --part=K/N), by the seconds each journey took
// when last measured (tools/journey/journeys/journey_seconds.txt), so that the parts, each run in a
// lane of its own, end at about the same time.
#include <map>
#include <string>
#include <vector>

#include "tools/journey/runner/journey_table.h"

namespace journey {

// Seconds by journey name.
using JourneySeconds = std::map<std::string, double>;

// Reads the table: one journey a line, its seconds and then its name; '#' starts a comment. False with a
// reason when the file cannot be read or a line is neither.
bool ReadJourneySeconds(const std::string& path, JourneySeconds& seconds, std::string& reason);

// A journey that does not lay out a program folder goes on with the program the journey before it left,
// so the journeys fall into runs that each begin with a lay-out. The runs are dealt to N parts, the
// longest first to the part with the fewest seconds so far; a run keeps its order. A journey the table
// does not name costs its steps at the table's mean seconds a step.
std::vector<Journey> PartOf(std::vector<Journey> journeys, int part, int parts, const JourneySeconds& seconds);

}  // namespace journey
