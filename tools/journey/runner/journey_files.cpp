/*
 * Collects the journey files that register themselves through JourneyFile constants and gives out
 * their journeys for one kind of run. Each constructor appends a key, a journey maker and a run
 * kind to one shared list; RegisteredJourneys copies that list, sorts it by key, refuses duplicate
 * keys, then calls the maker of each file of that run in key order.
 */
#include "tools/journey/runner/journey_files.h"

#include <algorithm>
#include <utility>

namespace journey {
namespace {

struct RegisteredFile {
    std::string key;
    std::vector<Journey> (*journeys)();
    JourneyFile::Run run;
};

// Made on first use: the files' constants are made before main, in an order the linker chooses.
std::vector<RegisteredFile>& Registered()
{
    static std::vector<RegisteredFile> files;
    return files;
}

}  // namespace

JourneyFile::JourneyFile(const char* key, std::vector<Journey> (*journeys)(), Run run)
{
    Registered().push_back({key, journeys, run});
}

bool RegisteredJourneys(JourneyFile::Run run, std::vector<Journey>& journeys, std::string& reason)
{
    // A copy, so sorting leaves the shared list in the order of registration.
    std::vector<RegisteredFile> files = Registered();
    std::sort(files.begin(), files.end(),
              [](const RegisteredFile& a, const RegisteredFile& b) { return a.key < b.key; });
    // After the sort equal keys sit side by side, so comparing neighbours finds any duplicate.
    for (size_t i = 1; i < files.size(); ++i) {
        if (files[i].key == files[i - 1].key) {
            reason = "two journey files have the key \"" + files[i].key + "\"";
            return false;
        }
    }
    journeys.clear();
    for (const RegisteredFile& file : files)
        if (file.run == run)
            for (Journey& journey : file.journeys())
                journeys.push_back(std::move(journey));
    return true;
}

}  // namespace journey
