// A probe of the test command's self-test (ctest_self_test.sh): a test program whose tests were
// compiled out. It lists no test, which must fail the run.
#include <gtest/gtest.h>

#if 0
TEST(Probe, CompiledOut)
{
    EXPECT_TRUE(false);
}
#endif
