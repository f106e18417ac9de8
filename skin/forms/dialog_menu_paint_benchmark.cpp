// PaintDialogFrame of a 306 x 140 message-box-sized dialog and PaintMenuItem of one unchecked item
// with its menu border, each against a plain drawing of the window's area in turn (CPU times,
// skin/core/benchmark_timing.h; medians of 50 paints).
#include <windows.h>

#include <cstdio>
#include <functional>

#include "skin/core/benchmark_timing.h"
#include "skin/forms/dialog_painting.h"
#include "skin/forms/testing/dialog_test_support.h"
#include "skin/core/engine_startup.h"
#include "skin/forms/form_skinning.h"
#include "skin/forms/menu_painting.h"
#include "skin/forms/skin_menus.h"
#include "skin/core/skin_options.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/forms/skinned_dialog.h"

namespace {

constexpr int kPaints = 50;
// Near what the skin reaches on this machine kind, against a plain drawing.
constexpr double kDialogTarget = 11;
constexpr double kMenuItemTarget = 6.7;

void PrintPaints(const char* what, double target, HWND window, const std::function<void()>& paint)
{
    PrintComparison(what, MeasureAgainst(kPaints, paint, [window] { PlainPaint(window); }),
                    "a plain drawing of the window's area", target);
}

}  // namespace

int main()
{
    InitSkinEngine();
    g_skinBaseColour = RGB(120, 180, 120);
    g_appIcon = LoadIcon(nullptr, IDI_INFORMATION);

    // Skinning makes the 300-pixel dialog 306 wide.
    HWND dialog = CreateSimpleTestDialog(300, 140);
    SetWindowTextA(dialog, "提示");
    SkinDialogWindow(dialog);
    ShowWindow(dialog, SW_SHOWNA);
    UpdateWindow(dialog);
    bench::SayWhenCpuTimeIsTheClock();
    PrintPaints("PaintDialogFrame, 306 x 140 dialog with icon, glowing title and close button", kDialogTarget,
                dialog, [&] { PaintDialogFrame(dialog); });
    DestroyWindow(dialog);

    // A plain window stands in for the menu window: the first paint takes it over as it would a menu.
    HWND owner = CreateFrameForm(100, 100, 400, 300);
    SkinForm(owner);
    const int menu = CreateSkinPopupMenu();
    AddSkinMenuItem(menu, "测试打分");
    HWND menuWindow = CreateFrameForm(150, 150, 170, 30);
    HDC dc = GetDC(menuWindow);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_MENU;
    item.itemID = static_cast<UINT>(SkinMenuCommandId(menu, 1));
    item.itemData = 1;
    item.hwndItem = reinterpret_cast<HWND>(SkinMenuAt(menu)->menu);
    item.hDC = dc;
    item.rcItem = RECT{3, 3, 167, 25};
    PrintPaints("PaintMenuItem, one unchecked item of 164 x 22 with its menu border", kMenuItemTarget, menuWindow,
                [&] { PaintMenuItem(owner, item); });
    ReleaseDC(menuWindow, dc);
    DestroyWindow(menuWindow);
    DestroyWindow(owner);
    ShutdownGdiplus(g_gdiplusToken);
    return 0;
}
