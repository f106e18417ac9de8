// Hover repaints of skinned buttons on a skinned form: a mouse move that paints the control hot
// (memory context, layers, back buffer, screen), for a push button and for a checked check box, whose
// tick is decoded, recoloured and encoded again at every paint; each against a plain drawing of the
// control's area, in turn (CPU times, skin/core/benchmark_timing.h; medians of 200).
#include <windows.h>

#include <cstdio>

#include "skin/core/benchmark_timing.h"
#include "skin/core/engine_startup.h"
#include "skin/forms/form_skinning.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"

namespace {

constexpr int kRepaints = 200;
// Near what the skin reaches on this machine kind, against a plain drawing.
constexpr double kPushTarget = 6.5;
constexpr double kCheckTarget = 8.9;

// Each move comes after the form has forgotten the hot control, so each one repaints.
Comparison TimeHoverRepaints(SkinFormRecord& form, HWND control)
{
    return MeasureAgainst(kRepaints, [control] { SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); },
                          [control] { PlainPaint(control); }, [&form] { form.prevHotIndex = 0; });
}

HWND Button(HWND parent, const char* text, DWORD style, int y)
{
    return CreateWindowExA(0, "Button", text, WS_CHILD | WS_VISIBLE | style, 20, y, 100, 24, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

int main()
{
    InitSkinEngine();
    g_skinBaseColour = RGB(214, 226, 236);
    HWND window = CreateFrameForm(40, 40, 400, 300, 0, false);
    HWND push = Button(window, "确定", BS_PUSHBUTTON, 60);
    HWND check = Button(window, "记住姓氏", BS_AUTOCHECKBOX, 100);
    SetSkinOptions(true, 0);
    SkinForm(window);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    SkinFormRecord* form = SkinFormAt(FindSkinnedWindow(window));
    if (!form) {
        std::printf("control_paint_benchmark: the form was not skinned\n");
        return 1;
    }
    bench::SayWhenCpuTimeIsTheClock();
    PrintComparison("hover repaint of a skinned 100 x 24 push button", TimeHoverRepaints(*form, push),
                    "a plain drawing of its area", kPushTarget);
    PrintComparison("hover repaint of a checked 100 x 24 check box", TimeHoverRepaints(*form, check),
                    "a plain drawing of its area", kCheckTarget);
    DestroyWindow(window);
    ShutdownGdiplus(g_gdiplusToken);
    return 0;
}
