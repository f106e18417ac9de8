// Layered windows and the shrink-and-fade close effect.
#include <gtest/gtest.h>

#include "skin/forms/form_skinning.h"
#include "skin/forms/frame_painting.h"
#include "skin/forms/layered_windows.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"

namespace {

// True when the window's extended style word carries WS_EX_LAYERED; the tests read the style
// itself, not any record the skin keeps.
bool IsLayered(HWND window)
{
    return (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
}

}  // namespace

// Setting the style twice must leave the extended style word exactly as after the first call, so
// SetLayeredStyle only adds the bit; ClearLayeredStyle takes it away again.
TEST(LayeredWindowsTest, LayeredStyle)
{
    ScopedWindow window(CreateFrameForm(50, 50, 120, 80));
    SetLayeredStyle(window);
    EXPECT_TRUE(IsLayered(window));
    const LONG_PTR before = GetWindowLongPtrA(window, GWL_EXSTYLE);
    SetLayeredStyle(window);
    EXPECT_EQ(GetWindowLongPtrA(window, GWL_EXSTYLE), before);
    ClearLayeredStyle(window);
    EXPECT_FALSE(IsLayered(window));
}

// PaintFormFrame runs first so the form's frame picture exists; the default LayeredUpdate then
// keeps the window's own rectangle (left 50, 120 wide).
TEST(LayeredWindowsTest, UpdateDefaultsToTheFormsFramePicture)
{
    ScopedWindow window(CreateFrameForm(50, 50, 120, 80));
    SkinForm(window);
    const int n = FindSkinnedWindow(window);
    PaintFormFrame(n, false);
    SetLayeredStyle(window);
    EXPECT_TRUE(UpdateLayeredWindowFromDc(window, LayeredUpdate{}));
    RECT r = {};
    GetWindowRect(window, &r);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.right - r.left, 120);

    // No form, or a form number out of range: no picture to show.
    ScopedWindow plain(CreateFrameForm(50, 50, 120, 80));
    SetLayeredStyle(plain);
    EXPECT_FALSE(UpdateLayeredWindowFromDc(plain, LayeredUpdate{}));
    // A list index of 99 names no registered form, so the update still finds no picture.
    SetWindowProp(plain, kPropListIndex, 99);
    EXPECT_FALSE(UpdateLayeredWindowFromDc(plain, LayeredUpdate{}));
}

// UpdateWindow paints the client area before the capture; every one of the 60 x 40 pixels must
// then carry alpha 0xFF in its top byte.
TEST(LayeredWindowsTest, SnapshotIsOpaque)
{
    ScopedWindow window(CreateFrameForm(50, 50, 60, 40));
    UpdateWindow(window);
    HDC snapshot = SnapshotClientArea(window);
    ASSERT_NE(snapshot, nullptr);
    DIBSECTION section = {};
    ASSERT_EQ(GetObjectA(GetCurrentObject(snapshot, OBJ_BITMAP), sizeof(section), &section),
              static_cast<int>(sizeof(section)));
    const auto* pixels = static_cast<const uint32_t*>(section.dsBm.bmBits);
    for (int i = 0; i < 60 * 40; ++i)
        ASSERT_EQ(pixels[i] >> 24, 0xFFu) << i;
    ReleaseMemoryDC(snapshot);
}

// 400 x 300 at (100, 100) has its centre at (300, 250); steps of 40 and 30 end at 40 x 30, giving
// (280, 235, 320, 265), because the next step has size 0 and is not shown. For 405 x 305 the same
// steps leave 5 x 5.
TEST(LayeredWindowsTest, ShrinkFadeEndsSmallAroundTheCentre)
{
    struct Case {
        int width, height;
        RECT last;  // the last frame a layered window could show (frames of size 0 are not shown)
    } cases[] = {
        {400, 300, {280, 235, 320, 265}},
        {405, 305, {300, 250, 305, 255}},
        {8, 50, {100, 118, 108, 123}},  // too narrow to shrink sideways
    };
    // Comparing the count at the end checks that the animation releases every memory context it
    // makes.
    const int baseline = MemoryDcCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        ScopedWindow window(CreateFrameForm(100, 100, c.width, c.height));
        UpdateWindow(window);
        const DWORD start = GetTickCount();
        ShrinkFadeAnimation(window);
        EXPECT_GE(GetTickCount() - start, 100u) << "ten paused steps";
        EXPECT_TRUE(IsLayered(window));
        RECT r = {};
        GetWindowRect(window, &r);
        EXPECT_EQ(r.left, c.last.left);
        EXPECT_EQ(r.top, c.last.top);
        EXPECT_EQ(r.right, c.last.right);
        EXPECT_EQ(r.bottom, c.last.bottom);
    }
    EXPECT_EQ(MemoryDcCount(), baseline);
}
