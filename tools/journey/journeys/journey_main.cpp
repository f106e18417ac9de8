// The journey runner: bn_journeys.exe [--send-input] [--part=K/N | --without-songti | --own-session]
// [journey names...] runs the named journeys (all when none is named) against the laid-out BabyName.exe and
// exits with the number of failed journeys. Under Wine the input goes through the display unless
// --send-input asks for SendInput (tools/journey/input/real_input.h). bn_journeys.exe --list names every journey
// of the parts with its steps and its seconds in journey_seconds.txt ("unmeasured" when it has none).
#include <cstdio>
#include <string>
#include <vector>

#include "tools/journey/runner/journey_parts.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"

namespace journey {

FixtureFile SurnameSettings(const char* surname)
{
    return {"data\\setsoft.ini", std::string("[编辑框]\r\n编辑框_姓1=") + surname + "\r\n"};
}

const std::string& ZeroedDatabase()
{
    static const std::string bytes(16384, '\0');
    return bytes;
}

namespace {

std::string JourneySecondsPath()
{
    std::string table = "Z:" BN_JOURNEY_SECONDS;
    for (char& c : table)
        if (c == '/')
            c = '\\';
    return table;
}

// The journeys of the parts, a line each: their steps, their seconds in the table and their names.
int ListJourneys()
{
    std::vector<Journey> journeys;
    std::string reason;
    JourneySeconds seconds;
    if (!RegisteredJourneys(JourneyFile::Run::Usual, journeys, reason) ||
        !ReadJourneySeconds(JourneySecondsPath(), seconds, reason)) {
        std::printf("%s\n", reason.c_str());
        return 2;
    }
    for (const Journey& j : journeys) {
        const auto found = seconds.find(j.name);
        if (found != seconds.end())
            std::printf("%zu %.1f %s\n", j.steps.size(), found->second, j.name.c_str());
        else
            std::printf("%zu unmeasured %s\n", j.steps.size(), j.name.c_str());
    }
    return 0;
}

}  // namespace

}  // namespace journey

int main(int argc, char** argv)
{
    using namespace journey;
    if (argc == 2 && std::string(argv[1]) == "--list")
        return ListJourneys();
    Session session;
    std::string exe = "Z:" BN_PROGRAM_EXE;
    for (char& c : exe)
        if (c == '/')
            c = '\\';
    session.programSource = FolderOf(exe);
    const bool sendInput = argc > 1 && std::string(argv[1]) == "--send-input";
    if (sendInput) {
        --argc;
        ++argv;
    }
    std::string inputReason;
    if (!StartInput(sendInput, inputReason)) {
        std::printf("no input through the display: %s\n", inputReason.c_str());
        return 2;
    }
    // "--part=K/N" runs the Kth of N parts (1-based), in a program folder of its own, so that parts run
    // at once in lanes of their own.
    int part = 1, parts = 1;
    // "--without-songti" runs the journeys of a system without 宋体, which its own prefix gives;
    // "--own-session" those whose program ends the Wine session, which must be theirs alone.
    const bool withoutSongti = argc > 1 && std::string(argv[1]) == "--without-songti";
    const bool ownSession = argc > 1 && std::string(argv[1]) == "--own-session";
    if (withoutSongti || ownSession) {
        --argc;
        ++argv;
    } else if (argc > 1 && std::sscanf(argv[1], "--part=%d/%d", &part, &parts) == 2) {
        if (parts < 1 || part < 1 || part > parts) {
            std::printf("--part=K/N wants 1 <= K <= N\n");
            return 2;
        }
        --argc;
        ++argv;
    }
    session.folder = std::string("Z:" BN_JOURNEY_DIR) + "\\program" +
                     (withoutSongti ? "-without-songti"
                      : ownSession  ? "-own-session"
                      : parts > 1   ? "-" + std::to_string(part)
                                    : "");
    session.shotFolder = std::string("Z:" BN_SCREENSHOT_DIR) + "\\journeys";
    // Each part notes its journeys' times beside the pictures (journey_seconds.py reads them), from this run
    // alone.
    session.timesPath = std::string("Z:" BN_SCREENSHOT_DIR) + "\\journey-times-" +
                        (withoutSongti ? "without-songti" : ownSession ? "own-session" : std::to_string(part)) + ".txt";
    for (std::string* path : {&session.folder, &session.shotFolder, &session.timesPath})
        for (char& c : *path)
            if (c == '/')
                c = '\\';
    CreateDirectoryA(FolderOf(session.shotFolder).c_str(), nullptr);
    CreateDirectoryA(session.shotFolder.c_str(), nullptr);
    DeleteFileA(session.timesPath.c_str());
    CreateDirectoryA(FolderOf(session.folder).c_str(), nullptr);

    std::vector<Journey> journeys;
    std::string reason;
    const JourneyFile::Run run = withoutSongti ? JourneyFile::Run::WithoutSongti
                                 : ownSession  ? JourneyFile::Run::OwnSession
                                               : JourneyFile::Run::Usual;
    if (!RegisteredJourneys(run, journeys, reason)) {
        std::printf("%s\n", reason.c_str());
        return 2;
    }
    if (parts > 1) {
        JourneySeconds seconds;
        if (!ReadJourneySeconds(JourneySecondsPath(), seconds, reason)) {
            std::printf("%s\n", reason.c_str());
            return 2;
        }
        journeys = PartOf(std::move(journeys), part, parts, seconds);
        // Measured again by journey_seconds.py once they have run.
        for (const Journey& j : journeys)
            if (!seconds.count(j.name))
                std::printf("[%s] not in journey_seconds.txt: dealt as its %zu steps at the table's mean seconds a step\n",
                            j.name.c_str(), j.steps.size());
    }
    std::vector<std::string> only(argv + 1, argv + argc);
    const int failed = RunJourneys(session, journeys, only);
    RemoveFolderTree(session.folder);
    std::printf("%d journey(s) failed\n", failed);
    return failed;
}
