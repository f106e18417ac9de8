// A library built as the build builds (bn_mixed_optimisation_keys) in a test program whose own source,
// this one, is built without optimisation (tools/testing/CMakeLists.txt). This source's copy of PlaceOf,
// which the first check makes it compile, is the one linked (a program's objects come before its
// libraries), and the library's call of it may count on no register but those the calling convention
// keeps.
#include <gtest/gtest.h>

#include <vector>

#include "tools/testing/mixed_optimisation_keys.h"

TEST(MixedOptimisationTest, CodeAtTheBuildsOptimisationCallsATestSourcesCopyOfATemplate)
{
    EXPECT_EQ(PlaceOf(std::vector<long long>{4, 5}, 5LL), 2);
    EXPECT_EQ(KeysNotListed({2, 4}, {1, 2, 3, 4, 5}), (std::vector<long long>{1, 3, 5}));
}
