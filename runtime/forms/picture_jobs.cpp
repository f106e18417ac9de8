// Pictures decoded off the user-interface thread: one thread takes the work in the order given, one at
// a time (a large picture costs hundreds of megabytes while it is decoded), and ends when none is left.
// A picture whose unit has let go of it (a new picture, the unit gone) is passed over.
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "runtime/forms/form_runtime.h"
#include "runtime/forms/runtime_internal.h"

namespace forms {

struct PictureJob {
    HWND window = nullptr;
    std::string bytes;
    COLORREF background = 0;
    SIZE fit = {};
    std::mutex lock;
    bool done = false;
    HBITMAP bitmap = nullptr;  // the result until it is taken

    ~PictureJob()
    {
        if (bitmap)
            DeleteObject(bitmap);
    }
};

namespace {

struct Decoding {
    std::mutex lock;
    std::deque<std::function<void()>> queue;
    std::thread thread;
    bool running = false;  // the thread takes work; once it has found none it only ends
};

// Never destroyed: a thread still at work at the program's end is ended with the process.
Decoding& State()
{
    static Decoding* decoding = new Decoding;
    return *decoding;
}

void TakeWork()
{
    Decoding& state = State();
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> hold(state.lock);
            if (state.queue.empty()) {
                state.running = false;
                return;
            }
            work = std::move(state.queue.front());
            state.queue.pop_front();
        }
        work();
    }
}

void Decode(const std::weak_ptr<PictureJob>& held)
{
    // A job no unit holds any more is passed over.
    const std::shared_ptr<PictureJob> job = held.lock();
    if (!job)
        return;
    HBITMAP bitmap = DecodePicture(job->bytes, job->background, job->fit);
    {
        std::lock_guard<std::mutex> hold(job->lock);
        job->bitmap = bitmap;
        job->done = true;
    }
    PostMessageA(job->window, PictureDecodedMessage(), 0, 0);
}

}  // namespace

bool RunOnPictureThread(std::function<void()> work)
{
    if (!work)
        return false;
    Decoding& state = State();
    std::lock_guard<std::mutex> hold(state.lock);
    state.queue.push_back(std::move(work));
    if (state.running)
        return true;
    // A thread that found no work has ended, or is about to.
    if (state.thread.joinable())
        state.thread.join();
    try {
        state.thread = std::thread(TakeWork);
    } catch (...) {
        state.queue.pop_back();
        return false;
    }
    state.running = true;
    return true;
}

UINT PictureDecodedMessage()
{
    static const UINT message = RegisterWindowMessageA("BnForms.PictureDecoded");
    return message;
}

std::shared_ptr<PictureJob> DecodePictureLater(HWND window, const std::string& bytes, COLORREF background, SIZE fit)
{
    auto job = std::make_shared<PictureJob>();
    job->window = window;
    job->bytes = bytes;
    job->background = background;
    job->fit = fit;
    if (!RunOnPictureThread([held = std::weak_ptr<PictureJob>(job)] { Decode(held); }))
        return nullptr;
    return job;
}

bool TakeDecodedPicture(PictureJob& job, HBITMAP& bitmap)
{
    std::lock_guard<std::mutex> hold(job.lock);
    if (!job.done)
        return false;
    bitmap = job.bitmap;
    job.bitmap = nullptr;
    return true;
}

void StopPictureDecoding()
{
    Decoding& state = State();
    std::thread ending;
    {
        std::lock_guard<std::mutex> hold(state.lock);
        state.queue.clear();
        ending = std::move(state.thread);
    }
    if (ending.joinable())
        ending.join();
}

}  // namespace forms
