/*
 * Keeps a bounded queue of pictures that one worker thread drains. One mutex guards all shared
 * state, and one condition variable is woken by every change. Queue blocks while the queue is
 * full; Work takes the oldest job, encodes it with the lock released and records its outcome;
 * Finish waits until the queue is empty and nothing is being written. When no thread could be
 * started, Queue writes the picture itself.
 */
#include "tools/journey/shared/picture_writer.h"

#include <exception>
#include <system_error>
#include <utility>

namespace journey {
namespace {

// An encoder that runs out of memory loses only its picture, reported as not written.
bool WriteQuietly(const PicturePixels& picture, const std::string& path)
{
    try {
        return SavePixels(picture, path);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// A limit of 0 would leave Queue waiting forever, so at least one picture may wait.
PictureWriter::PictureWriter(size_t queued) : limit_(queued > 0 ? queued : 1)
{
    try {
        worker_ = std::thread(&PictureWriter::Work, this);
    } catch (const std::system_error&) {
        // Queue writes on the caller's thread instead.
    }
}

PictureWriter::~PictureWriter()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void PictureWriter::Queue(PicturePixels picture, const std::string& path, const std::string& label)
{
    if (!worker_.joinable()) {
        const bool written = WriteQuietly(picture, path);
        std::lock_guard<std::mutex> lock(mutex_);
        outcomes_.push_back(Outcome{label, path, written});
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.size() < limit_; });
    jobs_.push_back(Job{std::move(picture), path, label});
    lock.unlock();
    changed_.notify_all();
}

std::vector<PictureWriter::Outcome> PictureWriter::Take()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(outcomes_, {});
}

std::vector<PictureWriter::Outcome> PictureWriter::Finish()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: writing_ covers the job already taken whose outcome is not yet
    // recorded.
    changed_.wait(lock, [this] { return jobs_.empty() && !writing_; });
    return std::exchange(outcomes_, {});
}

void PictureWriter::Work()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // A stop still writes every queued picture: the owner's run checks them afterwards.
        changed_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty())
            return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        writing_ = true;
        // Encoding runs unlocked so Queue and Take are not held up; the notify wakes a caller
        // waiting for room.
        lock.unlock();
        changed_.notify_all();
        const bool written = WriteQuietly(job.picture, job.path);
        job.picture = {};  // its memory goes before the next wait
        lock.lock();
        outcomes_.push_back(Outcome{std::move(job.label), std::move(job.path), written});
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace journey
