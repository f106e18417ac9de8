// The tooltip class: its window, owned by the owner, and the tool messages in their first-version form.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "skin/custom/testing/nav_bar_test_support.h"
#include "skin/core/tooltip.h"

namespace {

// A top-level popup, so a tooltip it owns is owned by this window itself and is destroyed with it.
HWND MakeOwner(int width, int height)
{
    return CreateWindowExA(0, "Static", "owner", WS_POPUP | WS_VISIBLE, 50, 50, width, height, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// Reads the tool back by the owner and id the object registered it under.
ToolReading ReadTool(const ToolTipClass& tip, int id)
{
    return ReadTool(tip.tipWindow, tip.owner, id);
}

}  // namespace

TEST(ToolTipTest, CreateMakesAnOwnedTipWindowOfTheAskedStyle)
{
    // Registers the tooltip window class, which Create needs.
    InitCommonControls();
    HWND owner = MakeOwner(200, 100);
    ToolTipClass plain;
    ASSERT_NE(plain.Create(owner), nullptr);
    EXPECT_EQ(plain.owner, owner);
    // This ownership is what takes the tooltip away with the owner further down.
    EXPECT_EQ(GetWindow(plain.tipWindow, GW_OWNER), owner);
    const LONG_PTR plainStyle = GetWindowLongPtrA(plain.tipWindow, GWL_STYLE);
    EXPECT_TRUE(plainStyle & TTS_ALWAYSTIP);
    EXPECT_FALSE(plainStyle & TTS_BALLOON);
    // The kMaxTipWidth that Create applies.
    EXPECT_EQ(SendMessageA(plain.tipWindow, TTM_GETMAXTIPWIDTH, 0, 0), 600);

    ToolTipClass balloon;
    // A second Create on the same owner makes a second, separate window.
    balloon.Create(owner, true);
    EXPECT_TRUE(GetWindowLongPtrA(balloon.tipWindow, GWL_STYLE) & TTS_BALLOON);

    // Copies name the same window; the owner takes both windows with it.
    ToolTipClass copy = plain;
    EXPECT_EQ(copy.tipWindow, plain.tipWindow);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(plain.tipWindow));
    EXPECT_FALSE(IsWindow(balloon.tipWindow));
}

TEST(ToolTipTest, ToolsTakeTheirRectangleAndText)
{
    InitCommonControls();
    HWND owner = MakeOwner(200, 100);
    ToolTipClass tip;
    tip.Create(owner);
    tip.AddTool("关闭", 1);
    tip.AddTool(RECT{10, 2, 36, 20}, "最小化", 2);
    // Two tools: same owner, different ids.
    EXPECT_EQ(SendMessageA(tip.tipWindow, TTM_GETTOOLCOUNT, 0, 0), 2);

    // Without a rectangle the tool covers the client area of that moment, and keeps it.
    ToolReading whole = ReadTool(tip, 1);
    ASSERT_TRUE(whole.found);
    // A borderless popup of 200 by 100, so its client rectangle is the whole window.
    EXPECT_TRUE(SameRect(whole.rect, RECT{0, 0, 200, 100}));
    EXPECT_EQ(whole.text, "关闭");
    SetWindowPos(owner, nullptr, 0, 0, 300, 150, SWP_NOMOVE | SWP_NOZORDER);
    // The resize leaves the tool's rectangle as it was taken at AddTool.
    EXPECT_TRUE(SameRect(ReadTool(tip, 1).rect, RECT{0, 0, 200, 100}));
    tip.SetToolRect(1, RECT{0, 0, 300, 150});
    EXPECT_TRUE(SameRect(ReadTool(tip, 1).rect, RECT{0, 0, 300, 150}));

    tip.UpdateTipText(2, "还原");
    ToolReading second = ReadTool(tip, 2);
    EXPECT_TRUE(SameRect(second.rect, RECT{10, 2, 36, 20})) << "a text change keeps the rectangle";
    EXPECT_EQ(second.text, "还原");

    // Deleting and adding the id again gives the same as an update.
    tip.DeleteTool(2);
    EXPECT_EQ(SendMessageA(tip.tipWindow, TTM_GETTOOLCOUNT, 0, 0), 1);
    EXPECT_FALSE(ReadTool(tip, 2).found);
    tip.AddTool(RECT{10, 2, 36, 20}, "还原", 2);
    EXPECT_EQ(ReadTool(tip, 2).text, "还原");
    // An unknown id leaves both tools in place.
    tip.DeleteTool(7);  // no such tool
    EXPECT_EQ(SendMessageA(tip.tipWindow, TTM_GETTOOLCOUNT, 0, 0), 2);

    // A callback tool asks the owner for its text each time.
    tip.AddCallbackTool(RECT{40, 0, 60, 20}, 3);
    char buffer[8] = {};
    TTTOOLINFOA info = {};
    info.cbSize = TTTOOLINFOA_V1_SIZE;
    info.hwnd = owner;
    info.uId = 3;
    info.lpszText = buffer;
    ASSERT_TRUE(SendMessageA(tip.tipWindow, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)));
    // The tooltip keeps the callback marker, not a text.
    EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACKA);
    DestroyWindow(owner);
}

TEST(ToolTipTest, ColoursAndTheWindowOfAControl)
{
    InitCommonControls();
    HWND owner = MakeOwner(200, 100);
    ToolTipClass tip;
    tip.Create(owner);
    tip.SetBackColour(RGB(255, 255, 225));
    tip.SetTextColour(RGB(0, 0, 128));
    EXPECT_EQ(SendMessageA(tip.tipWindow, TTM_GETTIPBKCOLOR, 0, 0), RGB(255, 255, 225));
    EXPECT_EQ(SendMessageA(tip.tipWindow, TTM_GETTIPTEXTCOLOR, 0, 0), RGB(0, 0, 128));
    // Returns the previous width, the 600 Create set.
    EXPECT_EQ(tip.SetMaxWidth(300), 600);
    EXPECT_EQ(tip.GetHandle(), tip.tipWindow);

    // Destroy leaves the window; the control that made it destroys it when it goes.
    HWND window = tip.tipWindow;
    // Destroy does nothing and Copy only copies the handles, so the window outlives both.
    tip.Destroy();
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(tip.Copy().GetHandle(), window);
    tip.DestroyTipWindow();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(tip.GetHandle(), nullptr);
    // A second call, with the handle already cleared, does nothing.
    tip.DestroyTipWindow();
    DestroyWindow(owner);
}

TEST(ToolTipTest, WithoutAWindowNothingHappens)
{
    // No InitCommonControls here: no tooltip is ever created.
    HWND owner = MakeOwner(100, 50);
    ToolTipClass tip;
    // An owner without Create: every call finds no window, sends nothing, and the setters return
    // 0.
    tip.owner = owner;
    tip.AddTool("关闭", 1);
    tip.SetToolRect(1, RECT{0, 0, 10, 10});
    tip.UpdateTipText(1, "x");
    tip.DeleteTool(1);
    tip.AddCallbackTool(RECT{0, 0, 10, 10}, 2);
    EXPECT_EQ(tip.SetBackColour(0), 0);
    EXPECT_EQ(tip.SetTextColour(0), 0);
    EXPECT_EQ(tip.SetMaxWidth(600), 0);
    EXPECT_EQ(tip.tipWindow, nullptr);
    DestroyWindow(owner);
}
