#pragma once
// For the native benchmarks: the instructions a piece of work takes, counted by valgrind's callgrind, the
// same on a busy machine as on a quiet one (a time, even the CPU time, strays with the other work that
// shares the machine's caches). A benchmark counts by starting itself again under callgrind with the
// argument --count: in that run CountPart counts each named part of the work, and the first run reads
// the parts' counts (CountParts). Linux only (valgrind comes from Debian's package): the Windows build of a
// portable benchmark counts nothing and prints no counted line.
#ifndef _WIN32
#include <dirent.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BN_HAVE_CALLGRIND 1
#endif

namespace bench {

// True in the run started by CountParts.
inline bool IsCountingRun(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--count") == 0)
            return true;
    return false;
}

// In the counting run: the work's instructions are the part of that name (a name without spaces).
template <class Work>
void CountPart(const char* name, Work work)
{
#ifdef BN_HAVE_CALLGRIND
    CALLGRIND_ZERO_STATS;
    work();
    CALLGRIND_DUMP_STATS_AT(name);
#else
    (void)name;
    work();
#endif
}

// Runs this program again under callgrind with --count and gives each part's instructions by its name;
// nothing, and why in `why`, when it could not count.
inline std::map<std::string, double> CountParts(std::string& why)
{
    std::map<std::string, double> parts;
#if defined(_WIN32)
    why = "the Windows build counts nothing";
    return parts;
#elif !defined(BN_HAVE_CALLGRIND)
    why = "valgrind's header was not there when the benchmark was built";
    return parts;
#else
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    char folder[] = "/tmp/bn_counts_XXXXXX";
    if (length <= 0 || !mkdtemp(folder)) {
        why = "no folder for callgrind's files";
        return parts;
    }
    const std::string out = std::string(folder) + "/counts";
    const std::string command = "valgrind --tool=callgrind --callgrind-out-file='" + out + "' '" + self +
                                "' --count >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        why = "valgrind --tool=callgrind did not run the benchmark to its end (is valgrind installed?)";
    // Each part's dump is a file of its own: "desc: Trigger: Client Request: <name>", "totals: <count>".
    if (DIR* files = opendir(folder)) {
        while (const dirent* entry = readdir(files)) {
            const std::string path = std::string(folder) + "/" + entry->d_name;
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream file(path);
            std::string line, name;
            double total = -1;
            while (std::getline(file, line)) {
                const std::string trigger = "desc: Trigger: Client Request: ";
                if (line.compare(0, trigger.size(), trigger) == 0)
                    name = line.substr(trigger.size());
                else if (line.compare(0, 8, "totals: ") == 0)
                    total = std::atof(line.c_str() + 8);
            }
            if (!name.empty() && total >= 0)
                parts[name] = total;
            std::remove(path.c_str());
        }
        closedir(files);
    }
    rmdir(folder);
    if (parts.empty() && why.empty())
        why = "callgrind counted no part";
    return parts;
#endif
}

// The line of a counted figure: "bench <name>: <count per item> instructions <per> (target <=<t> ...)",
// or, when nothing was counted, the line with no number, which the test command fails.
inline void PrintCounted(const std::map<std::string, double>& parts, const std::string& why, const char* part,
                         const char* name, double items, const char* per, double target)
{
#ifdef _WIN32
    return;
#endif
    const auto found = parts.find(part);
    if (found == parts.end())
        std::printf("bench %s: - instructions %s (target <=%.0f instructions %s; not counted: %s)\n", name, per,
                    target, per, why.empty() ? "no such part" : why.c_str());
    else
        std::printf("bench %s: %.0f instructions %s (target <=%.0f instructions %s)\n", name, found->second / items,
                    per, target, per);
}

}  // namespace bench
