// The watch of modal_window_watch.h: a thread that looks ten times a second for a shown dialog ("#32770")
// or popup menu ("#32768") of the process while no test expects one (nor marked the window). It prints GoogleTest's failure line
// with the running test's name, the window's caption and text, and ends the process, which fails its
// ctest test at once (cmake/Testing.cmake): the test's own thread is held in the window's loop and could
// not go on to fail by itself. Registered with GoogleTest before main runs.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/testing/modal_window_watch.h"

namespace {

constexpr DWORD kLookEveryMs = 100;
constexpr UINT kMenuOfPopup = 0x01E1;  // MN_GETHMENU: the menu a "#32768" window shows
constexpr UINT kExitCode = 3;

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// GBK text (the program's) as UTF-8, so that the failure reads right in ctest's log.
std::string Utf8(const std::string& gbk)
{
    const int wide = MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
    if (wide <= 0)
        return gbk;
    std::wstring text(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), text.data(), wide);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

std::string TextOf(HWND window)
{
    char text[512] = {};
    DWORD_PTR copied = 0;
    // Another thread's window that does not answer (its thread is stuck) says nothing rather than hold the watch.
    if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 500,
                             &copied))
        return {};
    return text;
}

// The texts of a dialog's children (a message box's text, its buttons), each in quotes.
std::string ChildTexts(HWND dialog)
{
    std::string texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string text = TextOf(child);
        if (!text.empty())
            texts += (texts.empty() ? "" : ", ") + ClassOf(child) + " \"" + text + "\"";
    }
    return texts;
}

// The items of the menu a popup window shows.
std::string MenuItems(HWND popup)
{
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(popup, kMenuOfPopup, 0, 0, SMTO_ABORTIFHUNG, 500, &answer) || !answer)
        return "(its items could not be read)";
    HMENU menu = reinterpret_cast<HMENU>(answer);
    std::string items;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        // An item the program draws itself has no text of the menu's: its command says which it is.
        const std::string item = text[0] ? "\"" + std::string(text) + "\""
                                         : "#" + std::to_string(GetMenuItemID(menu, i));
        items += (i ? ", " : "") + item;
    }
    return items.empty() ? "(no items)" : items;
}

struct Found {
    std::vector<HWND> windows;
};

BOOL CALLBACK NoteModalWindow(HWND window, LPARAM found)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window))
        return TRUE;
    const std::string name = ClassOf(window);
    if ((name == "#32770" || name == "#32768") && !GetPropA(window, modal_watch::kExpectedProperty))
        reinterpret_cast<Found*>(found)->windows.push_back(window);
    return TRUE;
}

class ModalWindowWatch : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest&) override
    {
        stop_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        if (stop_)
            thread_ = CreateThread(nullptr, 0, &ModalWindowWatch::Run, this, 0, nullptr);
    }
    void OnTestProgramEnd(const testing::UnitTest&) override
    {
        if (thread_) {
            SetEvent(stop_);
            WaitForSingleObject(thread_, INFINITE);
            CloseHandle(thread_);
            thread_ = nullptr;
        }
        if (stop_)
            CloseHandle(stop_);
        stop_ = nullptr;
    }
    void OnTestStart(const testing::TestInfo& test) override
    {
        const std::lock_guard<std::mutex> hold(lock_);
        running_ = std::string(test.test_suite_name()) + "." + test.name();
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        const std::lock_guard<std::mutex> hold(lock_);
        running_.clear();
    }

private:
    static DWORD WINAPI Run(void* self)
    {
        static_cast<ModalWindowWatch*>(self)->Watch();
        return 0;
    }

    void Watch()
    {
        while (WaitForSingleObject(stop_, kLookEveryMs) == WAIT_TIMEOUT) {
            if (modal_watch::ExpectedCount().load() > 0)
                continue;
            Found found;
            EnumWindows(&NoteModalWindow, reinterpret_cast<LPARAM>(&found));
            if (found.windows.empty())
                continue;
            // Looked at again: a window an announcement came for meanwhile is expected after all.
            if (modal_watch::ExpectedCount().load() > 0)
                continue;
            Fail(found.windows.front());
        }
    }

    void Fail(HWND window)
    {
        std::string test;
        {
            const std::lock_guard<std::mutex> hold(lock_);
            test = running_.empty() ? "(between tests)" : running_;
        }
        const bool menu = ClassOf(window) == "#32768";
        const std::string what = menu ? "a popup menu (#32768) with the items " + MenuItems(window)
                                      : "a dialog (#32770) captioned \"" + TextOf(window) + "\" showing " +
                                            ChildTexts(window);
        std::printf("\n[  FAILED  ] %s: %s opened that the test did not expect; nobody would answer it, so the "
                    "program ends here\n",
                    test.c_str(), Utf8(what).c_str());
        std::fflush(stdout);
        std::fflush(stderr);
        // The test's thread is in the window's loop: the process ends without it.
        TerminateProcess(GetCurrentProcess(), kExitCode);
    }

    HANDLE stop_ = nullptr;
    HANDLE thread_ = nullptr;
    std::mutex lock_;
    std::string running_;
};

// Registered before main, which runs the tests (GoogleTest's main).
const bool kRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ModalWindowWatch);
    return true;
}();

}  // namespace
