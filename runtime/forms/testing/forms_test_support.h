#pragma once
// What the form-runtime tests share: a fixture that starts the runtime with stand-in platform actions
// and closes every window a test left open, and a few helpers that drive windows by messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/forms/form_runtime.h"
#include "runtime/forms/platform_actions.h"

namespace forms_test {

// What the stand-in actions were asked to do.
struct ActionLog {
    std::vector<std::string> messages;   // "caption|text"
    std::vector<std::string> openedUrls;
    std::string savePathToGive;          // empty: the user cancels
    int saveRequests = 0;
    std::vector<double> clockSets;       // date-times the system clock was asked to take
    int shutdowns = 0;
    bool systemAllows = false;           // the clock and the shutdown answer success (nothing happens)
};
ActionLog& Log();

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

std::string ClassOf(HWND window);
// A press and release of the left button at a point of the window's client area, as the mouse gives
// them to the window under it.
void ClickAt(HWND window, int x, int y);
// A press of a button (WM_LBUTTONDOWN or WM_RBUTTONDOWN) at a point of the window's client area and its
// release, as the mouse gives them: the pointer is put on the point first, because what a press sets off
// reads where the pointer lies (a list view's WM_CONTEXTMENU, which a frameless form's caption would
// answer with the system menu and its loop, had a program before left the pointer there), and the release
// waits in the queue, because a list view follows the pointer until the button comes up.
void PressAndReleaseAt(HWND window, UINT press, POINT client);
// How many pixels of the window's client area, as its DC shows them, pass the test.
int CountPixels(HWND window, bool (*test)(COLORREF colour));
// Pixels a caption's strokes leave: near black.
bool IsDarkPixel(COLORREF colour);
// Saves what the window shows (frame and children) as a PNG file of that name under the build's
// screenshots folder; false when it could not be captured or written.
bool SaveScreenshot(HWND window, const std::string& fileName);
// Handles pending messages until the condition holds or the time runs out. The time is a bound no busy
// machine reaches, not a measure: a test waits as long as the condition takes to hold.
template <typename Condition>
bool PumpUntil(Condition condition, int milliseconds = 20000)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    while (!condition()) {
        if (static_cast<int>(end - GetTickCount()) <= 0)
            return false;
        forms::ProcessPendingMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

// Handles messages until none posted to this thread is left in its queue, those that handling them posts
// included (a key's WM_SYSCOMMAND, a close's own posts); false when the time ran out first. One turn of
// forms::ProcessPendingMessages is bounded in time, so on a busy machine it can end before what a test
// posted was handled.
bool PumpUntilPostedHandled(int milliseconds = 20000);

// Handles messages until the window and its shown children have nothing left to paint; false when the
// time ran out first. A test that reads the screen reads it after this, once: on a busy machine the
// paints come late, not wrong.
bool PumpUntilPainted(HWND window, int milliseconds = 20000);

}  // namespace forms_test
