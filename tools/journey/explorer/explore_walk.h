#pragma once
// A walk through the program: from a seed (or a saved step list) it takes steps by real input, checks
// the rules after each and keeps what it found. After a finding that leaves the program unusable (a
// hang, a crash) the program is started again in a fresh folder and the walk goes on; a fault is told
// once.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/journey/explorer/explore_choices.h"
#include "tools/journey/explorer/explore_record.h"
#include "tools/journey/explorer/explore_rules.h"

namespace journey {

struct WalkOptions {
    uint64_t seed = 1;
    int seconds = 0;                 // no new step is begun after this time (0: no such limit)
    int steps = 0;                   // nor after this many steps (0: no such limit)
    WalkMode mode = WalkMode::Mouse;
    std::string programSource;       // the laid-out program folder
    std::string folder;              // the walk's own copy of it
    std::string outFolder;           // where findings and the reach list go
    const StepList* replay = nullptr;  // the steps to take again instead of drawing them
    std::string replayName;            // the saved list's name, which names the replay
    bool everyPicture = false;         // keep the picture of every step, not only of those before a finding
};

struct WalkReport {
    std::vector<Finding> findings;
    std::vector<std::string> savedFolders;  // one a finding
    size_t steps = 0;
    std::vector<std::pair<size_t, std::string>> findingSteps;  // the step of each finding (from the start)
};

// The name of a walk, for its folders: seed-7, keys-seed-7, replay-<list>.
std::string WalkName(const WalkOptions& options);

WalkReport Walk(const WalkOptions& options);

}  // namespace journey
