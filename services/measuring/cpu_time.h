#pragma once
// For the benchmarks: the CPU time a thread (or the whole process) has used, in milliseconds. Time spent
// waiting for a core that other work holds is not in it, so a figure measured with it holds on a busy
// machine as on a quiet one, where the time on the clock grows with the load.
// Under Wine, where the Windows benchmarks run, a thread is a Linux thread running the program's code
// itself: the time is asked of Linux (clock_gettime, by its system call), to the nanosecond. Windows' own
// GetThreadTimes gives Wine's ticks of 10 ms, and a /proc file opened through Wine is opened by the
// wineserver, whose threads it then describes. Where the program does not run under Wine (Windows
// itself) the clock stands in, and CpuTimeIsTheClock says so.
#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

#ifdef _WIN32

namespace detail {

inline bool UnderWine()
{
    static const bool wine = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

// Linux's clock_gettime (system call 228 on x86-64) of the given clock: 2 the process's CPU time, 3 the
// calling thread's. False when it failed.
inline bool LinuxCpuClockMs(long clock, double& ms)
{
#if defined(__x86_64__)
    if (!UnderWine())
        return false;
    struct {
        long long seconds, nanoseconds;
    } time = {};
    long result = 228;
    __asm__ volatile("syscall" : "+a"(result) : "D"(clock), "S"(&time) : "rcx", "r11", "memory");
    if (result != 0)
        return false;
    ms = static_cast<double>(time.seconds) * 1e3 + static_cast<double>(time.nanoseconds) / 1e6;
    return true;
#else
    (void)clock;
    (void)ms;
    return false;
#endif
}

inline double ClockMs()
{
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace detail

inline double ThreadCpuMs()
{
    double ms = 0;
    return detail::LinuxCpuClockMs(3, ms) ? ms : detail::ClockMs();
}

// All the process's threads, those that have ended too.
inline double ProcessCpuMs()
{
    double ms = 0;
    return detail::LinuxCpuClockMs(2, ms) ? ms : detail::ClockMs();
}

inline bool CpuTimeIsTheClock()
{
    double ms = 0;
    return !detail::LinuxCpuClockMs(3, ms);
}

// The calling thread's Linux id (gettid, system call 186), for ThreadCpuMsOf on another thread; 0 where
// the program does not run under Wine.
inline long LinuxThreadId()
{
#if defined(__x86_64__)
    if (!detail::UnderWine())
        return 0;
    long id = 186;
    __asm__ volatile("syscall" : "+a"(id) : : "rcx", "r11", "memory");
    return id > 0 ? id : 0;
#else
    return 0;
#endif
}

// The CPU time of another thread of the process, by the id LinuxThreadId gave on it (Linux's clock of a
// thread: its id, inverted, shifted by three, with the bits of a thread's scheduler clock).
inline double ThreadCpuMsOf(long linuxThreadId)
{
    double ms = 0;
    if (linuxThreadId <= 0 || !detail::LinuxCpuClockMs((~linuxThreadId << 3) | 6, ms))
        return detail::ClockMs();
    return ms;
}

#else

inline double ThreadCpuMs()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double ProcessCpuMs()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline bool CpuTimeIsTheClock()
{
    return false;
}

#endif

// The median of the values (0 for none).
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The CPU time of a run of the work, in milliseconds: the median of the runs.
template <class Work>
double MedianCpuMs(int runs, Work work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = ThreadCpuMs();
        work();
        times.push_back(ThreadCpuMs() - start);
    }
    return Median(times);
}

// Says once, before the figures, when the CPU time could not be read and the clock stands in.
inline void SayWhenCpuTimeIsTheClock()
{
    if (CpuTimeIsTheClock())
        std::printf("(no thread CPU time here: the figures are times on the clock)\n");
}

}  // namespace bench
