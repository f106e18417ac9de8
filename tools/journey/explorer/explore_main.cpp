// The explorer: bn_explore.exe walks the laid-out BabyName.exe by seeded random real input and checks
// the rules that always hold after every step (tools/journey/explorer/explore_rules.h).
//   bn_explore.exe [--seed S] [--explore-seconds N | --explore-minutes N] [--explore-steps N] [--keys-only]
//                  [--program FOLDER]
//   bn_explore.exe --replay STEPS.txt [--program FOLDER]
// --pictures keeps the picture of every step (build/screenshots/explore/<walk>-step-NNNN-<verb>.png).
// Under Wine the input goes through the display unless --send-input asks for SendInput
// (tools/journey/input/real_input.h).
// Findings go to build/screenshots/explore/<walk>-finding-<n>/ (steps.txt, finding.txt, the pictures
// of the last steps); the exit code is the number of findings.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/journey/explorer/explore_walk.h"
#include "tools/journey/shared/program_folder.h"
#include "tools/journey/input/real_input.h"

namespace {

// A path as the program is given it: a host path ("/work/...") is drive Z: under Wine.
std::string WindowsPath(std::string path)
{
    if (!path.empty() && path[0] == '/')
        path = "Z:" + path;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    while (path.size() > 3 && path.back() == '\\')
        path.pop_back();
    return path;
}

int Usage()
{
    std::printf("bn_explore.exe [--seed S] [--explore-seconds N | --explore-minutes N] [--explore-steps N] [--keys-only]\n"
                "               [--program FOLDER] [--pictures] [--send-input]\n"
                "bn_explore.exe --replay STEPS.txt [--program FOLDER] [--pictures] [--send-input]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace journey;
    WalkOptions options;
    options.programSource = FolderOf(WindowsPath(BN_PROGRAM_EXE));
    std::string replayPath;
    bool sendInput = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = i + 1 < argc;
        if (arg == "--seed" && valued)
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--explore-seconds" && valued)
            options.seconds = std::atoi(argv[++i]);
        else if (arg == "--explore-minutes" && valued)
            options.seconds = std::atoi(argv[++i]) * 60;
        else if (arg == "--explore-steps" && valued)
            options.steps = std::atoi(argv[++i]);
        else if (arg == "--pictures")
            options.everyPicture = true;
        else if (arg == "--keys-only")
            options.mode = WalkMode::Keys;
        else if (arg == "--send-input")
            sendInput = true;
        else if (arg == "--program" && valued)
            options.programSource = WindowsPath(argv[++i]);
        else if (arg == "--replay" && valued)
            replayPath = WindowsPath(argv[++i]);
        else
            return Usage();
    }
    std::string inputReason;
    if (!StartInput(sendInput, inputReason)) {
        std::printf("no input through the display: %s\n", inputReason.c_str());
        return 2;
    }
    StepList replay;
    if (!replayPath.empty()) {
        std::string reason;
        if (!ReadStepList(replayPath, replay, reason)) {
            std::printf("%s\n", reason.c_str());
            return 2;
        }
        options.replay = &replay;
        // The list's file name without its folder and ending: replays of two lists run at once apart.
        const size_t slash = replayPath.find_last_of('\\');
        options.replayName = replayPath.substr(slash == std::string::npos ? 0 : slash + 1);
        options.replayName = options.replayName.substr(0, options.replayName.rfind('.'));
        options.seed = replay.seed;
        options.mode = replay.mode == "keys" ? WalkMode::Keys : WalkMode::Mouse;
    }
    // Two minutes unless a length is given.
    if (options.seconds == 0 && options.steps == 0)
        options.seconds = 120;
    const std::string screens = WindowsPath(BN_SCREENSHOT_DIR);
    options.outFolder = screens + "\\explore";
    CreateDirectoryA(screens.c_str(), nullptr);
    CreateDirectoryA(options.outFolder.c_str(), nullptr);
    options.folder = WindowsPath(BN_JOURNEY_DIR) + "\\explore-" + WalkName(options);

    const WalkReport report = Walk(options);
    if (options.replay && !replay.findingKey.empty()) {
        bool again = false;
        for (const auto& [step, key] : report.findingSteps)
            if (key == replay.findingKey) {
                again = true;
                std::printf("replay: the saved finding came again after step %u of %u: %s\n", static_cast<unsigned>(step),
                            static_cast<unsigned>(replay.steps.size()), key.c_str());
            }
        if (!again)
            std::printf("replay: the saved finding did not come again: %s\n", replay.findingKey.c_str());
    }
    // Steps whose input could not be given prove nothing: the walk fails, saying why.
    const bool inputFailed = !InputFailure().empty();
    if (inputFailed)
        std::printf("[%s] %s\n", WalkName(options).c_str(), InputFailure().c_str());
    // The last line says how the walk ended; an exit code but 0 is the number of findings it names (one more
    // when the input failed).
    const int code = static_cast<int>(report.findings.size()) + (inputFailed ? 1 : 0);
    const std::string outcome = code == 0 ? "passed"
                                : inputFailed ? "failed, the input could not be given, exit code " + std::to_string(code)
                                              : "failed, exit code " + std::to_string(code);
    std::printf("[%s] %u steps, %u finding(s): %s\n", WalkName(options).c_str(), static_cast<unsigned>(report.steps),
                static_cast<unsigned>(report.findings.size()), outcome.c_str());
    std::fflush(stdout);
    return code;
}
