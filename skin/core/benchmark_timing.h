#pragma once
// For the benchmarks: a routine run many times and timed in the thread's CPU time
// (services/measuring/cpu_time.h), which holds on a busy machine where the time on the clock grows with
// the load. A figure with a target is compared with a reference measured in the same run, in turn with
// it, so that what the machine's other work costs every piece of work (its share of the caches) costs
// both: a plain paint of the same area, or a plain window's procedure.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "measuring/cpu_time.h"

struct Timing {
    double mean = 0;    // milliseconds
    double median = 0;
    double worst = 0;
};

// Runs the routine `runs` times; `between`, when given, runs untimed before each run.
inline Timing Measure(int runs, const std::function<void()>& run, const std::function<void()>& between = {})
{
    std::vector<double> times;
    Timing t;
    for (int i = 0; i < runs; ++i) {
        if (between)
            between();
        const double start = bench::ThreadCpuMs();
        run();
        times.push_back(bench::ThreadCpuMs() - start);
        t.mean += times.back() / runs;
    }
    if (times.empty())
        return t;
    std::sort(times.begin(), times.end());
    t.median = times[times.size() / 2];
    t.worst = times.back();
    return t;
}

// Handles what waits in the thread's queue, then waits a moment with nothing to do, as a message loop
// does between two paints. Wine hands a window's pixels to the X server when its thread goes idle, or
// at every EndPaint and ReleaseDC of a thread that has not been idle for 50 ms, which a loop of paints
// alone never is: run before timed paints, this keeps that upload, the display server's work, out of
// the paint's figure.
inline void GoIdle()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
}

// A routine and its reference, each run `runs` times in turn, each run after the thread has gone idle
// (GoIdle) and then `between`, untimed: the medians of their CPU times.
struct Comparison {
    double ms = 0;
    double referenceMs = 0;
};

inline Comparison MeasureAgainst(int runs, const std::function<void()>& run, const std::function<void()>& reference,
                                 const std::function<void()>& between = {})
{
    std::vector<double> times, referenceTimes;
    const auto timed = [&between](const std::function<void()>& work) {
        GoIdle();
        if (between)
            between();
        const double start = bench::ThreadCpuMs();
        work();
        return bench::ThreadCpuMs() - start;
    };
    for (int i = 0; i < runs; ++i) {
        times.push_back(timed(run));
        referenceTimes.push_back(timed(reference));
    }
    return {bench::Median(times), bench::Median(referenceTimes)};
}

// "bench <name>: <ms> ms; <reference>: <ms> ms; ratio <r> (target <t>)": the routine's time at most t
// times the reference's.
inline void PrintComparison(const char* name, const Comparison& c, const char* reference, double target)
{
    std::printf("bench %s: %.3f ms; %s: %.3f ms; ratio %.3f (target %.3g)\n", name, c.ms, reference, c.referenceMs,
                c.referenceMs > 0 ? c.ms / c.referenceMs : 0, target);
}

// The plain drawing of an area the size of the window's: a picture of that size filled, a line of text
// drawn on it and the picture copied to another, as a window that paints itself through a back buffer
// without a skin would, all in memory (a copy to the window itself costs what the display's upload
// happens to cost at that moment).
inline void PlainPaint(HWND window)
{
    RECT area = {};
    GetClientRect(window, &area);
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = area.right;
    format.bmiHeader.biHeight = -area.bottom;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC back = CreateCompatibleDC(nullptr);
    HDC front = CreateCompatibleDC(nullptr);
    HBITMAP backPicture = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HBITMAP frontPicture = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBack = SelectObject(back, backPicture);
    HGDIOBJ oldFront = SelectObject(front, frontPicture);
    HBRUSH brush = CreateSolidBrush(RGB(214, 226, 236));
    FillRect(back, &area, brush);
    DeleteObject(brush);
    SetBkMode(back, TRANSPARENT);
    DrawTextA(back, "宝宝起名 起名测名", -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    BitBlt(front, 0, 0, area.right, area.bottom, back, 0, 0, SRCCOPY);
    SelectObject(back, oldBack);
    SelectObject(front, oldFront);
    DeleteObject(backPicture);
    DeleteObject(frontPicture);
    DeleteDC(back);
    DeleteDC(front);
}

// How many messages a second of CPU time the window's procedures get through: `count` WM_NULL sent one
// after another, a message every skinned procedure passes on to the one it replaced.
inline double MessagesPerSecond(HWND window, int count)
{
    const double start = bench::ThreadCpuMs();
    for (int i = 0; i < count; ++i)
        SendMessageA(window, WM_NULL, 0, 0);
    const double ms = bench::ThreadCpuMs() - start;
    return ms > 0 ? 1000.0 * count / ms : 0;
}

// A window of the system's static class, shown nowhere: the reference of a procedure's cost.
inline HWND CreatePlainWindow()
{
    return CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, GetModuleHandleA(nullptr),
                           nullptr);
}

// "bench <name>: <n> messages a second; <reference>: <n> messages a second; ratio <r> (target >=<t>)": the
// window's procedures against the reference window's, measured in turn five times (medians).
inline void PrintMessageRates(const char* name, HWND window, const char* reference, HWND referenceWindow, int count,
                              double target)
{
    std::vector<double> rates, referenceRates;
    for (int i = 0; i < 5; ++i) {
        rates.push_back(MessagesPerSecond(window, count));
        referenceRates.push_back(MessagesPerSecond(referenceWindow, count));
    }
    const double rate = bench::Median(rates), referenceRate = bench::Median(referenceRates);
    std::printf("bench %s: %.0f messages a second; %s: %.0f messages a second; ratio %.3f (target >=%.3g)\n", name,
                rate, reference, referenceRate, referenceRate > 0 ? rate / referenceRate : 0, target);
}
