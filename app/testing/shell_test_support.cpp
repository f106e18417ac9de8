/*
 * Gives each test sole use of the program folder through a named mutex derived from that folder's
 * path. It lays out data\setsoft.ini and data\data.dll beneath the folder and opens the real main
 * window with its start-up message boxes answered and noted. Tear-down checks that the workers
 * stopped, then removes the database, the settings file and the data folder before releasing the
 * lock.
 */
#include "app/testing/shell_test_support.h"

#include <functional>

#include "app/generators/generator_workers.h"
#include "app/main_window/main_window_definition.h"
#include "app/main_window_kit/main_window_run.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/scoring/birth_chart_window.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/ini.h"

namespace app_test {

std::string ShellTest::DataFolder()
{
    return forms::ProgramFolder() + "\\data";
}

std::string ShellTest::SettingsPath()
{
    return DataFolder() + "\\setsoft.ini";
}

void ShellTest::SetUp()
{
    // The hash of the folder path names the mutex, so runs from the same folder share it; an
    // abandoned mutex still counts as taken.
    const std::string lockName = "BabyNameTestFolder." + std::to_string(std::hash<std::string>()(forms::ProgramFolder()));
    folderLock_ = CreateMutexA(nullptr, FALSE, lockName.c_str());
    ASSERT_NE(nullptr, folderLock_);
    const DWORD waited = WaitForSingleObject(folderLock_, 60000);
    ASSERT_TRUE(waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED);
    FormsTest::SetUp();
    ResetMainWindowRun();
}

void ShellTest::TearDown()
{
    FormsTest::TearDown();  // destroys the window, whose handler stops the workers
    EXPECT_EQ(0, RunningGeneratorWorkers());
    EXPECT_TRUE(WaitForBirthChartWorkers(5000));
    database_.Remove();
    // Attributes are cleared before removal; RemoveDirectory succeeds only when the folder is
    // empty.
    SetFileAttributesA(DataFolder().c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(SettingsPath().c_str());
    RemoveDirectoryA(DataFolder().c_str());
    if (folderLock_) {
        ReleaseMutex(folderLock_);
        CloseHandle(folderLock_);
    }
}

void ShellTest::LayOutDataFolder(const char* surname, bool database)
{
    CreateDirectoryA(DataFolder().c_str(), nullptr);
    // Any earlier settings file is deleted, so a null surname leaves no setsoft.ini at all.
    DeleteFileA(SettingsPath().c_str());
    if (surname) {
        ASSERT_TRUE(IniWrite(SettingsPath(), "编辑框", "编辑框_姓1", surname));
    }
    if (database) {
        ASSERT_TRUE(database_.Create(DataFolder() + "\\data.dll", {{"木火土", "吉", "说明"}, {"金金金", "凶", ""}}));
    }
}

bool ShellTest::OpenMainWindow()
{
    MessageBoxAnswerer answerer(IDOK);
    window_ = ::OpenMainWindow();
    startBoxes_ = answerer.Boxes();
    return window_ != nullptr;
}

}  // namespace app_test
