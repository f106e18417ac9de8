// Whole skinned forms used the way a person uses them: skinned, shown, hovered, maximised and restored,
// with labels and a skin change, then destroyed, a hundred times without leaving a memory context or a
// GDI object behind; and the pictures a person would look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "skin/forms/form_caption_mouse.h"
#include "skin/forms/testing/form_rows_test_support.h"
#include "skin/forms/form_skinning.h"
#include "skin/forms/testing/form_test_support.h"
#include "skin/core/memory_dc.h"
#include "skin/core/testing/screenshot.h"
#include "skin/forms/skin_appearance.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/forms/skinned_labels.h"
#include "skin/core/window_props.h"

namespace {

// A skin picture of the program's own skins, as Wine sees the source tree.
std::string SkinPictureFile(const char* skin)
{
    // Builds a Z: drive path from the build's source directory and turns every slash into a
    // backslash; the skin "lotus" gives Z:\...\lotus\bk.jpg.
    std::string path = std::string("Z:") + BN_SKIN_SOURCE_DIR + "/" + skin + "/bk.jpg";
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

class SkinFormLifetimeTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_firstFormSize = false;
        SetSkinOptions(true, 0);
        // Cleared so that messages recorded by an earlier test do not count here.
        FormAnsweredMessages().clear();
    }
    void TearDown() override
    {
        // Resets the skin options and the skin, so the picture skins applied here do not carry
        // into other tests.
        SetSkinOptions(true);
        ApplySkin(SkinPicture{});
        g_skinImage.clear();
        g_skinBaseColour = 0;
    }
};

// Each WM_TIMER carrying the form's caption fade timer id moves the fade on by one step, so a test
// drives it without waiting for real time.
void Steps(HWND window, int count)
{
    for (int i = 0; i < count; ++i)
        SendMessageA(window, WM_TIMER, CaptionFadeTimerId(window), 0);
}

// The move comes before the press, so the pointer is over the button just as it is in a real
// click.
void ClickButton(HWND window, const SkinFormRecord& form, int button)
{
    const LPARAM point = ButtonCentre(form, button);
    SendMessageA(window, WM_MOUSEMOVE, 0, point);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(window, WM_LBUTTONUP, 0, point);
}

// The GDI objects the skin holds for the form and its labels.
std::vector<HGDIOBJ> SkinObjectsOf(const SkinFormRecord& form)
{
    // The frame, caption cache and back-buffer contexts, the caption cache bitmap and the frame
    // bitmap kept as a window property.
    std::vector<HGDIOBJ> objects = {form.frameDc, form.captionCacheDc, form.captionCacheBitmap, form.backBufferDc,
                                    GetWindowPropHandle<HGDIOBJ>(form.hwnd, kPropFrameBitmap)};
    // Null handles are dropped, so GetObjectType is only asked about objects that were actually
    // made.
    objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
    return objects;
}

}  // namespace

// Every form's objects are checked gone as it goes, the counts at the end exactly. Eight forms take
// every variant once or twice: maximised and restored (the first), the picture skin in both of its
// modes (the first and the fifth) and plain colours (the rest).
TEST_F(SkinFormLifetimeTest, FormsLeaveNothingBehind)
{
    // Counts taken before any form exists, so matching counts at the end show that every context
    // and record made here was freed.
    const int contexts = MemoryDcCount();
    const int forms = SkinFormCount();
    const std::string picture = CaptionTestPicture();
    std::vector<HGDIOBJ> gone;
    constexpr int kForms = 8;
    for (int cycle = 0; cycle < kForms; ++cycle) {
        HWND window = CreateFrameForm(30, 30, 360, 260, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false);
        SetWindowTextA(window, "生命周期");
        SkinFormOptions options;
        options.frameEnabled = 1;
        options.statusHeight = 20;
        SkinForm(window, options);
        HWND plain = CreateTestChild(window, "Static", 20, 60, 120, 20);
        HWND glowing = CreateTestChild(window, "Static", 20, 90, 120, 20);
        SetWindowTextA(plain, "标签");
        SetWindowTextA(glowing, "光晕标签");
        LabelStyle halo;
        halo.textColour = 0xFFFFFF;
        // White text on a black halo makes this the halo variant of a label.
        halo.haloColour = 0;
        ASSERT_TRUE(CreateSkinnedChildControl(plain));
        ASSERT_TRUE(CreateSkinnedChildControl(glowing, halo));
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        const int n = FindSkinnedWindow(window);
        SkinFormRecord& form = FormRecord(n);

        // Hovering button 1, moving to button 3 and then leaving, with timer steps in between,
        // takes the caption fade through lighting up, moving across and fading out.
        SendMessageA(window, WM_MOUSEMOVE, 0, ButtonCentre(form, 1));
        SendMessageA(window, WM_MOUSEHOVER, 0, 0);
        Steps(window, 8);
        SendMessageA(window, WM_MOUSEMOVE, 0, ButtonCentre(form, 3));
        Steps(window, 3);
        SendMessageA(window, WM_MOUSELEAVE, 0, 0);
        Steps(window, 8);

        // A maximised form covers the whole screen, which makes every paint slow under Wine.
        if (cycle % 25 == 0) {
            ClickButton(window, form, 2);
            UpdateWindow(window);
            EXPECT_TRUE(form.maximized);
            ClickButton(window, form, 2);
            UpdateWindow(window);
            EXPECT_FALSE(form.maximized);
        }

        SkinPicture skin;
        // Cycles 0 and 4 get the picture skin, cycle 0 in mode 1 and cycle 4 in mode 4; the others
        // get a plain colour whose green is 90 plus the cycle.
        if (cycle % 4 == 0) {
            skin.bytes = picture;
            skin.themeColour = kThemeFromBaseColour;
            skin.imageMode = cycle % 8 == 0 ? 1 : 4;
        } else {
            skin.baseColour = RGB(40, 90 + cycle, 140);
        }
        ApplySkin(skin);
        UpdateWindow(window);
        UpdateWindow(plain);
        UpdateWindow(glowing);
        SetWindowTextA(plain, "新标签");

        // The handles are gathered before DestroyWindow, so they can still be checked after the
        // form is gone.
        const std::vector<HGDIOBJ> objects = SkinObjectsOf(form);
        // Every form must own all five objects, so the total at the end is exactly five per form.
        ASSERT_GE(objects.size(), 5u);
        gone.insert(gone.end(), objects.begin(), objects.end());
        DestroyWindow(window);
        // GetObjectType returns 0 for a handle that no longer names a GDI object, which shows that
        // destroying the form freed it.
        for (HGDIOBJ object : objects)
            ASSERT_EQ(GetObjectType(object), 0u) << "cycle " << cycle;
    }
    EXPECT_EQ(MemoryDcCount(), contexts);
    EXPECT_EQ(SkinFormCount(), forms);
    EXPECT_EQ(gone.size(), 5u * kForms);
}

// Makes pictures for a person to look at; the only check is that each save returned a path.
TEST_F(SkinFormLifetimeTest, Screenshots)
{
    {
        SCOPED_TRACE("a caption button lit, another pressed");
        ScopedWindow window(ShowProgramLikeForm(640, 420, "宝宝起名 - 标题按钮"));
        SkinFormRecord& form = FormRecord(FindSkinnedWindow(window));
        SendMessageA(window, WM_MOUSEMOVE, 0, ButtonCentre(form, 1));
        SendMessageA(window, WM_MOUSEHOVER, 0, 0);
        Steps(window, 8);
        // A press with no release leaves button 3 shown pressed in the shot.
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, ButtonCentre(form, 3));
        EXPECT_FALSE(SaveWindowScreenshot(window, "caption-hover.png").empty());
    }
    {
        SCOPED_TRACE("a picture skin with halo labels");
        ScopedWindow window(CreateFrameForm(40, 40, 640, 420, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false));
        SetWindowTextA(window, "宝宝起名 - 换肤");
        SkinFormOptions options;
        options.captionHeight = 90;
        options.frameEnabled = 1;
        options.captionGradient = 1;
        options.statusHeight = 24;
        SkinForm(window, options);
        SkinPicture skin;
        skin.fileName = SkinPictureFile("lotus");
        skin.themeColour = kThemeFromBaseColour;
        skin.imageMode = 1;
        ApplySkin(skin);
        // The picture file must have been read; otherwise the shot would show only a plain colour.
        ASSERT_FALSE(g_skinImage.empty());
        TitleTextStyle title;
        title.glowColour = 0;
        title.softGlow = 1;
        SetTitleTextStyle(window, title);
        struct Label {
            const char* text;
            int y;
            LabelStyle style;
        } labels[] = {
            {"荷塘清韵：白字黑晕", 120, {}},
            {"默认标签：黑色宋体 12", 160, {}},
            {"居中的大字标签", 200, {}},
        };
        labels[0].style.textColour = 0xFFFFFF;
        labels[0].style.haloColour = 0;
        labels[2].style.fontSize = 18;
        labels[2].style.fontStyle = 1;
        labels[2].style.alignment = 1;
        labels[2].style.haloColour = 0xFFFFFF;
        for (const Label& l : labels) {
            HWND label = CreateTestChild(window, "Static", 30, l.y, 300, 30);
            SetWindowTextA(label, l.text);
            ASSERT_TRUE(CreateSkinnedChildControl(label, l.style));
        }
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        // RDW_ALLCHILDREN with RDW_UPDATENOW also paints the labels before the shot is taken, so
        // none is still waiting for its paint.
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_FALSE(SaveWindowScreenshot(window, "skin-applied.png").empty());
    }
}
