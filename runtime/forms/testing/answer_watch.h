#pragma once
// How long a window of this thread keeps another program waiting: a thread of its own sends it message
// after message, as another program asks a window, and keeps the longest wait and the process's peak
// working set meanwhile. The window's thread goes on taking its messages until Stop.
#include <windows.h>

#include <atomic>
#include <thread>

namespace forms_test {

double WorkingSetMb();

class AnswerWatch {
public:
    explicit AnswerWatch(HWND window);
    ~AnswerWatch() { Stop(); }
    // On the window's thread, which answers the last message while the watch ends.
    void Stop();
    double LongestMs() const { return longestMs_; }
    double PeakMb() const { return peakMb_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> ended_{false};
    std::atomic<double> longestMs_{0};
    std::atomic<double> peakMb_{0};
    std::thread thread_;
};

}  // namespace forms_test
