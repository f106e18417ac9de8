// The working-set trim: the carried utility is written only when missing or different, run only when
// the file holds its bytes, and given up after the wait; the trim itself goes through the action table.
#include <gtest/gtest.h>

#include <string>

#include "skin/core/testing/skin_test_support.h"
#include "skin/core/working_set_trim.h"

namespace {

// The test program's folder with its trailing backslash. With no backslash, npos + 1 wraps to 0
// and the result is empty.
std::string FolderOfThisProgram()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

// Reads 4096 bytes at a time until ReadFile fails or gives 0. A file that cannot be opened reads
// as empty.
std::string ReadFileBytes(const std::string& path)
{
    std::string bytes;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

// CREATE_ALWAYS replaces what the path held, so foreign bytes can be put under the utility's name.
// The ASSERT ends only this helper.
void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Compared before and after a run, it shows whether the file was rewritten.
FILETIME LastWrite(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

// A folder of this test process's own under the temporary folder, removed with what it holds.
class ScratchFolder {
public:
    // The process id and tick count keep the names of test programs running at once apart.
    ScratchFolder()
    {
        char temp[MAX_PATH] = {};
        GetTempPathA(sizeof(temp), temp);
        path_ = std::string(temp) + "bn_trim_" + std::to_string(GetCurrentProcessId()) + "_" +
                std::to_string(GetTickCount());
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    // Attributes are cleared first because a read-only file is not deleted. Only files are
    // removed, so RemoveDirectoryA succeeds only when nothing else is left inside.
    ~ScratchFolder()
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string file = path_ + "\\" + found.cFileName;
                SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(file.c_str());
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        RemoveDirectoryA(path_.c_str());
    }
    std::string File(const char* name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// Counts calls of CountReplacement, the action the action-table test puts in force.
int g_replacementCalls = 0;

void CountReplacement()
{
    ++g_replacementCalls;
}

}  // namespace

TEST(WorkingSetTrim, CarriedUtilityIsASmallProgramForThisMachine)
{
    const std::string bytes = WorkingSetUtilityBytes();
    ASSERT_GT(bytes.size(), 512u);
    EXPECT_LT(bytes.size(), 16384u);
    EXPECT_EQ(bytes.substr(0, 2), "MZ");
    // The PE header names the machine it was built for.
    const auto peOffset = *reinterpret_cast<const DWORD*>(bytes.data() + 0x3C);
    // Offset 0x3C holds where the PE header starts. The two-byte machine field 4 bytes after the
    // signature must lie inside the carried bytes before it is read.
    ASSERT_LT(peOffset + 6, bytes.size());
    EXPECT_EQ(bytes.substr(peOffset, 4), std::string("PE\0\0", 4));
    const WORD machine = *reinterpret_cast<const WORD*>(bytes.data() + peOffset + 4);
#ifdef _WIN64
    EXPECT_EQ(machine, IMAGE_FILE_MACHINE_AMD64);
#else
    EXPECT_EQ(machine, IMAGE_FILE_MACHINE_I386);
#endif
}

TEST(WorkingSetTrim, WrittenOnceRewrittenWhenDifferentRunOnlyWhenOurs)
{
    ScratchFolder folder;
    const std::string path = folder.File("empty.exe");
    const std::string ours = WorkingSetUtilityBytes();

    SCOPED_TRACE("missing: written, then run, and it empties the working set");
    // The scratch folder has no empty.exe, so the file is written, renamed into place, read back
    // as ours and run. The test expects exit code 0.
    TrimRun first = RunWorkingSetUtility(path, ours);
    EXPECT_TRUE(first.written);
    EXPECT_TRUE(first.ours);
    EXPECT_TRUE(first.started);
    EXPECT_TRUE(first.finished);
    EXPECT_EQ(first.exitCode, 0u);
    EXPECT_EQ(ReadFileBytes(path), ours);

    SCOPED_TRACE("present and ours: run as it is");
    const FILETIME before = LastWrite(path);
    // The file is present with our bytes, so it runs without being written, and its last-write
    // time is unchanged.
    TrimRun second = RunWorkingSetUtility(path, ours);
    EXPECT_FALSE(second.written);
    EXPECT_TRUE(second.finished);
    const FILETIME after = LastWrite(path);
    EXPECT_EQ(CompareFileTime(&before, &after), 0);

    SCOPED_TRACE("another program under the name (an older copy too): neither replaced nor run");
    // One foreign file is as long as ours with its last byte changed; the other is short. Both are
    // read in full, compare unequal and stop the run before CreateProcessA.
    for (const std::string& theirs : {ours.substr(0, ours.size() - 1) + 'x', std::string("MZ not ours")}) {
        WriteFileBytes(path, theirs);
        const FILETIME written = LastWrite(path);
        TrimRun left = RunWorkingSetUtility(path, ours);
        EXPECT_FALSE(left.written);
        EXPECT_FALSE(left.ours);
        EXPECT_FALSE(left.started);
        EXPECT_EQ(ReadFileBytes(path), theirs);
        const FILETIME after = LastWrite(path);
        EXPECT_EQ(CompareFileTime(&written, &after), 0);
    }

    SCOPED_TRACE("an unwritable place: nothing run");
    // The folder does not exist, so the temporary file cannot be created. The read-back then fails
    // and nothing starts.
    TrimRun nowhere = RunWorkingSetUtility(folder.File("missing\\empty.exe"), ours);
    EXPECT_FALSE(nowhere.written);
    EXPECT_FALSE(nowhere.started);
}

TEST(WorkingSetTrim, UtilityThatHangsIsGivenUpAfterTheWait)
{
    ScratchFolder folder;
    // bn_stalled_utility.exe, found beside the test program, is run under the utility's name with
    // a 300 ms wait.
    const std::string stalled = ReadFileBytes(FolderOfThisProgram() + "bn_stalled_utility.exe");
    ASSERT_FALSE(stalled.empty());
    const DWORD start = GetTickCount();
    TrimRun run = RunWorkingSetUtility(folder.File("empty.exe"), stalled, 300);
    const DWORD waited = GetTickCount() - start;
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(run.finished);
    // 290 rather than 300 allows for the tick counter's coarse steps.
    EXPECT_GE(waited, 290u);
    // The utility sleeps a minute: a run waited for would take that long.
    EXPECT_LT(waited, 20000u) << "the run is ended, not waited for";
    // Ended, so its file can go.
    EXPECT_TRUE(DeleteFileA(folder.File("empty.exe").c_str()));
}

TEST(WorkingSetTrim, TrimRunsTheActionInForce)
{
    // The skin's test programs count trims (skin_test_support); the system's action runs the carried
    // utility from the Windows folder.
    const int counted = TrimWorkingSetCalls();
    // The action in force at the start is the test support's counting one, so one trim adds one.
    TrimWorkingSet();
    EXPECT_EQ(TrimWorkingSetCalls(), counted + 1);

    // The counting action that comes back is kept and restored at the end.
    const TrimAction counting = ReplaceTrimAction(CountReplacement);
    TrimWorkingSet();
    // This equals 1 only while this test is the sole caller of CountReplacement in the process.
    EXPECT_EQ(g_replacementCalls, 1);

    // Null restores the system's action, RunCarriedUtility, which writes and runs
    // %windir%\empty.exe.
    ReplaceTrimAction(nullptr);
    const std::string path = WorkingSetUtilityPath();
    ASSERT_FALSE(path.empty());
    // These last 10 characters are exactly the backslash and empty.exe.
    EXPECT_EQ(path.substr(path.size() - 10), "\\empty.exe");
    // An earlier build's utility in the test prefix is not this program's: the trim would leave it.
    DeleteFileA(path.c_str());
    TrimWorkingSet();
    EXPECT_EQ(ReadFileBytes(path), WorkingSetUtilityBytes());
    // Neither the replacement nor the system's action touches the support's counter.
    EXPECT_EQ(TrimWorkingSetCalls(), counted + 1);
    // With the counting action back, later tests count trims instead of running the utility.
    ReplaceTrimAction(counting);
}
