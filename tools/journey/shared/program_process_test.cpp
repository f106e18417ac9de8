// A program that another test left running is found by its forms and ended, the journey's own program
// kept: left running, its windows would lie in front of the next journey's (a journey in the same lane
// then fails on a window it never opened).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tools/journey/shared/program_process.h"

namespace journey {
namespace {

constexpr char kChildVariable[] = "BN_STRAY_PROGRAM_CHILD";
constexpr char kChildCaption[] = "宝宝取名";

// Started with kChildVariable set, the test program is the other program of the test below: a window
// of the program's form class, shown until the process is ended. It is so before any test runs.
[[noreturn]] void ShowAFormUntilEnded()
{
    WNDCLASSA form = {};
    form.lpfnWndProc = DefWindowProcA;
    form.hInstance = GetModuleHandleA(nullptr);
    form.lpszClassName = "BnForm";
    RegisterClassA(&form);
    CreateWindowA("BnForm", kChildCaption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr,
                  form.hInstance, nullptr);
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;)
        DispatchMessageA(&message);
    ExitProcess(0);
}

[[maybe_unused]] const bool kIsChild = [] {
    if (GetEnvironmentVariableA(kChildVariable, nullptr, 0) > 0)
        ShowAFormUntilEnded();
    return false;
}();

bool OneStrayOf(DWORD processId, DWORD keep)
{
    for (const StrayProgram& stray : StrayPrograms(keep))
        if (stray.processId == processId)
            return stray.caption == kChildCaption;
    return false;
}

TEST(StrayPrograms, AnotherProcesssFormIsFoundUnlessKeptAndEnded)
{
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    ASSERT_TRUE(SetEnvironmentVariableA(kChildVariable, "1"));
    ProgramProcess child;
    const bool started = child.Start(exe, ".");
    SetEnvironmentVariableA(kChildVariable, nullptr);
    ASSERT_TRUE(started);
    const DWORD end = GetTickCount() + 60000;  // a hang guard
    while (!OneStrayOf(child.Id(), 0) && static_cast<int>(end - GetTickCount()) > 0 && child.Running())
        Sleep(50);
    ASSERT_TRUE(OneStrayOf(child.Id(), 0)) << "the child's form is not found";
    EXPECT_FALSE(OneStrayOf(child.Id(), child.Id())) << "the journey's own program is kept";

    std::vector<StrayProgram> strays;
    for (const StrayProgram& stray : StrayPrograms(0))
        if (stray.processId == child.Id())
            strays.push_back(stray);
    EXPECT_TRUE(EndStrayPrograms(strays));
    EXPECT_FALSE(child.Running());
    EXPECT_FALSE(OneStrayOf(child.Id(), 0));
}

}  // namespace
}  // namespace journey
