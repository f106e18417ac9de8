// Whole-file reads under a size cap and whole-file replacement: a file over the cap is refused
// unread; a replacement leaves no temporary file behind, and one that cannot finish leaves the old
// content as it was.
#include "runtime/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#ifdef _WIN32
#include <direct.h>
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "runtime/file_replace.h"
#include "runtime/ini.h"
#include "runtime/testing/unique_temp_path.h"

namespace {

std::string TempFolder()
{
#ifdef _WIN32
    return ".\\";
#else
    return "./";
#endif
}

int MakeFolder(const std::string& path)
{
#ifdef _WIN32
    return _mkdir(path.c_str());
#else
    return mkdir(path.c_str(), 0700);
#endif
}

void RemoveFolder(const std::string& path)
{
#ifdef _WIN32
    _rmdir(path.c_str());
#else
    rmdir(path.c_str());
#endif
}

TEST(FilesTest, ReadsUnderTheCapAndRefusesLargerFilesUnread)
{
    const std::string path = UniqueTempPath(TempFolder(), "bn_files_cap", ".bin");
    const std::string content(100000, 'p');
    ASSERT_TRUE(WriteFileBytes(path, content));
    std::string bytes = "stale";
    EXPECT_TRUE(ReadFileBytesAtMost(path, content.size(), bytes));
    EXPECT_EQ(content, bytes);
    EXPECT_FALSE(ReadFileBytesAtMost(path, content.size() - 1, bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(ReadFileBytesAtMost(path, 0, bytes));
    EXPECT_TRUE(ReadFileBytes(path, bytes));
    EXPECT_EQ(content, bytes);
    EXPECT_FALSE(ReadFileBytesAtMost(path + ".none", 10, bytes));
    std::remove(path.c_str());
}

TEST(FilesTest, ReplacementTakesThePlaceWholeAndLeavesNoTemporaryFile)
{
    const std::string path = UniqueTempPath(TempFolder(), "bn_files_replace", ".ini");
    ASSERT_TRUE(WriteFileBytes(path, "old content"));
    ASSERT_TRUE(WriteFileBytes(path, "new"));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(path, bytes));
    EXPECT_EQ("new", bytes);
    EXPECT_FALSE(FileExists(ReplacementPath(path)));

    // The temporary name taken by a folder: the replacement cannot be written and the old file stays.
    const std::string blocked = UniqueTempPath(TempFolder(), "bn_files_blocked", ".ini");
    ASSERT_TRUE(WriteFileBytes(blocked, "kept"));
    ASSERT_EQ(0, MakeFolder(ReplacementPath(blocked).Gbk()));
    EXPECT_FALSE(WriteFileBytes(blocked, "lost"));
    ASSERT_TRUE(ReadFileBytes(blocked, bytes));
    EXPECT_EQ("kept", bytes);
    RemoveFolder(ReplacementPath(blocked).Gbk());
    std::remove(blocked.c_str());
    std::remove(path.c_str());
}

// A program folder whose files' paths are longer than the old limit of 260 characters (a parent's folder
// 294 characters long): its settings are written, read and replaced as anywhere else.
TEST(FilesTest, PathsLongerThanTheOldLimitAreWrittenAndRead)
{
#ifdef _WIN32
    const std::string separator = "\\";
    // The test's own folders are made in wide characters, which know no such limit.
    const auto makeFolder = [](const std::string& path) {
        return _wmkdir(std::wstring(path.begin(), path.end()).c_str());
    };
    const auto removeFolder = [](const std::string& path) { _wrmdir(std::wstring(path.begin(), path.end()).c_str()); };
    const auto removeFile = [](const std::string& path) { _wremove(std::wstring(path.begin(), path.end()).c_str()); };
#else
    const std::string separator = "/";
    const auto makeFolder = MakeFolder;
    const auto removeFolder = RemoveFolder;
    const auto removeFile = [](const std::string& path) { std::remove(path.c_str()); };
#endif
    std::vector<std::string> folders = {UniqueTempPath(TempFolder(), "bn_files_long", "")};
    while (folders.back().size() < 294)
        folders.push_back(folders.back() + separator + std::string(std::min<size_t>(60, 294 - folders.back().size() - 1), 'f'));
    for (const std::string& folder : folders)
        ASSERT_EQ(0, makeFolder(folder)) << folder.size();
    const std::string settings = folders.back() + separator + "setsoft.ini";
    ASSERT_GT(settings.size(), 300u);
    EXPECT_TRUE(IniWrite(settings, "编辑框", "编辑框_姓1", "欧阳"));
    EXPECT_TRUE(IniWrite(settings, "编辑框", "编辑框_姓1", "司马"));
    EXPECT_EQ("司马", IniRead(settings, "编辑框", "编辑框_姓1"));
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(settings, bytes));
    EXPECT_EQ("[编辑框]\r\n编辑框_姓1=司马\r\n", bytes);
    EXPECT_TRUE(FileExists(settings));
    EXPECT_FALSE(FileExists(settings + ".saving"));
    removeFile(settings);
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        removeFolder(*folder);
}

}  // namespace
