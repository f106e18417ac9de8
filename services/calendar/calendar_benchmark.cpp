// Cost of the calendar service's answers against lunar-javascript (npm, MIT), an independent Chinese
// calendar doing the same work in the same run (calendar_peer_benchmark.js, run with node when the build
// found both; the build gives their paths):
// - the 24 solar terms of every year 1901-2100 as the calendar reads them, from the table of their 4,800
//   instants (solar_term_table.h), against the reference working out each year's terms;
// - the same terms worked out by the calendar's own series (no table), against the same reference;
// - the four pillars of a date-time.
// And a lunar date. Every figure is the median of seven runs, in CPU time on both sides
// (services/measuring/cpu_time.h; the reference's process.cpuUsage). The comparisons hold no target: the
// reference's times stray by half from run to run on a busy machine. The instructions of the calendar's
// own answers, counted by callgrind (services/measuring/instruction_count.h), hold a target near what each
// takes, so that an answer twice as slow fails whatever the machine's load.
// The Windows build runs no node nor callgrind: it prints its own figures, no comparison.
#include "calendar/calendar.h"
#include "calendar/solar_terms.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "measuring/cpu_time.h"
#ifndef _WIN32
#include "measuring/instruction_count.h"
#endif

namespace {

constexpr int kRuns = 7;

// Near what the calendar's answers take on this machine kind, in instructions a call.
constexpr double kTableTermInstructions = 205;
constexpr double kSeriesTermInstructions = 175000;
constexpr double kPillarInstructions = 1820;
constexpr double kLunarDateInstructions = 240;
// The comparisons with the reference hold no target: a program of another language, its times stray by
// half from one run to the next on a busy machine. The counts hold the calendar's own.
constexpr const char* kAgainstTheReference = "none: the counts below hold the calendar's";

template <class Work>
double MedianSeconds(Work work)
{
    return bench::MedianCpuMs(kRuns, work) / 1000;
}

long long g_checksum = 0;

// The terms as the calendar answers for them: read from the table.
void AllSolarTerms()
{
    for (int year = 1901; year <= 2100; ++year)
        for (int n = 1; n <= 24; ++n) {
            CalendarDateTime t;
            g_checksum += SolarTermTime(year, n, t) ? t.second : 0;
        }
}

// The same terms worked out from the series, as the table's generator and the years outside it do (of
// every year, or of every step-th).
void AllSeriesSolarTerms(int step = 1)
{
    for (int year = 1901; year <= 2100; year += step)
        for (int n = 1; n <= 24; ++n)
            g_checksum += cal::SeriesSolarTermSecond(year, n).secondOfDay;
}

// The date-times of the reference's pillar loop (calendar_peer_benchmark.js).
int PillarPass()
{
    int calls = 0;
    for (int year = 1901; year <= 2100; year += 3)
        for (int month = 1; month <= 12; ++month)
            for (int hour = 0; hour < 24; hour += 5) {
                FourPillars p;
                g_checksum += FourPillarsAt(year, month, 1 + hour, hour, 17, p) ? p.day.size() : 0;
                ++calls;
            }
    return calls;
}

struct PeerFigures {
    bool measured = false;
    std::string why;  // why not, when not
    double termsMs = 0;
    double pillarsUs = 0;
};

PeerFigures MeasurePeer()
{
    PeerFigures peer;
#ifdef _WIN32
    peer.why = "node is not run from the Windows build";
#else
#ifndef BN_NODE
    peer.why = "node is not installed";
    return peer;
#elif !defined(BN_CALENDAR_PEER_MODULES)
    peer.why = "lunar-javascript was not installed below the build folder";
    return peer;
#else
    const char* node = BN_NODE;
    const char* modules = BN_CALENDAR_PEER_MODULES;
    const char* script = BN_CALENDAR_PEER_SCRIPT;
    const std::string command =
        std::string("'") + node + "' '" + script + "' '" + modules + "' " + std::to_string(kRuns) + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        peer.why = "node could not be started";
        return peer;
    }
    char line[512];
    bool terms = false, pillars = false;
    std::string said;
    while (std::fgets(line, sizeof line, pipe)) {
        terms = terms || std::sscanf(line, "terms_ms %lf", &peer.termsMs) == 1;
        pillars = pillars || std::sscanf(line, "pillars_us %lf", &peer.pillarsUs) == 1;
        if (said.empty())
            said = line;
    }
    const int status = pclose(pipe);
    peer.measured = status == 0 && terms && pillars;
    if (!peer.measured) {
        said.erase(said.find_last_not_of("\r\n") + 1);
        peer.why = "lunar-javascript did not run (" + (said.empty() ? "no output" : said) + ")";
    }
#endif
#endif
    return peer;
}

// One comparison, "bench <name>: ...; <peerName>: ...; ratio <r> (target <t>)". A reference that did not
// run leaves the ratio without a number, which the test command fails; the Windows build, which runs no
// reference, prints its figure alone.
void PrintBench(const char* name, double value, const char* unit, const PeerFigures& peer, const char* peerName,
                double peerValue, const char* target)
{
    const double ratio = peerValue / value;
#ifdef _WIN32
    (void)ratio;
    (void)target;
    std::printf("calendar: %s: %.4g %s (%s: %s)\n", name, value, unit, peerName, peer.why.c_str());
#else
    if (peer.measured)
        std::printf("bench %s: %.4g %s; %s: %.4g %s; ratio %.*f (target %s)\n", name, value, unit, peerName,
                    peerValue, unit, ratio < 10 ? 2 : 0, ratio, target);
    else
        std::printf("bench %s: %.4g %s; %s: skipped, %s; ratio - (target %s)\n", name, value, unit, peerName,
                    peer.why.c_str(), target);
#endif
}

// The lunar dates of every day of 1901-2100 up to the 28th; the calls made.
int LunarPass()
{
    int calls = 0;
    for (int year = 1901; year <= 2100; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 28; ++day) {
                LunarDate lunar;
                g_checksum += SolarToLunar(year, month, day, lunar) ? lunar.day : 0;
                ++calls;
            }
    return calls;
}

}  // namespace

int main(int argc, char** argv)
{
    const int lunarCalls = LunarPass();
    AllSolarTerms();
    AllSeriesSolarTerms(10);
    const int pillarCalls = PillarPass();
    const int termCalls = (2100 - 1901 + 1) * 24;
#ifndef _WIN32
    if (bench::IsCountingRun(argc, argv)) {
        bench::CountPart("table_terms", AllSolarTerms);
        bench::CountPart("series_terms", [] { AllSeriesSolarTerms(10); });
        bench::CountPart("pillars", PillarPass);
        bench::CountPart("lunar_dates", LunarPass);
        return g_checksum == 0;
    }
#else
    (void)argc;
    (void)argv;
#endif
    bench::SayWhenCpuTimeIsTheClock();
    const double lunarSeconds = MedianSeconds(LunarPass);
    // Passes repeated within a run, so that one run lasts long enough to be timed well.
    constexpr int kTermPasses = 50, kPillarPasses = 20;
    const double termSeconds = MedianSeconds([] {
        for (int pass = 0; pass < kTermPasses; ++pass)
            AllSolarTerms();
    }) / kTermPasses;
    const double seriesTermSeconds = MedianSeconds([] { AllSeriesSolarTerms(); });
    const double pillarSeconds = MedianSeconds([] {
        for (int pass = 0; pass < kPillarPasses; ++pass)
            PillarPass();
    }) / (kPillarPasses * pillarCalls);

    const PeerFigures peer = MeasurePeer();
    std::printf("calendar: lunar date %.3f us (%d calls; checksum %lld)\n", lunarSeconds * 1e6 / lunarCalls, lunarCalls,
                g_checksum);
    const char* peerTerms = "lunar-javascript working out each year's terms";
    PrintBench("solar terms 1901-2100 read from the table", termSeconds * 1e3, "ms", peer, peerTerms, peer.termsMs,
               kAgainstTheReference);
    PrintBench("solar terms 1901-2100 worked out from the series", seriesTermSeconds * 1e3, "ms", peer, peerTerms,
               peer.termsMs, kAgainstTheReference);
    PrintBench("four pillars", pillarSeconds * 1e6, "us a call", peer, "lunar-javascript", peer.pillarsUs, kAgainstTheReference);
#ifndef _WIN32
    std::string why;
    const std::map<std::string, double> counts = bench::CountParts(why);
    bench::PrintCounted(counts, why, "table_terms", "solar terms read from the table, counted", termCalls, "a term",
                        kTableTermInstructions);
    bench::PrintCounted(counts, why, "series_terms", "solar terms worked out from the series, counted",
                        termCalls / 10, "a term", kSeriesTermInstructions);
    bench::PrintCounted(counts, why, "pillars", "four pillars, counted", pillarCalls, "a call", kPillarInstructions);
    bench::PrintCounted(counts, why, "lunar_dates", "lunar dates, counted", lunarCalls, "a call", kLunarDateInstructions);
#else
    (void)termCalls;
#endif
    return 0;
}
