#pragma once
// Where bn_journeys finds its journeys: each journeys_*.cpp file registers its own, by a constant of
// the file itself,
//   const JourneyFile kScoringFile("05-scoring", ScoringJourneys);
// and the source's line in CMakeLists.txt is the only other place that names the file. bn_journeys
// runs the files' journeys in the order of their keys (each file's in its own order), which also
// decides the part of the run (--part=K/N) each journey lands in; the journeys of a system without
// 宋体 run alone (--without-songti), and so do the journeys whose program ends the Wine session
// (--own-session: under Wine a shutdown the program asks for ends every program of the session, the
// runner too, so they run in a session of their own, tools/wine/own-session.sh).
#include <string>
#include <vector>

#include "tools/journey/runner/journey_table.h"

namespace journey {

class JourneyFile {
public:
    enum class Run { Usual, WithoutSongti, OwnSession };
    JourneyFile(const char* key, std::vector<Journey> (*journeys)(), Run run = Run::Usual);
};

// The journeys of the files registered for the run, in order; false with a reason when two files
// share a key, which would leave their order to the linker.
bool RegisteredJourneys(JourneyFile::Run run, std::vector<Journey>& journeys, std::string& reason);

}  // namespace journey
