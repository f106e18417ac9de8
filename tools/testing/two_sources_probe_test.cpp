// A probe of the test command's self-test (ctest_self_test.sh): a test program of two sources whose
// second source's tests were compiled out (compiled_out_probe_test.cpp). Its one test passes, and the
// program must still fail its check that each test source lists a test.
#include <gtest/gtest.h>

#include <string>

TEST(TwoSourcesProbe, Passes)
{
    EXPECT_EQ(std::string("pro") + "be", "probe");
}
