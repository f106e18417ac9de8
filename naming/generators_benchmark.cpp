// Each generator's cost: the given-name builders with scoring (one timer tick each), combination lines
// with scoring (the 10,000 rows of a 100-character pool), English lines (whole lists scanned for a
// surname) and nickname rows (a re-seeded draw each). Names a second of CPU time are said
// (services/measuring/cpu_time.h); the instructions a name takes, counted by callgrind
// (services/measuring/instruction_count.h), hold a target near what each generator takes, so that one
// twice as slow fails on a busy machine as on a quiet one.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "measuring/cpu_time.h"
#include "measuring/instruction_count.h"
#include "naming/combinations.h"
#include "naming/english_names.h"
#include "naming/name_lists.h"
#include "naming/name_score.h"
#include "naming/nicknames.h"
#include "naming/random_names.h"
#include "naming/testing/sc_fixture.h"
#include "runtime/textset.h"

namespace {

// Near what each generator takes on this machine kind, in instructions a name.
constexpr double kTickInstructions = 4300;
constexpr double kCombinationInstructions = 15300;
constexpr double kEnglishInstructions = 2500;
constexpr double kNicknameInstructions = 14900;

void Report(const char* what, double count, double cpuMs)
{
    std::printf("%-58s %9.0f names/s\n", what, count / (cpuMs / 1000));
}

}  // namespace

int main(int argc, char** argv)
{
    const bool counting = bench::IsCountingRun(argc, argv);
    std::string path = UniqueDatabasePath((std::filesystem::temp_directory_path() / "").string(), "generators_benchmark");
    ScFixture fixture;
    if (!fixture.Create(path, {{"木火土", "吉", ""}, {"金金金", "凶", ""}, {"水木火", "平", ""}})) {
        std::printf("generators_benchmark: cannot make the database %s\n", path.c_str());
        return 1;
    }
    ThreeTalentsTable talents(&fixture.db);
    ScoreName(talents, "张三");  // tables and rows made before timing

    // The timers tick every 30 ms: a tick must cost far less than that.
    NameTickInputs inputs;
    inputs.surname = "张";
    inputs.limits.second = inputs.limits.third = true;
    inputs.limits.secondElements[1] = inputs.limits.thirdElements[3] = true;
    SortCharsByElement(BoyNameChars, inputs.pools);
    std::string previous;
    TextSet seen;
    constexpr int kTicks = 20000;
    const auto ticks = [&] {
        for (int i = 0; i < kTicks; ++i)
            RunNameTick(i % 2 ? NameTimer::Boy3 : NameTimer::Girl3, inputs, previous, talents, seen);
    };

    const std::vector<std::string> names = SplitCandidateLines(BuildCombinationLines(
        "张", CleanCombinationPool(std::string(BoyNameChars).substr(0, 200))));
    std::atomic<bool> stop{false};
    size_t rows = 0;
    const auto combinations = [&] {
        rows = 0;
        ProduceCombinationRows(names, talents, stop, [&](std::vector<TextRow>& batch) { rows += batch.size(); return true; });
    };

    constexpr int kEnglishRounds = 2000;
    const char* surnames[] = {"张", "王", "李", "赵", "司马"};
    size_t lines = 0;
    long scanned = 0;
    const auto english = [&] {
        scanned = 0;
        for (int i = 0; i < kEnglishRounds; ++i) {
            lines += MatchEnglishNames(i % 2 ? BoyEnglishNames : GirlEnglishNames, surnames[i % 5]).size();
            scanned += i % 2 ? 499 : 390;
        }
    };

    size_t nicknames = 0;
    const auto nicknameRows = [&] {
        nicknames = 0;
        for (int round = 0; round < 10; ++round)
            for (NicknamePattern pattern : {NicknamePattern::AA, NicknamePattern::XiaoA, NicknamePattern::AEr})
                ProduceNicknameRows(pattern, 11, stop, [&](std::vector<TextRow>& batch) { nicknames += batch.size(); return true; });
    };

    if (counting) {
        bench::CountPart("ticks", ticks);
        bench::CountPart("combinations", combinations);
        bench::CountPart("english", english);
        bench::CountPart("nicknames", nicknameRows);
        return lines == 0;
    }

    bench::SayWhenCpuTimeIsTheClock();
    double ms = bench::MedianCpuMs(1, ticks);
    Report("given-name builders with scoring (three-character ticks)", kTicks, ms);
    ms = bench::MedianCpuMs(1, combinations);
    Report("combination lines with scoring (100-character pool)", static_cast<double>(rows), ms);
    std::printf("%-58s %9.1f ms\n", "  of which the 10,000 rows of the pool", ms);
    ms = bench::MedianCpuMs(1, english);
    Report("English lines (whole lists scanned for a surname)", static_cast<double>(scanned), ms);
    ms = bench::MedianCpuMs(1, nicknameRows);
    Report("nickname rows (re-seeded draw each)", static_cast<double>(nicknames), ms);

    std::string why;
    const std::map<std::string, double> counts = bench::CountParts(why);
    bench::PrintCounted(counts, why, "ticks", "given-name builder ticks with scoring, counted", kTicks, "a name",
                        kTickInstructions);
    bench::PrintCounted(counts, why, "combinations", "combination rows with scoring, counted",
                        static_cast<double>(rows), "a name", kCombinationInstructions);
    bench::PrintCounted(counts, why, "english", "English lines, counted", static_cast<double>(scanned),
                        "a name scanned", kEnglishInstructions);
    bench::PrintCounted(counts, why, "nicknames", "nickname rows, counted", static_cast<double>(nicknames), "a name",
                        kNicknameInstructions);
    std::printf("(%zu English lines matched)\n", lines);
    return 0;
}
