// The journeys' clipboard setter, which every paste of a journey goes through: another program that
// holds the clipboard for a moment (a clipboard viewer reading what was set, the program reading a
// paste) does not make a paste fail.
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include "tools/journey/input/real_input.h"

namespace {

TEST(JourneyClipboard, TheSetterWaitsForAHolderToLetGo)
{
    HANDLE held = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(held, nullptr);
    bool opened = false;
    std::thread holder([&] {
        // The clipboard is held by a window: one opened by no window is the thread's, and another thread
        // of the same process that opens it by no window too is let in.
        HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        opened = window && OpenClipboard(window);
        SetEvent(held);
        if (opened) {
            // Held as another program holds it: briefly, whatever the setter does meanwhile.
            Sleep(100);
            CloseClipboard();
        }
        if (window)
            DestroyWindow(window);
    });
    WaitForSingleObject(held, INFINITE);
    CloseHandle(held);
    const bool set = journey::SetClipboardText(L"欧阳词");
    holder.join();
    ASSERT_TRUE(opened) << "the holder took the clipboard";
    EXPECT_TRUE(set);
    EXPECT_EQ(journey::ClipboardGbk(), "欧阳词");
}

}  // namespace
