// A probe of the test command's self-test (ctest_self_test.sh), its tests two to a process: only the
// first process may pass. In the second a test ends the program halfway with exit code 0, before the
// test after it; in the third a test prints the line of a passed run and then ends the program with exit
// code 0; in the fourth the test passes, and then the program ends with exit code 3, as a leak found at
// exit or a fault in a destructor would end it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

bool g_endWithACode = false;

struct EndWithACode {
    ~EndWithACode()
    {
        if (g_endWithACode) {
            std::fflush(stdout);
            std::_Exit(3);
        }
    }
} g_endWithACodeAtExit;

}  // namespace

// The registration lets a sound test pass.
TEST(Probe, Passes)
{
    std::string text = "probe";
    text += "d";
    EXPECT_EQ(text, "probed");
}

TEST(Probe, AlsoPasses)
{
    EXPECT_EQ(std::string("pro") + "be", "probe");
}

TEST(Probe, EndsHalfway)
{
    std::printf("the probe ends its program before the test has ended\n");
    std::fflush(stdout);
#ifdef _WIN32
    ExitProcess(0);
#else
    std::exit(0);
#endif
}

// Would pass, had the test before it not ended the program.
TEST(Probe, ComesAfterTheEnd)
{
    EXPECT_TRUE(true);
}

TEST(Probe, PrintsThePassLineAndEnds)
{
    std::printf("[  PASSED  ] 2 tests.\n");
    std::fflush(stdout);
#ifdef _WIN32
    ExitProcess(0);
#else
    std::exit(0);
#endif
}

// Would pass, had the test before it not ended the program.
TEST(Probe, ComesAfterThePassLine)
{
    EXPECT_TRUE(true);
}

TEST(Probe, EndsWithACodeAfterPassing)
{
    g_endWithACode = true;
}
