// The navigation bar's costs on the main window's bar (eight 85 x 75 items with their 128 x 128
// pictures): one hover-fade step (the own pass of one item) and a full repaint, against a plain drawing of
// the bar's area; the grey transform of one picture for a disabled item, against decoding the picture and
// drawing it over white alone; and how many messages a second the bar's procedure passes on, against a plain window's. Each
// with its reference in turn (CPU times, skin/core/benchmark_timing.h; medians).
#include <windows.h>

#include <cstdio>

#include "skin/custom/testing/nav_bar_test_support.h"
#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_graphics.h"
#include "skin/core/benchmark_timing.h"
#include "skin/core/engine_startup.h"
#include "skin/core/skin_options.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/custom/nav_bar.h"
#include "skin/custom/nav_bar_images.h"
#include "skin/custom/nav_bar_painting.h"

namespace {

const char* const kCaptions[kProgramNavPictureCount] = {"宝宝取名", "姓名评测", "自选列表", "组合模式",
                                                     "诗词模式", "取英文名", "取小名",   "生辰八字"};

}  // namespace

int main()
{
    InitSkinEngine();
    HWND form = CreateTestForm(40, 40, 800, 200);
    const int n = SkinTestForm(form);
    PaintTestFrame(n);
    HWND host = CreateTestChild(form, "Static", 10, 30, 8 * 85 + 7 * 5, 78, SS_NOTIFY);
    SkinNavBar bar;
    bar.Attach(host, 85, 75, std::nullopt, std::nullopt, std::nullopt, true);
    for (int i = 0; i < kProgramNavPictureCount; ++i) {
        NavBarItemOptions item;
        item.image = ProgramNavPicture(i);
        item.caption = kCaptions[i];
        bar.AddItem(item);
    }
    UpdateWindow(host);

    // Near what the bar reaches on this machine kind, against each reference.
    constexpr double kFadeTarget = 2.84, kRepaintTarget = 13.5, kGreyTarget = 1.05, kMessagesTarget = 0.82;
    bench::SayWhenCpuTimeIsTheClock();
    const auto plain = [&] { PlainPaint(host); };
    int step = 0;
    PrintComparison("navigation bar fade step, the own pass of one item", MeasureAgainst(80, [&] {
        step = step % 8 + 1;
        DrawNavItem(host, 2, nullptr, NavItemLook{true, false, 20 * step});
    }, plain), "a plain drawing of the bar's area", kFadeTarget);
    PrintComparison("navigation bar of eight items with 128 x 128 pictures, full repaint",
                    MeasureAgainst(60, [&] { PaintNavBar(host); }, plain), "a plain drawing of its area",
                    kRepaintTarget);
    // The transform draws the picture over white through GDI+ and then reads and writes every pixel. The
    // drawing, GDI+'s own, is most of its time and moves memory far more than it computes, so its time
    // grows with the machine's other work far more than a decode's: the reference does the same decode and
    // drawing, so that the figure is the program's own pass over the pixels.
    const std::string picture = ProgramNavPicture(0);
    PrintComparison("grey transform of a 128 x 128 PNG, decoded and made grey", MeasureAgainst(60, [&] {
        GdipBitmap bitmap;
        bitmap.CreateBitmapFromStream(picture);
        MakeDerivedItemImage(bitmap);
    }, [&] {
        GdipBitmap bitmap;
        bitmap.CreateBitmapFromStream(picture);
        const float width = static_cast<float>(bitmap.GetImageWidth());
        const float height = static_cast<float>(bitmap.GetImageHeight());
        GdipBitmap overWhite;
        overWhite.CreateBitmapFromScan0Default(bitmap.GetImageWidth(), bitmap.GetImageHeight());
        GdipGraphics graphics;
        graphics.CreateFromImage(overWhite);
        graphics.GraphicsClear(0xFFFFFFFF);
        graphics.DrawImageRectRect(bitmap, 0, 0, width, height);
    }), "the picture decoded and drawn over white alone", kGreyTarget);
    const Timing greyPng = Measure(20, [&] { MakeDerivedItemImagePng(picture); });
    std::printf("the same to new PNG bytes (MakeDerivedItemImagePng): median %.2f ms, worst %.2f ms of 20\n",
                greyPng.median, greyPng.worst);
    HWND plainWindow = CreatePlainWindow();
    PrintMessageRates("messages through the navigation bar's procedure, WM_NULL passed on", host,
                      "a plain static window's", plainWindow, 20000, kMessagesTarget);
    DestroyWindow(plainWindow);
    DestroyWindow(form);
    ShutdownGdiplus(g_gdiplusToken);
    return 0;
}
