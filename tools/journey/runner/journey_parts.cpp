/*
 * Reads the table of measured seconds per journey and splits a list of journeys into parts of
 * about equal length. ReadJourneySeconds fills the map that PartOf uses to price each run; PartOf
 * cuts the journeys into runs at each lay-out step, prices every run, and deals the runs greedily,
 * the costliest first, to the part with the least load so far.
 */
#include "tools/journey/runner/journey_parts.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace journey {

bool ReadJourneySeconds(const std::string& path, JourneySeconds& seconds, std::string& reason)
{
    std::ifstream file(path);
    if (!file) {
        reason = "the journeys' seconds cannot be read from " + path;
        return false;
    }
    seconds.clear();
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Drops the carriage return a CRLF file leaves, so such a line parses like any other.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        double value = 0;
        std::string name, more;
        // A line must hold exactly a number and a name; a third field or a negative number is
        // refused. A name given twice keeps its last value.
        if (!(fields >> value >> name) || (fields >> more) || value < 0) {
            reason = path + ":" + std::to_string(number) + ": not \"<seconds> <journey>\": " + line;
            return false;
        }
        seconds[name] = value;
    }
    return true;
}

std::vector<Journey> PartOf(std::vector<Journey> journeys, int part, int parts, const JourneySeconds& seconds)
{
    std::vector<std::vector<Journey>> runs;
    for (Journey& j : journeys) {
        const bool starts = !j.steps.empty() && j.steps.front().name == "lay-out";
        // Journeys before the first lay-out still get a run, the first one.
        if (starts || runs.empty())
            runs.emplace_back();
        runs.back().push_back(std::move(j));
    }
    // The table's mean seconds a step, for a journey it does not name (a new one).
    double knownSeconds = 0;
    size_t knownSteps = 0;
    for (const std::vector<Journey>& run : runs)
        for (const Journey& j : run)
            if (const auto found = seconds.find(j.name); found != seconds.end()) {
                knownSeconds += found->second;
                knownSteps += j.steps.size();
            }
    // With no named journey in the table a step costs 1 second; for example 50 s over 25 steps and
    // 10 s over 5 give 60 / 30 = 2 s a step.
    const double perStep = knownSteps ? knownSeconds / static_cast<double>(knownSteps) : 1.0;
    const auto secondsOf = [&](const std::vector<Journey>& run) {
        double total = 0;
        for (const Journey& j : run) {
            const auto found = seconds.find(j.name);
            total += found != seconds.end() ? found->second : perStep * static_cast<double>(j.steps.size());
        }
        return total;
    };
    std::vector<double> cost(runs.size());
    std::vector<size_t> order(runs.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
        cost[i] = secondsOf(runs[i]);
    }
    // Stable, so runs of equal cost keep their list order and every call deals them the same way.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return cost[a] > cost[b]; });
    std::vector<double> load(static_cast<size_t>(parts), 0);
    std::vector<int> owner(runs.size(), 0);
    for (size_t i : order) {
        // min_element returns the first of equal loads, so ties go to the lower part; parts are
        // numbered from 1.
        const size_t lightest = static_cast<size_t>(std::min_element(load.begin(), load.end()) - load.begin());
        owner[i] = static_cast<int>(lightest) + 1;
        load[lightest] += cost[i];
    }
    std::vector<Journey> mine;
    // Runs are gathered in list order, not in dealing order, so a part keeps the journeys' order;
    // a part outside 1..parts gets none.
    for (size_t i = 0; i < runs.size(); ++i)
        if (owner[i] == part)
            for (Journey& j : runs[i])
                mine.push_back(std::move(j));
    return mine;
}

}  // namespace journey
