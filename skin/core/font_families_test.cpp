// Texts the skin draws on a system without 宋体 (run in a Wine prefix without its font replacements,
// tools/wine/without-songti.sh): every family the skin names is drawn in one that is installed, and the
// caption, the navigation labels in each caption mode, a drop-down list's face and a message box's
// caption all show their text.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/testing/gdip_test_support.h"
#include "skin/controls/combo_family.h"
#include "skin/controls/testing/control_test_support.h"
#include "skin/forms/caption_title.h"
#include "skin/core/font_families.h"
#include "skin/forms/form_skinning.h"
#include "skin/forms/frame_painting.h"
#include "skin/forms/message_box.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/forms/testing/dialog_test_support.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/custom/nav_bar_painting.h"

namespace {

constexpr uint32_t kGround = 0xC0C0C0;
// Pixels a short Chinese text changes at 12 pixels, well above what a stray edge could.
constexpr int kInkOfAText = 40;

bool Installed(const std::string& family)
{
    GdipFontFamily found;
    const bool has = found.CreateFontFamilyFromName(family);
    found.DeleteFontFamily();
    return has;
}

// Pixels a text changes when drawn in the family at 12 pixels onto a white canvas.
int InkOf(const std::string& family, const std::string& text)
{
    TestCanvas canvas(120, 30);
    GdipGraphics graphics;
    graphics.CreateFromHDC(canvas.Dc());
    GdipFont font;
    if (!font.CreateFontFromName(family, 12, 0, 2))
        return 0;
    GdipSolidBrush ink;
    ink.CreateSolidFill(0xFF000000);
    graphics.DrawString(text, font, ink, RectF{2, 2, 116, 26});
    graphics.Flush();
    int changed = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            changed += canvas.Rgb(x, y) != 0xFFFFFF;
    return changed;
}

int Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += ColourDistance(a[i], b[i]) > 24;
    return n + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

std::vector<uint32_t> Area(HDC dc, const RECT& r)
{
    GdiFlush();
    std::vector<uint32_t> pixels;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            pixels.push_back(PixelRgb(dc, x, y));
    return pixels;
}

std::vector<uint32_t> Area(const TestCanvas& canvas)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            pixels.push_back(canvas.Rgb(x, y));
    return pixels;
}

// The title area of a skinned form's frame picture with the title drawn in it.
std::vector<uint32_t> CaptionWith(const std::string& title)
{
    ScopedWindow form(CreateFrameForm(20, 20, 320, 150, WS_MINIMIZEBOX, false));
    SetWindowTextA(form, title.c_str());
    SkinForm(form);
    const int n = FindSkinnedWindow(form);
    PaintFormFrame(n, false);
    return Area(FormRecord(n).frameDc, RECT{29, 3, 200, 30});
}

// A navigation item of the main window's size, its caption drawn in one of the bar's three ways.
enum class NavCaption { Plain, Halo, Glow };
std::vector<uint32_t> NavItemWith(const std::string& caption, NavCaption mode)
{
    NavBarRecord bar;
    bar.itemWidth = 85;
    bar.itemHeight = 75;
    bar.haloText = mode == NavCaption::Halo;
    bar.fontSet = mode == NavCaption::Glow;
    bar.textColour = 0x000000;
    bar.haloColour = 0xFFFFFF;
    auto item = std::make_unique<NavBarItem>();
    item->caption = caption;
    bar.items.push_back(std::move(item));
    bar.itemRects.push_back(RectF{0, 0, 85, 75});
    TestCanvas canvas(85, 75, kGround);
    GdipGraphics graphics;
    graphics.CreateFromHDC(canvas.Dc());
    PaintNavItem(graphics, bar, 1, NavItemLook{});
    graphics.Flush();
    return Area(canvas);
}

// The face of a drop-down list showing the text.
std::vector<uint32_t> ComboFaceWith(const std::string& text)
{
    ComboSnapshot box;
    box.width = 100;
    box.height = 22;
    box.style = CBS_DROPDOWNLIST;
    box.veil = true;
    box.button = RECT{82, 2, 98, 20};
    box.text = text;
    TestCanvas canvas(100, 22, kGround);
    DrawLikeAPainter(canvas, [&](HDC, GdipGraphics& graphics) { DrawComboFace(graphics, box); });
    return Area(canvas);
}

// The caption band of a skinned message box with this caption, read from its frame picture while it
// shows; the box is then closed with its button.
std::vector<uint32_t> MessageBoxCaptionWith(HWND owner, const std::string& caption)
{
    std::vector<uint32_t> band;
    const DWORD start = GetTickCount();
    TimerScript script(20, [&]() {
        const std::vector<HWND> boxes = SkinnedDialogsOfThread();
        if (boxes.empty())
            return GetTickCount() - start > 3000;
        HWND box = boxes.front();
        const int n = FindSkinnedWindow(box);
        if (n < 1)
            return false;
        band = Area(FormRecord(n).frameDc, RECT{25, 2, 90, 28});
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        return true;
    });
    ShowMessageBox(owner, "复制成功", MB_OK, caption);
    return band;
}

class WithoutSongtiTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The test means nothing where 宋体 is installed.
        ASSERT_FALSE(Installed("宋体")) << "this prefix still has 宋体";
        g_skinBaseColour = RGB(120, 160, 200);
        g_themeColour = kStartThemeColour;
    }
    void TearDown() override { g_skinBaseColour = 0; }
};

}  // namespace

TEST_F(WithoutSongtiTest, EveryNamedFamilyIsDrawnInAnInstalledOneWithTheChineseGlyphs)
{
    FontFallbackSource source = FontFallbackSource::None;
    const std::string fallback = FallbackFontFamily(&source);
    ASSERT_FALSE(fallback.empty());
    // The system's own choice for Chinese text: its message font or the font mapper's pick.
    EXPECT_TRUE(source == FontFallbackSource::MessageFont || source == FontFallbackSource::FontMapper)
        << fallback << " from source " << static_cast<int>(source);
    EXPECT_TRUE(Installed(fallback)) << fallback;
    for (const char* named : {"宋体", "SimSun", "新宋体", "黑体", "微软雅黑"}) {
        SCOPED_TRACE(named);
        if (Installed(named))
            continue;
        const std::string drawn = DrawableFontFamily(named);
        EXPECT_EQ(drawn, fallback);
        EXPECT_GT(InkOf(drawn, "宝宝起名"), kInkOfAText);
    }
    // A family that is installed is drawn in itself.
    EXPECT_EQ(DrawableFontFamily(fallback), fallback);
}

TEST_F(WithoutSongtiTest, TheSkinsTextsShow)
{
    ScopedWindow owner(CreateFrameForm(200, 150, 400, 300, 0, false));
    SkinForm(owner);
    ShowWindow(owner, SW_SHOW);
    UpdateWindow(owner);
    const struct {
        const char* name;
        std::function<std::vector<uint32_t>(const std::string&)> draw;
    } surfaces[] = {
        {"the window caption", CaptionWith},
        {"a navigation label", [](const std::string& t) { return NavItemWith(t, NavCaption::Plain); }},
        {"a navigation label with a halo", [](const std::string& t) { return NavItemWith(t, NavCaption::Halo); }},
        {"a navigation label with a glow", [](const std::string& t) { return NavItemWith(t, NavCaption::Glow); }},
        {"a drop-down list's face", ComboFaceWith},
        {"a message box caption", [&](const std::string& t) { return MessageBoxCaptionWith(owner, t); }},
    };
    for (const auto& surface : surfaces) {
        SCOPED_TRACE(surface.name);
        // A blank text leaves the surface as it is without a text.
        const std::vector<uint32_t> blank = surface.draw(" ");
        const std::vector<uint32_t> text = surface.draw("宝宝取名");
        ASSERT_FALSE(blank.empty());
        EXPECT_GT(Differences(blank, text), kInkOfAText);
    }
}
