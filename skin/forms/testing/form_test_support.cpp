/*
 * Makes the caption picture, the options and the shown windows that the tests use to stand for the
 * program's own skinned forms. ProgramLikeOptions embeds CaptionTestPicture as its background
 * image. ShowProgramLikeForm sets the global base colour before skinning a frame form with those
 * options, so the colour is already set when SkinForm runs.
 */
#include "skin/forms/testing/form_test_support.h"

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "skin/controls/testing/control_test_support.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"

std::string CaptionTestPicture()
{
    GdipBitmap bitmap;
    bitmap.CreateBitmapFromScan0Default(420, 110);
    {
        GdipGraphics graphics;
        graphics.CreateFromImage(bitmap);
        GdipLinearGradientBrush sky;
        // The gradient runs from the top-left to the bottom-right corner. A 12-pixel white stripe
        // at alpha 0x40 is then drawn every 30 pixels, fourteen stripes for x = 0 to 390.
        sky.CreateLineBrush(PointF{0, 0}, PointF{420, 110}, 0xFF2E6FB8, 0xFF7FC8E8);
        graphics.FillRectangle(sky, 0, 0, 420, 110);
        GdipSolidBrush stripe;
        stripe.CreateSolidFill(0x40FFFFFF);
        for (int x = 0; x < 420; x += 30)
            graphics.FillRectangle(stripe, static_cast<float>(x), 0, 12, 110);
    }
    return bitmap.SaveImageToStream(kImageFormatPng);
}

SkinFormOptions ProgramLikeOptions()
{
    SkinFormOptions o;
    o.captionHeight = 90;
    o.frameEnabled = 1;
    o.captionGradient = 1;
    o.backgroundImage = CaptionTestPicture();
    o.imageMode = 0;
    o.tintColour = 0xECECEC;
    o.tintAlpha = 150;
    o.statusHeight = 24;
    std::vector<StatusBandSegment> segments(3);
    segments[0].width = 160;
    segments[0].text = "就绪";
    segments[1].width = 180;
    segments[1].text = "2024年5月20日";
    segments[2].width = -1;
    segments[2].text = "宝宝起名：输入姓氏后按生成";
    // All three segments get the same dark text colour.
    for (StatusBandSegment& s : segments)
        s.textColour = RGB(30, 30, 30);
    o.statusSegments = segments;
    return o;
}

HWND ShowProgramLikeForm(int width, int height, const char* title)
{
    // Set before SkinForm, because the skin reads the base colour while it skins the form.
    g_skinBaseColour = RGB(0x3C, 0x8C, 0xC8);
    HWND window = CreateFrameForm(40, 40, width, height, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false);
    SetWindowTextA(window, title);
    SkinForm(window, ProgramLikeOptions());
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return window;
}

int ShowSkinnedForm(HWND form)
{
    // Skin options are set before SkinForm. The form is then shown without activation and painted,
    // and pending messages are pumped so the controls paint too, before the form's number is
    // looked up.
    SetSkinOptions(true, 0);
    SkinForm(form);
    ShowWindow(form, SW_SHOWNOACTIVATE);
    UpdateWindow(form);
    PumpMessages();
    return FindSkinnedWindow(form);
}
