// Window rectangles in the coordinate systems the skin draws in.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_rects.h"

namespace {

// Compares the four edges one by one, so a failure names the edge that differs, labelled by the
// caller's SCOPED_TRACE.
void ExpectRect(const RECT& r, int left, int top, int right, int bottom)
{
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

}  // namespace

TEST(SkinWindowRectsTest, ControlInsideABorderedPanel)
{
    ScopedWindow form(CreateTestForm(100, 100, 300, 200));
    SkinTestForm(form);
    // A panel with a 2-pixel client edge at (10, 20); its child sits at (5, 15) of the panel's client area.
    HWND panel = CreateTestChild(form, "Static", 10, 20, 150, 100, 0, WS_EX_CLIENTEDGE);
    HWND child = CreateTestChild(panel, "Button", 5, 15, 60, 20);

    SCOPED_TRACE("child");
    // In the skinned form's coordinates: the panel's left is 10, plus its 2-pixel edge, plus the
    // child's 5, giving 17. The top is 20 + 2 + 15 = 37, and the 60 by 20 size gives 77 and 57.
    ExpectRect(GetRectInSkinnedWindow(child), 17, 37, 77, 57);
    ExpectRect(GetRectInCustomContainer(child), 17, 37, 77, 57);
    // Measured from the panel's window corner, the edge counts: 2 + 5 = 7 and 2 + 15 = 17. From
    // the panel's client corner the child lies at 5, 15.
    ExpectRect(GetWindowRectInParent(child), 7, 17, 67, 37);
    ExpectRect(GetRectInAncestorClient(child), 5, 15, 65, 35);
    ExpectRect(GetRectRelativeTo(panel, child), 7, 17, 67, 37);
    // The panel's client area in the form: 10 + 2 = 12 and 20 + 2 = 22, while the far edges lose 2
    // from 160 and 120.
    ExpectRect(GetClientRectInWindow(panel), 12, 22, 158, 118);
}

TEST(SkinWindowRectsTest, AFormItselfLiesNowhere)
{
    ScopedWindow form(CreateTestForm(100, 100, 300, 200));
    SkinTestForm(form);
    // The form has no container, parent or ancestor to lie in, so these rectangles are empty. In
    // its own coordinates it spans its 300 by 200.
    ExpectRect(GetRectInCustomContainer(form), 0, 0, 0, 0);
    ExpectRect(GetWindowRectInParent(form), 0, 0, 0, 0);
    ExpectRect(GetRectInAncestorClient(form), 0, 0, 0, 0);
    ExpectRect(GetRectInSkinnedWindow(form), 0, 0, 300, 200);

    // Outside every form the walk ends at 0 and gives the screen rectangle.
    ScopedWindow plain(CreateTestForm(40, 30, 100, 100));
    HWND child = CreateTestChild(plain, "Static", 5, 6, 10, 10);
    // The unskinned form sits at (40, 30), so the child at (5, 6) lands on 45, 36 of the screen.
    ExpectRect(GetRectInCustomContainer(child), 45, 36, 55, 46);
}

TEST(SkinWindowRectsTest, BordersAndScrollBarsOfAnEditBox)
{
    ScopedWindow form(CreateTestForm(100, 100, 300, 200));
    SkinTestForm(form);
    HWND scrolled = CreateTestChild(form, "Edit", 30, 40, 104, 54, ES_MULTILINE | WS_VSCROLL, WS_EX_CLIENTEDGE);
    RECT client = {};
    GetClientRect(scrolled, &client);
    ASSERT_LT(client.right, 100) << "the scroll bar takes part of the width";
    // Only the 2-pixel edge is left out: 104 - 2 = 102 and 54 - 2 = 52. The scroll bar lies inside
    // these offsets, unlike in GetClientRect.
    ExpectRect(GetNonClientOffsets(scrolled), 2, 2, 102, 52);
    // The same area moved by the box's place: 30 + 2, 40 + 2, 30 + 102, 40 + 52.
    ExpectRect(GetClientRectInWindow(scrolled), 32, 42, 132, 92);

    HWND plain = CreateTestChild(form, "Edit", 150, 40, 100, 30, 0, WS_EX_CLIENTEDGE);
    // A 100 by 30 box with the same edge gives 98 and 28 on the far sides.
    ExpectRect(GetEditNonClientOffsets(plain), 2, 2, 98, 28);
}

TEST(SkinWindowRectsTest, TabPageAreas)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_TAB_CLASSES};
    InitCommonControlsEx(&init);
    ScopedWindow form(CreateTestForm(100, 100, 400, 300));
    SkinTestForm(form);

    // Seven 60-pixel tabs overflow one 300-pixel row, so two rows of 20 put the page top at 41,
    // against 21 for one row. Tabs at the bottom take 21 off instead: 200 - 21 = 179.
    struct Case {
        const char* what;
        DWORD style;
        int tabs;
        RECT page;
    } cases[] = {
        {"one row on top", 0, 2, {0, 21, 300, 200}},
        {"two rows on top", TCS_MULTILINE, 7, {0, 41, 300, 200}},
        {"one row at the bottom", TCS_BOTTOM, 2, {0, 0, 300, 179}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND tab = CreateTestChild(form, WC_TABCONTROLA, 0, 0, 300, 200, TCS_FIXEDWIDTH | c.style);
        SendMessageA(tab, TCM_SETITEMSIZE, 0, MAKELPARAM(60, 20));
        for (int i = 0; i < c.tabs; ++i) {
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            char text[] = "page";
            item.pszText = text;
            SendMessageA(tab, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
        }
        RECT first = {};
        SendMessageA(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        // The page areas depend on the tab height, so the set item size must have taken hold
        // first.
        ASSERT_EQ(first.bottom - first.top, 20);
        ExpectRect(GetTabPageRect(tab), c.page.left, c.page.top, c.page.right, c.page.bottom);
        DestroyWindow(tab);
    }
}
