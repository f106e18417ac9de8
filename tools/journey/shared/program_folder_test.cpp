// A journey's program folder is laid out anew only when the old copy goes whole: a file still held there
// fails the lay-out, naming the folder, instead of staying under the copy for the next program to meet.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "runtime/testing/unique_temp_path.h"
#include "tools/journey/shared/program_folder.h"

namespace journey {
namespace {

std::string TempFolder()
{
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

TEST(ProgramFolder, ALayOutFailsWhileAFileOfTheOldCopyIsHeldAndSucceedsOnceItIsFree)
{
    const std::string source = UniqueTempPath(TempFolder(), "bn_folder_source", "");
    const std::string target = UniqueTempPath(TempFolder(), "bn_folder_target", "");
    ASSERT_TRUE(CreateDirectoryA(source.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((source + "\\data").c_str(), nullptr));
    HANDLE made = CreateFileA((source + "\\data\\data.dll").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(made, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(made, "fresh", 5, &written, nullptr);
    CloseHandle(made);

    std::string reason;
    ASSERT_TRUE(LayOutProgramFolder(source, target, {}, reason)) << reason;
    // Another program holds the copy's database as a database does: shared for reading and writing,
    // not for deleting, with its bytes locked.
    HANDLE held = CreateFileA((target + "\\data\\data.dll").c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(LockFile(held, 0, 0, 5, 0));
    EXPECT_FALSE(LayOutProgramFolder(source, target, {{"data\\setsoft.ini", "x"}}, reason));
    EXPECT_NE(reason.find(target), std::string::npos) << reason;
    EXPECT_NE(reason.find("still held"), std::string::npos) << reason;
    UnlockFile(held, 0, 0, 5, 0);
    CloseHandle(held);

    reason.clear();
    EXPECT_TRUE(LayOutProgramFolder(source, target, {{"data\\setsoft.ini", "x"}}, reason)) << reason;
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(target + "\\data\\data.dll", bytes));
    EXPECT_EQ(bytes, "fresh");
    EXPECT_TRUE(RemoveFolderTree(target));
    EXPECT_TRUE(RemoveFolderTree(source));
}

}  // namespace
}  // namespace journey
