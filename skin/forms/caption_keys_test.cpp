// The caption buttons by the keyboard, driven by messages: F10 or Alt alone (WM_SYSCOMMAND SC_KEYMENU
// without a character) lights the first button and takes the focus to the form, the arrows move along
// the strip, Enter presses, Escape, F10 again or a focus taken elsewhere give the keyboard back.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "skin/forms/caption_buttons.h"
#include "skin/forms/form_skinning.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/forms/testing/form_rows_test_support.h"
#include "skin/core/testing/skin_test_support.h"

namespace {

int g_presses = 0;
int Pressed(const int*, int)
{
    return ++g_presses;
}

class CaptionKeysTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_firstFormSize = false;
        g_skinBaseColour = RGB(60, 120, 170);
        FormAnsweredMessages() = {WM_SYSCOMMAND};
        g_presses = 0;
    }
    void TearDown() override
    {
        FormAnsweredMessages().clear();
        g_skinBaseColour = 0;
    }
    // A form with its own button (1), minimise (2), maximise (3) and close (4), and an edit box that has
    // the focus.
    HWND MakeForm(SkinFormOptions options = SkinFormOptions())
    {
        HWND window = CreateFrameForm(50, 50, 400, 300, WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
        SkinForm(window, options);
        AddTitleBarButton(window, "", "换皮肤", Pressed);
        UpdateWindow(window);
        n_ = FindSkinnedWindow(window);
        edit_ = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 20, 150, 120, 24, window, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        SetForegroundWindow(window);
        SetFocus(edit_);
        return window;
    }
    SkinFormRecord& Form() { return FormRecord(n_); }
    Pixels Look(int button) { return CopyPixels(Form().frameDc, ButtonInterior(Form(), button)); }
    Delivery KeyMenu(HWND window, LPARAM character = 0) { return Deliver(window, WM_SYSCOMMAND, SC_KEYMENU, character); }

    int n_ = 0;
    HWND edit_ = nullptr;
};

TEST_F(CaptionKeysTest, F10LightsTheFirstButtonTheArrowsMoveAlongAndEscapeGivesTheKeyboardBack)
{
    ScopedWindow window(MakeForm());
    ASSERT_EQ(GetFocus(), edit_);
    const Pixels atRest[] = {Look(1), Look(2), Look(3), Look(4)};

    const Delivery entered = KeyMenu(window);
    EXPECT_FALSE(entered.passedOn) << "no menu loop of the system's";
    EXPECT_EQ(Form().keyboardCaptionButton, 1);
    EXPECT_EQ(GetFocus(), window.get());
    EXPECT_NE(Look(1), atRest[0]) << "lit and marked";
    EXPECT_EQ(SendMessageA(window, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);

    const struct {
        WPARAM key;
        int button;
    } moves[] = {{VK_RIGHT, 2}, {VK_DOWN, 3}, {VK_LEFT, 2}, {VK_HOME, 1}, {VK_LEFT, 4}, {VK_RIGHT, 1}, {VK_END, 4}};
    for (const auto& m : moves) {
        SendMessageA(window, WM_KEYDOWN, m.key, 0);
        EXPECT_EQ(Form().keyboardCaptionButton, m.button) << "key " << m.key;
    }
    EXPECT_EQ(Look(1), atRest[0]) << "a button the keyboard left is at rest again";
    EXPECT_NE(Look(4), atRest[3]);
    EXPECT_EQ(g_presses, 0) << "moving presses nothing";

    SendMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(Form().keyboardCaptionButton, 0);
    EXPECT_EQ(GetFocus(), edit_);
    EXPECT_EQ(Look(4), atRest[3]);
    EXPECT_EQ(SendMessageA(window, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, 0);

    // F10 again leaves as Escape does; F10 with a character (Alt+letter) is the system's.
    KeyMenu(window);
    KeyMenu(window);
    EXPECT_EQ(Form().keyboardCaptionButton, 0);
    EXPECT_EQ(GetFocus(), edit_);
    EXPECT_TRUE(KeyMenu(window, 'a').passedOn);
    EXPECT_EQ(Form().keyboardCaptionButton, 0);
}

TEST_F(CaptionKeysTest, EnterAndSpacePressTheButtonAfterTheKeyboardWentBack)
{
    ScopedWindow window(MakeForm());
    KeyMenu(window);
    SendMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(g_presses, 1);
    EXPECT_EQ(Form().keyboardCaptionButton, 0);
    EXPECT_EQ(GetFocus(), edit_);

    // The minimise button by Space: its system command goes out as a click's does.
    KeyMenu(window);
    SendMessageA(window, WM_KEYDOWN, VK_RIGHT, 0);
    FormMessages().clear();
    SendMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
    ASSERT_EQ(CountFormMessages(window, WM_SYSCOMMAND), 1);
    for (const FormMessage& m : FormMessages()) {
        if (m.message == WM_SYSCOMMAND) {
            EXPECT_EQ(m.wParam, static_cast<WPARAM>(SC_MINIMIZE));
        }
    }
    EXPECT_EQ(g_presses, 1);
}

// Shift+F10 asks the focused control for its menu; when none opens (a rich text box has none) the
// system sends the menu-key command on the key's release as for F10 alone. The keyboard must stay in
// the control rather than move to the caption buttons.
TEST_F(CaptionKeysTest, ShiftF10LeavesTheFocusInItsControl)
{
    ScopedWindow window(MakeForm());
    BYTE keys[256] = {};
    ASSERT_TRUE(GetKeyboardState(keys));
    BYTE shifted[256];
    std::copy(std::begin(keys), std::end(keys), std::begin(shifted));
    shifted[VK_SHIFT] = 0x80;
    ASSERT_TRUE(SetKeyboardState(shifted));
    const Delivery released = KeyMenu(window);
    SetKeyboardState(keys);

    EXPECT_FALSE(released.passedOn) << "no menu loop of the system's either";
    EXPECT_EQ(Form().keyboardCaptionButton, 0);
    EXPECT_EQ(GetFocus(), edit_);
    KeyMenu(window);
    EXPECT_EQ(Form().keyboardCaptionButton, 1) << "F10 alone still reaches the buttons";
}

// A key that reached the form while the buttons had the keyboard may hide or disable the control it
// came from (Ctrl+PageUp shows another page): the keyboard goes back to the next control that shows
// and takes input, never to one a person cannot see.
TEST_F(CaptionKeysTest, TheKeyboardGoesBackToTheNextShownControlWhenItsOwnNoLongerShows)
{
    ScopedWindow window(MakeForm());
    HWND next = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 160, 150, 120, 24, window, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        ShowWindow(edit_, SW_SHOW);
        EnableWindow(edit_, TRUE);
        SetFocus(edit_);
        KeyMenu(window);
        ASSERT_EQ(Form().keyboardCaptionButton, 1);
        if (hide)
            ShowWindow(edit_, SW_HIDE);
        else
            EnableWindow(edit_, FALSE);
        KeyMenu(window);
        EXPECT_EQ(Form().keyboardCaptionButton, 0);
        EXPECT_EQ(GetFocus(), next);
    }
}

TEST_F(CaptionKeysTest, AFocusTakenElsewhereEndsTheStayAndAFormWithoutFrameBehaviourHasNone)
{
    ScopedWindow window(MakeForm());
    const Pixels atRest = Look(1);
    KeyMenu(window);
    SetFocus(edit_);
    EXPECT_EQ(Form().keyboardCaptionButton, 0);
    EXPECT_EQ(Look(1), atRest);
    SendMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(g_presses, 0) << "keys reaching the form afterwards press nothing";

    SkinFormOptions still;
    still.frameEnabled = 0;
    ScopedWindow plain(MakeForm(still));
    EXPECT_TRUE(KeyMenu(plain).passedOn);
    EXPECT_EQ(Form().keyboardCaptionButton, 0);
    EXPECT_EQ(GetFocus(), edit_);
}

}  // namespace
