/*
 * Starts the built program as a separate process and finds its main window, which is the visible
 * BnForm window captioned 宝宝取名 belonging to that process. WaitForMainWindow must succeed before
 * CloseAndWait, because closing posts WM_CLOSE to the window it remembered. FindSurnameEdit
 * searches that window's input group for its first edit box.
 */
#include "app/startup/testing/program_launch_support.h"

#include <algorithm>
#include <vector>

#include "runtime/forms/pending_paint.h"
#include "runtime/forms/window_text.h"

namespace app_test {
namespace {

struct Search {
    DWORD processId = 0;
    HWND found = nullptr;
};

BOOL CALLBACK FindVisibleMainWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    if (owner == search->processId && IsWindowVisible(window) && std::string(className) == "BnForm" &&
        WindowTextOfAnyProcess(window) == "宝宝取名") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::vector<HWND> ChildrenOf(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

}  // namespace

std::string BuiltProgramPath()
{
    // The build-time path gets a Z: prefix and backslashes: "/x/BabyName.exe" becomes
    // "Z:\x\BabyName.exe".
    std::string path = "Z:" BN_PROGRAM_EXE;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

bool LaunchedProgram::Start(const std::string& exePath, const std::string& currentDirectory,
                            const std::string& arguments)
{
    return process_.Start(exePath, currentDirectory, arguments);
}

HWND LaunchedProgram::WaitForMainWindow(int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    // The signed difference keeps the deadline correct across a GetTickCount wraparound.
    while (static_cast<int>(end - GetTickCount()) > 0) {
        Search search;
        search.processId = process_.Id();
        EnumWindows(FindVisibleMainWindow, reinterpret_cast<LPARAM>(&search));
        DWORD_PTR ignored = 0;
        // Idle: the window's thread has handled every message sent before this one, and neither the
        // window nor a shown child waits for its paint (a thread answers a sent message before it
        // paints, so an answer alone can come before anything is on the screen).
        if (search.found &&
            SendMessageTimeoutA(search.found, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, static_cast<UINT>(milliseconds), &ignored) &&
            !WaitsForPaint(search.found)) {
            mainWindow_ = search.found;
            return mainWindow_;
        }
        // Polls every 1 ms once a window is found but not yet idle, and every 5 ms otherwise; if
        // the process ends, the wait gives up at once.
        if (process_.WaitForExit(search.found ? 1 : 5))
            return nullptr;
    }
    return nullptr;
}

bool LaunchedProgram::CloseAndWait(int milliseconds)
{
    // Fails when WaitForMainWindow never found a window.
    if (!mainWindow_ || !PostMessageA(mainWindow_, WM_CLOSE, 0, 0))
        return false;
    return process_.WaitForExit(static_cast<DWORD>(milliseconds));
}

bool LaunchedProgram::WaitUntilEnded()
{
    return process_.WaitForExit(INFINITE);
}

HWND FindSurnameEdit(HWND mainWindow)
{
    for (HWND group : ChildrenOf(mainWindow)) {
        // Only the first group with this caption is searched; if it holds no Edit, the result is
        // null.
        if (WindowTextOfAnyProcess(group) != "请设置宝宝相关信息：")
            continue;
        HWND first = nullptr;
        RECT firstRect = {};
        for (HWND child : ChildrenOf(group)) {
            RECT r = {};
            GetWindowRect(child, &r);
            // Keeps the topmost Edit, and on a tie the leftmost, by screen position.
            if (ClassOf(child) == "Edit" && (!first || r.top < firstRect.top || (r.top == firstRect.top && r.left < firstRect.left))) {
                first = child;
                firstRect = r;
            }
        }
        return first;
    }
    return nullptr;
}

}  // namespace app_test
