// A full paint of a skinned 780 x 500 tab control with 8 tabs, a clean repaint of it (copied from the
// form's back buffer), and a full paint of a 20-button toolbar with icons, each against a plain drawing of
// the control's area in turn (CPU times, skin/core/benchmark_timing.h; medians). Between two paints the
// thread goes idle (GoIdle), as the program's message loop does.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "skin/controls/container_family.h"
#include "skin/controls/control_installers.h"
#include "skin/controls/container_painting.h"
#include "skin/controls/container_record.h"
#include "skin/controls/handed_control_record.h"
#include "skin/controls/testing/control_test_support.h"
#include "skin/controls/toolbar_painting.h"
#include "skin/core/benchmark_timing.h"
#include "skin/core/engine_startup.h"
#include "skin/forms/form_skinning.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/forms/testing/form_test_support.h"

namespace {

// Paint count for the full-paint measurements; the cheaper clean repaint runs five times as many
// (200).
constexpr int kPaints = 40;
// Near what the skin reaches on this machine kind, against a plain drawing.
constexpr double kTabTarget = 3.8;
// Each target is handed to PrintComparison alongside its measurement.
constexpr double kCleanTarget = 0.22;
constexpr double kToolbarTarget = 16.8;


HWND MakeToolbar(HWND parent)
{
    // The toolbar sits at y 520, below the tab control, which ends at 510. TBSTYLE_LIST places
    // each button's text beside its icon.
    HWND bar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_NODIVIDER |
                               CCS_NORESIZE | TBSTYLE_LIST, 0, 520, 780, 30, parent, nullptr, nullptr, nullptr);
    // The button structure size must be sent before any TB_ADDBUTTONSA.
    SendMessageA(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // Four 16 x 16 solid colours; ImageList_Add copies each bitmap, so it is deleted right after
    // being added.
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 4);
    for (COLORREF colour : {RGB(200, 40, 40), RGB(40, 160, 40), RGB(40, 40, 200), RGB(200, 160, 0)}) {
        HBITMAP picture = SolidBitmap(16, 16, colour);
        ImageList_Add(images, picture, nullptr);
        DeleteObject(picture);
    }
    SendMessageA(bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    for (int i = 0; i < 20; ++i) {
        TBBUTTON b = {};
        // Icons cycle through the four images; the buttons with i % 5 == 1 (1, 6, 11, 16) start
        // checked, giving four checked buttons.
        b.iBitmap = i % 4;
        b.idCommand = 100 + i;
        b.fsState = TBSTATE_ENABLED | (i % 5 == 1 ? TBSTATE_CHECKED : 0);
        b.fsStyle = BTNS_BUTTON;
        // With TB_ADDBUTTONSA a non-zero iString outside the string-index range is taken as a
        // pointer to the button text.
        b.iString = reinterpret_cast<INT_PTR>("按钮");
        SendMessageA(bar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&b));
    }
    return bar;
}

}  // namespace

int main()
{
    InitSkinEngine();
    InitCommonControls();
    HWND window = CreateFrameForm(10, 10, 800, 560, 0, false);
    HWND tab = CreateControl(window, WC_TABCONTROLA, "", 10, 10, 780, 500, 0);
    for (int i = 0; i < 8; ++i) {
        std::string text = "选择页" + std::to_string(i + 1);
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        // The pointer only needs to last for the SendMessageA call, which returns after the item
        // is inserted.
        item.pszText = text.data();
        SendMessageA(tab, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    HWND bar = MakeToolbar(window);
    const int n = ShowSkinnedForm(window);
    const int container = SkinContainerWindow(tab);
    SkinFormRecord* form = SkinFormAt(n);
    // The benchmark stops unless the form was skinned, the tab got a container record and the form
    // holds exactly one handed-control record.
    if (!form || container < 1 || RecordCount(FormControls(*form, kHandedControls)) != 1) {
        std::printf("container_paint_benchmark: the controls were not skinned\n");
        return 1;
    }
    SkinContainerRecord* record = RecordAt(FormControls(*form, kContainers), container);
    bench::SayWhenCpuTimeIsTheClock();
    const auto plainTab = [&] { PlainPaint(tab); };
    PrintComparison("full paint of a skinned 780 x 500 tab control with 8 tabs", MeasureAgainst(kPaints, [&] {
        // Marking the background dirty makes every timed paint a full one; the clean run below
        // clears it so the paint comes from the back buffer.
        record->backgroundDirty = true;
        // RDW_UPDATENOW paints inside the call, so the time spent is measured; RDW_NOCHILDREN
        // keeps children out of it.
        RedrawWindow(tab, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
    }, plainTab), "a plain drawing of its area", kTabTarget);
    PrintComparison("clean repaint of the tab control from the back buffer", MeasureAgainst(kPaints * 5, [&] {
        record->backgroundDirty = false;
        RedrawWindow(tab, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
    }, plainTab), "a plain drawing of its area", kCleanTarget);
    PrintComparison("full paint of a 20-button toolbar with icons",
                    MeasureAgainst(kPaints, [&] { PaintToolbar(bar); }, [&] { PlainPaint(bar); }),
                    "a plain drawing of its area", kToolbarTarget);
    // The image list is fetched before the window goes and destroyed only after, as destroying the
    // toolbar leaves it alive.
    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageA(bar, TB_GETIMAGELIST, 0, 0));
    DestroyWindow(window);
    ImageList_Destroy(images);
    ShutdownGdiplus(g_gdiplusToken);
    return 0;
}
