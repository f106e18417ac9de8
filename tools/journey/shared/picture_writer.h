#pragma once
// Writes pictures as PNG files on a worker thread of its own, in the order they are queued, so that
// the runner's next step need not wait for the last picture's encoding. The pictures are pixels copied
// out of GDI: no GDI handle crosses to the worker. GDI+ must be started (PictureEncoder) for the
// writer's whole life. One thread owns the writer and calls it; the worker only records what it wrote.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/journey/shared/window_shots.h"

namespace journey {

class PictureWriter {
public:
    struct Outcome {
        std::string label;  // what the owner named the picture by
        std::string path;
        bool written = false;
    };

    // At most `queued` pictures wait to be written (each a screen's worth of pixels).
    explicit PictureWriter(size_t queued = 4);
    // Writes what is still queued and joins the worker; outcomes not yet taken are dropped, so the
    // owner takes them with Finish first.
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // Queues the picture, waiting while the queue is full. Without a worker (none could be started)
    // it is written at once; its outcome is recorded either way.
    void Queue(PicturePixels picture, const std::string& path, const std::string& label);
    // The outcomes of the pictures written since the last call, in order; does not wait.
    std::vector<Outcome> Take();
    // Waits until every queued picture has been written, then takes the outcomes.
    std::vector<Outcome> Finish();

private:
    struct Job {
        PicturePixels picture;
        std::string path;
        std::string label;
    };
    void Work();

    const size_t limit_;
    std::mutex mutex_;
    std::condition_variable changed_;  // a job queued, taken or written, or the stop
    std::deque<Job> jobs_;
    bool writing_ = false;  // the worker holds a job taken off the queue
    bool stop_ = false;
    std::vector<Outcome> outcomes_;
    std::thread worker_;
};

}  // namespace journey
