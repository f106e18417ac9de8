// BabyName.exe as a person runs it, under Wine: copied into a program folder of its own with a fixture
// database and a settings file, started from another current directory, it shows its main window with
// the saved surname, leaves the data folder marked and still writable, and ends with the exit code 0
// when its main window is closed; without the settings file and the database it starts all the same
// and says once that the name database could not be opened.
#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>

#include <set>
#include <vector>

#include "app/startup/testing/program_launch_support.h"
#include "runtime/db/database.h"
#include "naming/testing/sc_fixture.h"
#include "runtime/forms/window_text.h"
#include "runtime/ini.h"

namespace app_test {
namespace {

constexpr int kStartMs = 20000;
constexpr int kEndMs = 10000;

class ProgramProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH] = {};
        GetTempPathA(sizeof temp, temp);
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::string(temp) + "BabyName_" + test->name() + "_" + std::to_string(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA(DataFolder().c_str(), nullptr));
        exe_ = folder_ + "\\BabyName.exe";
        ASSERT_TRUE(CopyFileA(BuiltProgramPath().c_str(), exe_.c_str(), FALSE)) << BuiltProgramPath();
    }
    void TearDown() override
    {
        database_.Remove();
        SetFileAttributesA(DataFolder().c_str(), FILE_ATTRIBUTE_NORMAL);
        for (const char* file : {"\\setsoft.ini", "\\data.dll", "\\startup.pictures"})
            DeleteFileA((DataFolder() + file).c_str());
        RemoveDirectoryA(DataFolder().c_str());
        DeleteFileA(exe_.c_str());
        RemoveDirectoryA(folder_.c_str());
    }
    std::string DataFolder() const { return folder_ + "\\data"; }
    // Somewhere else than the program's folder.
    static std::string ElsewhereFolder()
    {
        char windows[MAX_PATH] = {};
        GetWindowsDirectoryA(windows, sizeof windows);
        return windows;
    }

    std::string folder_;
    std::string exe_;
    ScFixture database_;
};

TEST_F(ProgramProcessTest, StartsFromElsewhereOnItsFolderAndEndsWithCodeZero)
{
    ASSERT_TRUE(IniWrite(DataFolder() + "\\setsoft.ini", "编辑框", "编辑框_姓1", "司马"));
    ASSERT_TRUE(database_.Create(DataFolder() + "\\data.dll", {{"木火土", "吉", "说明"}}));
    database_.db.Close();

    LaunchedProgram program;
    ASSERT_TRUE(program.Start(exe_, ElsewhereFolder()));
    HWND window = program.WaitForMainWindow(kStartMs);
    ASSERT_NE(nullptr, window);
    HWND surname = FindSurnameEdit(window);
    ASSERT_NE(nullptr, surname);
    EXPECT_EQ("司马", WindowTextOfAnyProcess(surname));
    // The window shows (and handles messages) while the creation still waits for the server; the
    // data folder is marked after that.
    const DWORD marked = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD end = GetTickCount() + kStartMs;
    while ((GetFileAttributesA(DataFolder().c_str()) & marked) != marked && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(20);
    EXPECT_EQ(marked, GetFileAttributesA(DataFolder().c_str()) & marked);

    // What the running program has open still takes writes.
    EXPECT_TRUE(IniWrite(DataFolder() + "\\setsoft.ini", "编辑框", "编辑框_姓1", "欧阳"));
    EXPECT_EQ("欧阳", IniRead(DataFolder() + "\\setsoft.ini", "编辑框", "编辑框_姓1"));
    DbConnection db;
    ASSERT_TRUE(db.Open(DataFolder() + "\\data.dll"));
    EXPECT_TRUE(db.Execute("insert into SC values (2, ?, ?, ?)", {"金金金", "凶", ""}));
    db.Close();

    ASSERT_TRUE(program.CloseAndWait(kEndMs));
    EXPECT_EQ(0u, program.exitCode());
}

struct BoxSearch {
    DWORD processId = 0;
    HWND found = nullptr;
};

BOOL CALLBACK FindNoticeBox(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<BoxSearch*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search->processId || !IsWindowVisible(window) || WindowTextOfAnyProcess(window) != "提示")
        return TRUE;
    search->found = window;
    return FALSE;
}

// The visible top-level window captioned 提示 of the process of the given window; null when none came.
HWND WaitForNoticeBox(HWND mainWindow, int milliseconds)
{
    BoxSearch search;
    GetWindowThreadProcessId(mainWindow, &search.processId);
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    while (!search.found && static_cast<int>(end - GetTickCount()) > 0) {
        EnumWindows(FindNoticeBox, reinterpret_cast<LPARAM>(&search));
        Sleep(20);
    }
    return search.found;
}

TEST_F(ProgramProcessTest, StartsWithoutSettingsOrDatabase)
{
    LaunchedProgram program;
    ASSERT_TRUE(program.Start(exe_, ElsewhereFolder()));
    HWND window = program.WaitForMainWindow(kStartMs);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ("", WindowTextOfAnyProcess(FindSurnameEdit(window)));
    // The missing database is said in a box, which the user answers.
    HWND box = WaitForNoticeBox(window, kStartMs);
    ASSERT_NE(nullptr, box);
    char text[256] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    EXPECT_NE(std::string::npos, std::string(text).find("名字数据库")) << text;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(program.CloseAndWait(kEndMs));
    EXPECT_EQ(0u, program.exitCode());
}

// The rows of the window's pixels as the screen shows them (read once it has nothing left to paint),
// from row `top` to row `bottom` of the window.
std::vector<uint32_t> ScreenRows(HWND window, int top, int bottom)
{
    // One more answer: Wine copies a window's painting to the screen while its thread waits idle.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kStartMs, &ignored);
    RECT r = {};
    GetWindowRect(window, &r);
    const int width = r.right - r.left;
    const int height = bottom - top;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top + top, SRCCOPY);
    SelectObject(memory, previous);
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    for (uint32_t& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

// Whether the process has loaded the module of that name.
bool HasModule(HANDLE process, const std::string& name)
{
    HMODULE modules[512];
    DWORD needed = 0;
    if (!EnumProcessModulesEx(process, modules, sizeof modules, &needed, LIST_MODULES_ALL))
        return false;
    for (DWORD i = 0; i < needed / sizeof(HMODULE) && i < 512; ++i) {
        char base[MAX_PATH] = {};
        if (GetModuleBaseNameA(process, modules[i], base, sizeof base) && _stricmp(base, name.c_str()) == 0)
            return true;
    }
    return false;
}

TEST_F(ProgramProcessTest, ASecondStartTakesThePicturesTheFirstWorkedOutAndLooksTheSame)
{
    ASSERT_TRUE(database_.Create(DataFolder() + "\\data.dll", {{"木火土", "吉", "说明"}}));
    database_.db.Close();
    const std::string kept = DataFolder() + "\\startup.pictures";
    // The pointer away from the window: no item shows its hover look.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);

    // Compared: the caption band with the navigation bar above the input group, and what lies below it.
    // The group's time boxes show the clock's minute, which may move on between the starts.
    constexpr int kCaptionBottom = 116;
    constexpr int kInputGroupBottom = 262;
    std::vector<uint32_t> shown[2][2];
    WIN32_FILE_ATTRIBUTE_DATA written[2] = {};
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "second start");
        LaunchedProgram program;
        ASSERT_TRUE(program.Start(exe_, ElsewhereFolder()));
        HWND window = program.WaitForMainWindow(kStartMs);
        ASSERT_NE(nullptr, window);
        RECT r = {};
        GetWindowRect(window, &r);
        shown[start][0] = ScreenRows(window, 0, kCaptionBottom);
        shown[start][1] = ScreenRows(window, kInputGroupBottom, r.bottom - r.top);
        // The first start decoded its pictures; the second took them from the file, decoding none.
        EXPECT_EQ(start == 0, HasModule(program.processHandle(), "windowscodecs.dll"));
        // The file is written once the first paint is over.
        const DWORD end = GetTickCount() + kStartMs;
        while (!GetFileAttributesExA(kept.c_str(), GetFileExInfoStandard, &written[start]) &&
               static_cast<int>(end - GetTickCount()) > 0)
            Sleep(20);
        ASSERT_TRUE(program.CloseAndWait(kEndMs));
        EXPECT_EQ(0u, program.exitCode());
    }
    EXPECT_EQ(0, CompareFileTime(&written[0].ftLastWriteTime, &written[1].ftLastWriteTime))
        << "the second start wrote the file again";
    EXPECT_GT(written[0].nFileSizeLow, 1u << 20);
    for (int part = 0; part < 2; ++part) {
        SCOPED_TRACE(part == 0 ? "caption band" : "below the input group");
        ASSERT_EQ(shown[0][part].size(), shown[1][part].size());
        EXPECT_GT(std::set<uint32_t>(shown[0][part].begin(), shown[0][part].end()).size(), 100u)
            << "the screen did not show the window's painting";
        size_t differing = 0;
        for (size_t i = 0; i < shown[0][part].size(); ++i)
            differing += shown[0][part][i] != shown[1][part][i];
        EXPECT_EQ(0u, differing) << "pixels that differ between the starts";
    }
}

}  // namespace
}  // namespace app_test
