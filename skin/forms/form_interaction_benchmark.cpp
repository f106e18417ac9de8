// An 800 x 600 skinned form as the program's windows make one: a WM_PAINT while the frame is clean (a
// copy of the frame picture) and one step of the caption-button hover fade (one button lighting up,
// another going dark), each against a plain drawing of the form's area in turn; how many messages a
// second its procedure passes on, against the same form not skinned (CPU times,
// skin/core/benchmark_timing.h; medians).
#include <windows.h>

#include <cstdio>

#include "skin/core/benchmark_timing.h"
#include "skin/core/engine_startup.h"
#include "skin/forms/form_caption_mouse.h"
#include "skin/forms/form_skinning.h"
#include "skin/forms/testing/form_test_support.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"

int main()
{
    InitSkinEngine();
    g_firstFormSize = false;
    HWND window = ShowProgramLikeForm(800, 600, "宝宝起名 - 起名测名");
    SkinFormRecord& form = FormRecord(FindSkinnedWindow(window));
    constexpr int kRuns = 100;
    // Near what the skin reaches on this machine kind, against each reference.
    constexpr double kPaintTarget = 0.17, kFadeTarget = 0.25, kMessagesTarget = 0.75;
    bench::SayWhenCpuTimeIsTheClock();
    const auto plainPaint = [&] { PlainPaint(window); };

    PrintComparison("clean WM_PAINT of an 800 x 600 skinned form, the frame picture copied",
                    MeasureAgainst(kRuns, [&] { UpdateWindow(window); }, plainPaint,
                                   [&] { InvalidateRect(window, nullptr, FALSE); }),
                    "a plain drawing of its area", kPaintTarget);
    if (form.needsFullRepaint)
        std::printf("(the frame was rebuilt: the figure above is not that of a clean paint)\n");

    PrintComparison("caption-button fade step, one button lighting up and one going dark",
                    MeasureAgainst(kRuns, [&] { SendMessageA(window, WM_TIMER, CaptionFadeTimerId(window), 0); },
                                   plainPaint, [&] {
                                       form.mouseInside = form.inCaptionStrip = true;
                                       form.fadeIn = CaptionFade{1, 3};
                                       form.fadeOut = CaptionFade{2, 3};
                                   }),
                    "a plain drawing of the form's area", kFadeTarget);

    // Every message of the form, a list's 10,000 row notices among them, goes through the skin's procedure.
    HWND plain = CreateFrameForm(60, 60, 800, 600, WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    PrintMessageRates("messages through the skinned form's procedure, WM_NULL passed on to the form's own", window,
                      "the same form not skinned", plain, 20000, kMessagesTarget);
    DestroyWindow(plain);

    DestroyWindow(window);
    ShutdownGdiplus(g_gdiplusToken);
    return 0;
}
