// Settings survive a kill during a save under Wine: a child process saves an INI key over and over and
// is killed (TerminateProcess) at a random moment; each time the file holds a whole save, the last one
// or the one before, never a file cut short or empty.
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "runtime/files.h"
#include "runtime/ini.h"
#include "runtime/testing/child_process.h"
#include "runtime/testing/unique_temp_path.h"

namespace {

// Starts the child on the file, lets it finish `saves` saves, kills it after `pauseMs` more and waits
// for it to end; false when it could not be started or ended early.
bool KillChildDuringSaves(const std::string& path, int saves, int pauseMs)
{
    ChildProcess child("settings_save_kill_child.exe", Quoted(path));
    std::string said;  // a byte for each finished save
    bool running = child.Started();
    while (running && said.size() < static_cast<size_t>(saves))
        running = child.ReadSome(said);
    Sleep(static_cast<DWORD>(pauseMs));
    return running && child.Kill();
}

// Empty when the file holds one whole save; otherwise what is wrong with it.
std::string SaveFault(const std::string& path)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return "no file";
    if (bytes.empty())
        return "an empty file";
    const std::string value = IniRead(path, "Software", "Fill");
    const size_t colon = value.find(':');
    if (colon == std::string::npos)
        return "no whole value in " + std::to_string(bytes.size()) + " bytes";
    const int round = std::atoi(value.c_str());
    const std::string fill = value.substr(colon + 1);
    if (fill != std::string(200000, static_cast<char>('a' + round % 26)))
        return "round " + std::to_string(round) + " cut to " + std::to_string(fill.size()) + " letters";
    return "";
}

TEST(SettingsSaveKillTest, AKillDuringASaveLeavesTheOldFileOrTheNewWhole)
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const std::string path = UniqueTempPath(folder, "bn_setsoft", ".ini");
    ASSERT_TRUE(IniWrite(path, "Software", "Fill", "0:" + std::string(200000, 'a')));

    std::mt19937 random(std::random_device{}());
    const int rounds = 30;
    int faults = 0;
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(KillChildDuringSaves(path, 1 + static_cast<int>(random() % 3), static_cast<int>(random() % 8))) << round;
        const std::string fault = SaveFault(path);
        if (!fault.empty()) {
            ++faults;
            ADD_FAILURE() << "round " << round << ": " << fault;
            ASSERT_TRUE(IniWrite(path, "Software", "Fill", "0:" + std::string(200000, 'a')));
        }
    }
    std::printf("settings save kill: %d rounds, %d files found cut\n", rounds, faults);
    DeleteFileA(path.c_str());
    DeleteFileA((path + ".saving").c_str());
}

}  // namespace
