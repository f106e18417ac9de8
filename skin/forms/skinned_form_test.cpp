// A whole skinned form as the program shows one: picture, tint, title, caption buttons and status
// segments on an 800 x 600 frameless window, its region, resizing, screenshots, and the objects it
// leaves behind over many lifetimes.
#include <gtest/gtest.h>

#include "skin/forms/form_skinning.h"
#include "skin/forms/testing/form_test_support.h"
#include "skin/forms/form_window_proc.h"
#include "skin/forms/frame_painting.h"
#include "skin/core/memory_dc.h"
#include "skin/core/testing/screenshot.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"

namespace {

// Each test starts with skin options turned on and a fixed base colour, and TearDown restores
// options and clears the colour so later tests don't inherit them.
class SkinnedFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetSkinOptions(true, 0);
        g_firstFormSize = false;
        g_skinBaseColour = RGB(0x3C, 0x8C, 0xC8);
        g_themeColour = kStartThemeColour;
    }
    void TearDown() override
    {
        SetSkinOptions(true);
        g_skinBaseColour = 0;
    }
};

// Reads the width and height of a bitmap handle. If GetObjectA fails, the zeroed BITMAP gives a 0
// x 0 size, so a dead handle fails the size checks instead of crashing.
SIZE BitmapSize(HGDIOBJ bitmap)
{
    BITMAP b = {};
    GetObjectA(bitmap, sizeof(b), &b);
    return SIZE{b.bmWidth, b.bmHeight};
}

}  // namespace

TEST_F(SkinnedFormTest, ShownFormWithEverything)
{
    ScopedWindow window(CreateFrameForm(80, 60, 800, 600, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false));
    SetWindowTextA(window, "宝宝起名 - 起名测名");
    SkinForm(window, ProgramLikeOptions());
    HWND button = CreateTestChild(window, "Button", 40, 130, 100, 28);
    SetWindowTextA(button, "生成");
    HWND edit = CreateTestChild(window, "Edit", 160, 132, 160, 24, 0, WS_EX_CLIENTEDGE);
    SetWindowTextA(edit, "张");
    HWND label = CreateTestChild(window, "Static", 40, 180, 200, 20);
    SetWindowTextA(label, "请输入宝宝的姓氏：");
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    for (HWND child : {button, edit, label})
        UpdateWindow(child);

    // The record is looked up after showing, so the checks below see the state left by the first
    // paint.
    const int n = FindSkinnedWindow(window);
    const SkinFormRecord& form = FormRecord(n);
    ASSERT_NE(form.frameDc, nullptr);
    EXPECT_EQ(form.captionButtons.size(), 3u);
    EXPECT_EQ(form.statusSegmentRects.size(), 3u);

    // GetWindowRgn copies into an existing region, so an empty one is created first. ERROR means
    // the form was given no region at all.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(window, region), ERROR);
    // The top-left corner pixel is cut out of the skinned shape, while the centre stays inside.
    EXPECT_FALSE(PtInRegion(region, 0, 0));
    EXPECT_TRUE(PtInRegion(region, 400, 300));
    DeleteObject(region);

    HDC dc = GetDC(window);
    // Sample points across the caption, the client area, the bottom edge and the top-right corner
    // must show on screen exactly what the form's composed frame picture holds.
    for (auto [x, y] : {std::pair{400, 40}, {600, 300}, {20, 590}, {700, 586}, {780, 10}})
        EXPECT_EQ(PixelRgb(dc, x, y), PixelRgb(form.frameDc, x, y)) << x << "," << y;
    ReleaseDC(window, dc);
    // An empty result means the screenshot could not be written.
    EXPECT_FALSE(SaveWindowScreenshot(window, "skinned-form.png").empty());

    // A resize rebuilds every picture at the new size.
    SetWindowPos(window, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    // The paint after the resize is what rebuilds the pictures; without it the sizes below would
    // still be 800 x 600.
    UpdateWindow(window);
    EXPECT_FALSE(form.needsFullRepaint);
    const SIZE frame = BitmapSize(GetWindowPropHandle<HGDIOBJ>(window, kPropFrameBitmap));
    EXPECT_EQ(frame.cx, 700);
    EXPECT_EQ(frame.cy, 500);
    // The back buffer's size is read from the bitmap currently selected into its DC.
    const SIZE back = BitmapSize(GetCurrentObject(form.backBufferDc, OBJ_BITMAP));
    EXPECT_EQ(back.cx, 700);
    EXPECT_EQ(back.cy, 500);
    EXPECT_EQ(form.clientWidth, 700);
    // Worked number: at width 700 the caption strip starts at 606, that is 95 pixels back from the
    // right edge plus one.
    EXPECT_EQ(form.captionStrip.x, 700 - 95 + 1);
    // Worked number: 700 - 160 - 180 - 6 = 354 pixels for the third segment, after the first two
    // take 160 and 180 and 6 more go to the gaps.
    EXPECT_EQ(form.statusSegmentRects[2].width, 700 - 160 - 180 - 6) << "the last segment takes the rest";
}

TEST_F(SkinnedFormTest, PlainFormScreenshot)
{
    ScopedWindow window(CreateFrameForm(100, 100, 400, 300, 0, false));
    SetWindowTextA(window, "关于");
    SkinForm(window);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    const SkinFormRecord& form = FormRecord(FindSkinnedWindow(window));
    // Default options give a 25-pixel caption. Without minimize or maximize styles only one
    // caption button is made, against three in the test above.
    EXPECT_EQ(form.captionHeight, 25);
    ASSERT_EQ(form.captionButtons.size(), 1u);
    EXPECT_FALSE(SaveWindowScreenshot(window, "skinned-form-plain.png").empty());
}

// Every lifetime checks exactly (each object the form held is gone, the counts are back), so a leak
// shows in the lifetime that made it; later ones reuse the handles and records the first ones freed.
TEST_F(SkinnedFormTest, LifetimesLeaveNothingBehind)
{
    // Baseline taken before any form exists; each cycle must return to it exactly.
    const int memoryDcs = MemoryDcCount();
    // Everything but the picture, whose sampling only adds time.
    SkinFormOptions options = ProgramLikeOptions();
    // Clearing the image skips the picture but keeps every other object the program-like options
    // create.
    options.backgroundImage.clear();
    for (int cycle = 0; cycle < 10; ++cycle) {
        HWND window = CreateFrameForm(60, 60, 320, 240, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false);
        SkinForm(window, options);
        HWND edit = CreateTestChild(window, "Edit", 10, 100, 120, 24);
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        UpdateWindow(edit);
        // A second, rebuilding paint.
        FormRecord(FindSkinnedWindow(window)).needsFullRepaint = true;
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);

        const SkinFormRecord& form = FormRecord(FindSkinnedWindow(window));
        // Handles owned by the form and by the edit's control-colour skinning, gathered while the
        // window lives.
        const HGDIOBJ held[] = {
            form.frameDc,
            GetWindowPropHandle<HGDIOBJ>(window, kPropFrameBitmap),
            form.captionCacheDc,
            form.captionCacheBitmap,
            form.backBufferDc,
            GetCurrentObject(form.backBufferDc, OBJ_BITMAP),
            GetWindowPropHandle<HGDIOBJ>(edit, kPropCtlColourBrush),
            GetWindowPropHandle<HGDIOBJ>(edit, kPropCtlColourBitmap),
        };
        // GetObjectType returns 0 for a handle that no longer names a GDI object, so each must be
        // nonzero before destruction.
        for (HGDIOBJ object : held)
            ASSERT_NE(GetObjectType(object), 0u) << "cycle " << cycle;
        // Destroying the form alone must free everything, including what its child edit held.
        DestroyWindow(window);
        for (size_t i = 0; i < sizeof(held) / sizeof(held[0]); ++i)
            ASSERT_EQ(GetObjectType(held[i]), 0u) << "cycle " << cycle << ", object " << i;
        // No form record and no extra memory DC may survive a lifetime.
        ASSERT_EQ(SkinFormCount(), 0);
        ASSERT_EQ(MemoryDcCount(), memoryDcs);
    }
}
