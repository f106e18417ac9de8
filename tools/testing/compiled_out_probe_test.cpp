// The second source of the probe two_sources_probe_test: its tests were compiled out, which the
// program's list of tests must show.
#include <gtest/gtest.h>

#if 0
TEST(CompiledOutProbe, CompiledOut)
{
    EXPECT_TRUE(false);
}
#endif
