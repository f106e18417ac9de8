#pragma once
// Every Windows test program runs a watch (modal_window_watch.cpp, linked by bn_add_test) that fails the
// test at once when the system's modal window shows that the test did not expect: a dialog ("#32770",
// a message box among them) or a popup menu ("#32768") of the process. Unanswered, such a window would
// hold the test in its loop until the test's time runs out, naming nothing; the watch names the test and
// says the window's caption and text.
//
// A test that opens such windows on purpose (and answers them) says so for as long as it does:
//     modal_watch::Expected expected;
// The timer scripts that run inside modal loops to answer boxes and choose menu items (TimerScript, and
// so MessageBoxAnswerer) do it themselves while they live. A dialog a test makes itself (not modal) is
// marked once made: modal_watch::MarkExpected(dialog).
#include <windows.h>

#include <atomic>

namespace modal_watch {

// The property of a window the watch leaves alone.
inline constexpr char kExpectedProperty[] = "BnTest.ModalWindowExpected";

inline void MarkExpected(HWND window)
{
    SetPropA(window, kExpectedProperty, reinterpret_cast<HANDLE>(1));
}

// How many announcements live now: the watch leaves the modal windows alone while any does.
inline std::atomic<int>& ExpectedCount()
{
    static std::atomic<int> count{0};
    return count;
}

class Expected {
public:
    Expected() { ++ExpectedCount(); }
    ~Expected() { --ExpectedCount(); }
    Expected(const Expected&) = delete;
    Expected& operator=(const Expected&) = delete;
};

}  // namespace modal_watch
