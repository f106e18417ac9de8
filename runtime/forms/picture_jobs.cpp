// Pictures decoded off the user-interface thread (and their files read there): one thread takes the work
// in the order given, one at a time (a large picture costs hundreds of megabytes while it is decoded), and ends when none is left.
// A picture whose unit has let go of it (a new picture, the unit's window gone) is passed over, and cut
// short when its decode is under way, so windows opened and closed quickly leave no decodes behind.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "runtime/forms/form_runtime.h"
#include "runtime/forms/runtime_internal.h"
#include "runtime/files.h"
#include "runtime/picture_structure.h"

namespace forms {

struct PictureJob {
    HWND window = nullptr;
    std::string bytes;  // until the decode takes them
    FilePath file;      // read by the decode when given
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

// How long the shutdown waits for a decode it cut short: the decoder gives up at its next read, within
// a tenth of a second.
constexpr std::chrono::milliseconds kStopWait(500);

struct Decoding {
    std::mutex lock;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    std::thread thread;
    bool running = false;  // the thread takes work; once it has found none it only ends
    std::atomic<bool> stopping{false};
};

// Never destroyed: a thread still at work at the program's end is ended with the process.
Decoding& State()
{
    static Decoding* decoding = new Decoding;
    return *decoding;
}

void TakeWork()
{
    // The windows come first: on a machine that other work keeps busy, a page of photos decoding here
    // would otherwise take the window's thread's share as it opens.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
    Decoding& state = State();
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> hold(state.lock);
            if (state.queue.empty()) {
                state.running = false;
                state.idle.notify_all();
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
    // The job is not held while it is decoded: a unit that lets go of it ends it.
    std::string bytes;
    FilePath file;
    COLORREF background = 0;
    SIZE fit = {};
    {
        const std::shared_ptr<PictureJob> job = held.lock();
        if (!job)
            return;
        bytes.swap(job->bytes);
        file = job->file;
        background = job->background;
        fit = job->fit;
    }
    const auto unwanted = [&held] { return held.expired() || State().stopping; };
    // none, unreadable or too large: no picture
    if (!file.Empty() && !unwanted())
        ReadFileBytesAtMost(file, kPictureMostBytes, bytes);
    HBITMAP bitmap = DecodePicture(bytes, background, fit, unwanted);
    const std::shared_ptr<PictureJob> job = held.lock();
    if (!job) {
        if (bitmap)
            DeleteObject(bitmap);
        return;
    }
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
    if (state.stopping)
        return false;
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

bool PictureWorkStopping()
{
    return State().stopping;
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

std::shared_ptr<PictureJob> DecodePictureFileLater(HWND window, const FilePath& path, COLORREF background, SIZE fit)
{
    auto job = std::make_shared<PictureJob>();
    job->window = window;
    job->file = path;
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

bool StopPictureDecoding()
{
    Decoding& state = State();
    std::unique_lock<std::mutex> hold(state.lock);
    state.stopping = true;
    state.queue.clear();
    if (!state.idle.wait_for(hold, kStopWait, [&] { return !state.running; }))
        return false;
    std::thread ending = std::move(state.thread);
    hold.unlock();
    if (ending.joinable())
        ending.join();
    return true;
}

bool PictureWorkEnded()
{
    Decoding& state = State();
    std::lock_guard<std::mutex> hold(state.lock);
    return !state.running;
}

}  // namespace forms
