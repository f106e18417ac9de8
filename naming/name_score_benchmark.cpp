// The scorer on the 10,000 names that a pool of 100 characters gives with one surname, and on names that
// hold Latin letters (with the three-talents lookup through a database connection):
// - names scored a second of CPU time (services/measuring/cpu_time.h), the median of seven runs, against
//   the straightforward scorer on texts in the same run (no target: on a machine whose caches other work
//   shares, both stray by half);
// - the instructions a name takes to score, as a value and as score texts, and to make its eight-column
//   row, counted by callgrind (services/measuring/instruction_count.h): a count holds a target near what
//   the scorer takes on any machine, busy or not, so that a scorer twice as slow fails.
// The first scoring and the tables' making, cold, are said on the clock.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "measuring/cpu_time.h"
#include "measuring/instruction_count.h"
#include "naming/char_data.h"
#include "naming/name_score.h"
#include "naming/name_score_reference.h"
#include "naming/testing/sc_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Near what the scorer takes on this machine kind, in instructions a name or a row. Names a second, even
// of CPU time, stray by half on a machine whose caches other work shares: they hold no target.
constexpr double kScoringInstructions = 320;
constexpr double kScoreTextsInstructions = 420;
constexpr double kRowInstructions = 13300;
constexpr double kLatinScoringInstructions = 300;
constexpr double kLatinRowInstructions = 12700;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// 100 consecutive GB2312 characters from 0xC0A1 on.
std::vector<std::string> Pool()
{
    std::vector<std::string> pool;
    for (int code = 0xC0A1; pool.size() < 100; ++code)
        pool.push_back({static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)});
    return pool;
}

// Names a second of CPU time over the names, the median of seven runs of the given number of rounds.
template <class Score>
double MedianRate(const std::vector<std::string>& names, int rounds, Score score)
{
    const double ms = bench::MedianCpuMs(7, [&] {
        for (int round = 0; round < rounds; ++round)
            for (const std::string& name : names)
                score(name);
    });
    return rounds * names.size() / (ms / 1000);
}

// The CPU time of making a scored row of each name, the median of five runs.
double RowsMs(ThreeTalentsTable& talents, const std::vector<std::string>& names, long& checksum)
{
    return bench::MedianCpuMs(5, [&] {
        for (size_t i = 0; i < names.size(); ++i)
            checksum += MakeScoredNameRow(talents, std::to_string(i + 1), names[i]).pinyin.size();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const bool counting = bench::IsCountingRun(argc, argv);
    std::string folder = (std::filesystem::temp_directory_path() / "").string();
    std::string path = UniqueDatabasePath(folder, "name_score_benchmark");
    ScFixture fixture;
    if (!fixture.Create(path, AllScTitles())) {
        std::printf("name_score_benchmark: cannot make the database %s\n", path.c_str());
        return 1;
    }
    ThreeTalentsTable talents(&fixture.db);

    Clock::time_point start = Clock::now();
    ShippedCharData();
    if (!counting)
        std::printf("character tables made in %.1f ms\n", SecondsSince(start) * 1000);

    std::vector<std::string> pool = Pool();
    std::vector<std::string> names;
    for (const std::string& x : pool)
        for (const std::string& y : pool)
            names.push_back("张" + x + y);
    // Names holding Latin letters, in every place a two-byte unit can take one: a letter pair, and
    // letters that share a unit with half of a Chinese character.
    std::vector<std::string> latinNames;
    for (const std::string& x : pool) {
        latinNames.push_back("张Li" + x);
        latinNames.push_back("张" + x + "Li");
        latinNames.push_back("张a" + x + "b");
        latinNames.push_back("Al" + x);
    }
    while (latinNames.size() < names.size())
        latinNames.push_back(latinNames[latinNames.size() % 400]);

    long checksum = 0;
    start = Clock::now();
    for (const std::string& name : names)
        checksum += ScoreName(talents, name).size();
    const double poolSeconds = SecondsSince(start);

    const auto scoreValues = [&](const std::vector<std::string>& list) {
        for (const std::string& name : list)
            checksum += ScoreNameValue(talents, name);
    };
    const auto scoreTexts = [&] {
        for (const std::string& name : names)
            checksum += ScoreName(talents, name).size();
    };
    const auto makeRows = [&](const std::vector<std::string>& list) {
        for (size_t i = 0; i < list.size(); ++i)
            checksum += MakeScoredNameRow(talents, std::to_string(i + 1), list[i]).pinyin.size();
    };
    if (counting) {
        bench::CountPart("scoring", [&] { scoreValues(names); });
        bench::CountPart("score_texts", scoreTexts);
        bench::CountPart("rows", [&] { makeRows(names); });
        bench::CountPart("latin_scoring", [&] { scoreValues(latinNames); });
        bench::CountPart("latin_rows", [&] { makeRows(latinNames); });
        return checksum == 0;
    }

    bench::SayWhenCpuTimeIsTheClock();
    std::printf("10,000 names of a 100-character pool scored in %.1f ms, the first time\n", poolSeconds * 1000);
    const int rounds = 30;
    const double chineseRate = MedianRate(names, rounds, [&](const std::string& name) { checksum += ScoreNameValue(talents, name); });
    const double textRate = MedianRate(names, 3, [&](const std::string& name) { checksum += ScoreNameFromTexts(talents, name).size(); });
    std::printf("bench scoring: %.1f M names/s; straightforward scorer: %.2f M names/s; ratio %.1f (target none: the "
                "counts below hold the scorer's)\n",
                chineseRate / 1e6, textRate / 1e6, chineseRate / textRate);
    const double scoreTextRate = MedianRate(names, rounds, [&](const std::string& name) { checksum += ScoreName(talents, name).size(); });
    const double latinRate = MedianRate(latinNames, rounds, [&](const std::string& name) { checksum += ScoreNameValue(talents, name); });
    std::printf("names scored a second as score texts: %.1f M; names with a Latin letter: %.1f M\n", scoreTextRate / 1e6,
                latinRate / 1e6);
    std::printf("10,000 eight-column scored rows made in %.1f ms; of names with a Latin letter in %.1f ms\n",
                RowsMs(talents, names, checksum), RowsMs(talents, latinNames, checksum));

    std::string why;
    const std::map<std::string, double> counts = bench::CountParts(why);
    const double count = static_cast<double>(names.size());
    bench::PrintCounted(counts, why, "scoring", "scoring, counted", count, "a name", kScoringInstructions);
    bench::PrintCounted(counts, why, "score_texts", "scoring as score texts, counted", count, "a name",
                        kScoreTextsInstructions);
    bench::PrintCounted(counts, why, "rows", "eight-column scored rows, counted", count, "a row", kRowInstructions);
    bench::PrintCounted(counts, why, "latin_scoring", "scoring names with a Latin letter, counted", count, "a name",
                        kLatinScoringInstructions);
    bench::PrintCounted(counts, why, "latin_rows", "scored rows of names with a Latin letter, counted", count,
                        "a row", kLatinRowInstructions);
    std::printf("(checksum %ld)\n", checksum);
    return 0;
}
