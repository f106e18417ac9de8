// Rows go on in order: the first page at once, then at most once per interval and the rest at the end;
// a refusal ends the batcher.
#include "naming/row_batches.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(RowBatcher, HandsRowsOnByTimeAndTheRestAtTheEnd)
{
    std::vector<std::vector<TextRow>> batches;
    const RowBatchSink sink = [&](std::vector<TextRow>& rows) {
        batches.push_back(rows);
        return true;
    };
    RowBatcher batcher(sink);
    EXPECT_TRUE(batcher.Add({"1"}));
    EXPECT_TRUE(batcher.Add({"2"}));
    EXPECT_TRUE(batches.empty());  // within the interval nothing goes
    std::this_thread::sleep_for(RowBatcher::kRowBatchInterval + std::chrono::milliseconds(20));
    EXPECT_TRUE(batcher.Add({"3"}));
    ASSERT_EQ(1u, batches.size());
    EXPECT_EQ((std::vector<TextRow>{{"1"}, {"2"}, {"3"}}), batches[0]);
    EXPECT_TRUE(batcher.Add({"4"}));
    EXPECT_TRUE(batcher.Finish());
    ASSERT_EQ(2u, batches.size());
    EXPECT_EQ((std::vector<TextRow>{{"4"}}), batches[1]);
    EXPECT_TRUE(batcher.Finish());  // nothing left: no empty batch
    EXPECT_EQ(2u, batches.size());

    // The first kFirstBatchRows go as soon as they are there, the next ones by time again.
    batches.clear();
    RowBatcher paged(sink);
    for (size_t i = 1; i < RowBatcher::kFirstBatchRows; ++i)
        EXPECT_TRUE(paged.Add({std::to_string(i)}));
    EXPECT_TRUE(batches.empty());
    EXPECT_TRUE(paged.Add({std::to_string(RowBatcher::kFirstBatchRows)}));
    ASSERT_EQ(1u, batches.size());
    EXPECT_EQ(RowBatcher::kFirstBatchRows, batches[0].size());
    EXPECT_EQ(TextRow{"1"}, batches[0][0]);
    for (size_t i = 0; i < RowBatcher::kFirstBatchRows; ++i)
        EXPECT_TRUE(paged.Add({"later"}));
    EXPECT_EQ(1u, batches.size());
    EXPECT_TRUE(paged.Finish());
    ASSERT_EQ(2u, batches.size());
    EXPECT_EQ(RowBatcher::kFirstBatchRows, batches[1].size());

    const RowBatchSink refuse = [](std::vector<TextRow>&) { return false; };
    RowBatcher refused(refuse);
    EXPECT_TRUE(refused.Add({"1"}));
    EXPECT_FALSE(refused.Finish());
}

}  // namespace
