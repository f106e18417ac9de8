// A label's text is drawn by the system in the colour the skin gives it for WM_CTLCOLORSTATIC: the skin
// tells an outside tool that colour and the label's place (skin/core/text_ink.h), as it tells the text
// it draws itself.
#include <windows.h>

#include <gtest/gtest.h>

#include "skin/controls/testing/control_test_support.h"
#include "skin/core/skin_options.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/text_ink.h"

TEST(LabelTextInkTest, ALabelsTextColourIsToldWithItsPlace)
{
    const bool skinChildren = g_skinChildControls, veil = g_veilEnabled;
    g_skinChildControls = g_veilEnabled = true;
    {
        ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
        HWND label = CreateControl(form, "Static", "姓氏：", 10, 100, 60, 18, SS_LEFT);
        HWND empty = CreateControl(form, "Static", "", 10, 130, 60, 18, SS_LEFT);
        ShowSkinnedForm(form);
        for (HWND control : {label, empty}) {
            HDC dc = GetDC(control);
            SendMessageA(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
            const COLORREF given = GetTextColor(dc);
            ReleaseDC(control, dc);
            const std::vector<TextInk> told = TextInkOf(control);
            if (control == empty) {
                EXPECT_TRUE(told.empty()) << "a label without text tells no text";
                continue;
            }
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].colour, static_cast<uint32_t>(given));
            EXPECT_EQ(told[0].box.left, 0);
            EXPECT_EQ(told[0].box.top, 0);
            EXPECT_EQ(told[0].box.right, 60);
            EXPECT_EQ(told[0].box.bottom, 18);
        }
    }
    g_skinChildControls = skinChildren;
    g_veilEnabled = veil;
}
