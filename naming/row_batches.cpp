/*
 * Queues rows and hands the whole queue to the sink once the interval has passed since the last
 * hand-off; Finish hands on whatever remains.
 */
#include "row_batches.h"

RowBatcher::RowBatcher(const RowBatchSink& sink, Clock::time_point (*now)()) : sink_(sink), now_(now), last_(now()) {}

bool RowBatcher::Add(TextRow row)
{
    rows_.push_back(std::move(row));
    return now_() - last_ < kRowBatchInterval || HandOn();
}

bool RowBatcher::Finish()
{
    return rows_.empty() || HandOn();
}

bool RowBatcher::HandOn()
{
    const bool taken = sink_(rows_);
    rows_.clear();
    last_ = now_();
    return taken;
}
