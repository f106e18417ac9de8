/*
 * Tests PartOf and ReadJourneySeconds on small made-up journeys. Made builds a journey of a given
 * number of steps, and Dealt calls PartOf once for each part keeping only the names, so a test
 * compares the whole deal at once. The deal tests check pricing by seconds, runs kept whole,
 * pricing at the mean rate, and that a large deal neither loses nor repeats a journey; the last
 * test reads table files it writes to a temporary path.
 */
#include "tools/journey/runner/journey_parts.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/testing/unique_temp_path.h"

namespace journey {
namespace {

// A journey of that many steps; a lay-out first when it starts a run.
Journey Made(const std::string& name, size_t steps, bool laysOut = true)
{
    Journey j{name, {}};
    for (size_t i = 0; i < steps; ++i) {
        Step step;
        step.name = i == 0 && laysOut ? "lay-out" : "step";
        j.steps.push_back(step);
    }
    return j;
}

std::vector<std::string> NamesOf(const std::vector<Journey>& journeys)
{
    std::vector<std::string> names;
    for (const Journey& j : journeys)
        names.push_back(j.name);
    return names;
}

std::vector<std::vector<std::string>> Dealt(const std::vector<Journey>& journeys, int parts, const JourneySeconds& seconds)
{
    std::vector<std::vector<std::string>> dealt;
    // PartOf takes the journeys by value, so each call deals its own copy and the list stays whole
    // for the next part.
    for (int part = 1; part <= parts; ++part)
        dealt.push_back(NamesOf(PartOf(journeys, part, parts, seconds)));
    return dealt;
}

TEST(JourneyParts, RunsAreDealtByTheirSecondsNotTheirSteps)
{
    // By steps the long one of few steps and the short one of many would share a part.
    const std::vector<Journey> journeys = {Made("slow-few-steps", 5), Made("quick-many-steps", 100),
                                           Made("slow-too", 5), Made("middling", 10)};
    const JourneySeconds seconds = {{"slow-few-steps", 100}, {"quick-many-steps", 10}, {"slow-too", 90}, {"middling", 20}};
    // The longest first, each to the part with the fewest seconds so far: 100 | 90, then 20 to the
    // second (110) and 10 to the first (110).
    EXPECT_EQ(Dealt(journeys, 2, seconds),
              (std::vector<std::vector<std::string>>{{"slow-few-steps", "quick-many-steps"}, {"slow-too", "middling"}}));
}

TEST(JourneyParts, AJourneyWithoutALayOutStaysWithTheRunBeforeIt)
{
    // goes-on has no lay-out, so it joins the run of first: that run costs 10 + 50 = 60 s, more
    // than second's 40 s.
    const std::vector<Journey> journeys = {Made("first", 3), Made("goes-on", 3, false), Made("second", 3)};
    const JourneySeconds seconds = {{"first", 10}, {"goes-on", 50}, {"second", 40}};
    // The 60 s run is dealt first, to part 1; second then goes to the empty part 2.
    EXPECT_EQ(Dealt(journeys, 2, seconds),
              (std::vector<std::vector<std::string>>{{"first", "goes-on"}, {"second"}}));
}

TEST(JourneyParts, AJourneyTheTableDoesNotNameCostsItsStepsAtTheTablesMeanRate)
{
    // The table: 2 s a step; the new journey's 30 steps are 60 s, more than the 50 s one.
    const std::vector<Journey> journeys = {Made("known-long", 25), Made("known-short", 5), Made("new", 30)};
    const JourneySeconds seconds = {{"known-long", 50}, {"known-short", 10}};
    // new (60 s) goes to part 1, known-long (50 s) to part 2, and known-short (10 s) to part 2 as
    // well, the lighter one at 50 s.
    EXPECT_EQ(Dealt(journeys, 2, seconds),
              (std::vector<std::vector<std::string>>{{"new"}, {"known-long", "known-short"}}));
}

TEST(JourneyParts, EveryJourneyLandsInOnePartInItsOrder)
{
    std::vector<Journey> journeys;
    JourneySeconds seconds;
    for (int i = 0; i < 40; ++i) {
        // Every journey with i % 3 == 1 has no lay-out and joins the one before, giving 27 runs;
        // j0 lays out, so none comes before the first run. Seconds lie between 5 and 27.
        journeys.push_back(Made("j" + std::to_string(i), 1 + i % 7, i % 3 != 1));
        seconds["j" + std::to_string(i)] = 5.0 + (i * 37) % 23;
    }
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : Dealt(journeys, 12, seconds)) {
        // With 27 runs for 12 parts, the first 12 runs dealt each land in a part still at zero, so
        // no part can be empty.
        ASSERT_FALSE(part.empty());
        all.insert(all.end(), part.begin(), part.end());
    }
    // Sorting by the number after "j" puts the parts' names back in list order; the result equals
    // the input only if each journey was dealt exactly once.
    std::sort(all.begin(), all.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
    });
    EXPECT_EQ(all, NamesOf(journeys));
}

TEST(JourneyParts, TheTableIsReadAndAMalformedLineNamed)
{
    char folder[MAX_PATH] = {};
    ASSERT_GT(GetTempPathA(MAX_PATH, folder), 0u);
    const std::string path = UniqueTempPath(folder, "journey-seconds", ".txt");
    {
        std::ofstream file(path);
        // A comment line, a line ending in CRLF and an empty line, which the reader must skip or
        // trim.
        file << "# seconds and journey\n12.5 result-menu\r\n\n3 skins-of-photos\n";
    }
    JourneySeconds seconds;
    std::string reason;
    ASSERT_TRUE(ReadJourneySeconds(path, seconds, reason)) << reason;
    EXPECT_EQ(seconds, (JourneySeconds{{"result-menu", 12.5}, {"skins-of-photos", 3}}));
    {
        std::ofstream file(path);
        file << "12 result-menu\nresult-menu 12\n";
    }
    EXPECT_FALSE(ReadJourneySeconds(path, seconds, reason));
    EXPECT_NE(reason.find(":2: not"), std::string::npos) << reason;
    // With the file removed, reading fails already at opening.
    std::remove(path.c_str());
    EXPECT_FALSE(ReadJourneySeconds(path, seconds, reason));
}

}  // namespace
}  // namespace journey
