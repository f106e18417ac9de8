/*
 * Measures how long a window takes to answer a message sent from another thread, and the process's
 * peak working set, until Stop ends the watching thread.
 */
#include "runtime/forms/testing/answer_watch.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>

#include "runtime/forms/testing/forms_test_support.h"

namespace forms_test {

double WorkingSetMb()
{
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<double>(memory.WorkingSetSize) / (1024.0 * 1024.0);
}

AnswerWatch::AnswerWatch(HWND window)
    : thread_([this, window] {
          while (!stop_) {
              const auto start = std::chrono::steady_clock::now();
              DWORD_PTR result = 0;
              // Blocks until the window's thread answers WM_NULL or 60 seconds pass; either way,
              // the time spent counts as a wait.
              SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
              const double waited =
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
              longestMs_ = std::max(longestMs_.load(), waited);
              peakMb_ = std::max(peakMb_.load(), WorkingSetMb());
              Sleep(5);
          }
          ended_ = true;
      })
{
}

void AnswerWatch::Stop()
{
    stop_ = true;
    // Pumping lets this thread answer the message the watch may be blocked in, so the watch can
    // see stop_ and end.
    PumpUntil([this] { return ended_.load(); }, 120000);
    if (thread_.joinable())
        thread_.join();
}

}  // namespace forms_test
