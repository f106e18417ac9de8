/*
 * Date pickers are skinned as a list-type kind. Each new "SysDateTimePick32" child is registered
 * in kListControls, and its own WM_PAINT is drawn into a veiled background DC.
 */
#include "skin/controls/date_picker.h"

#include "skin/controls/control_framework.h"
#include "skin/controls/veiled_background.h"

namespace {

constexpr char kDatePickerClass[] = "SysDateTimePick32";

void SkinDatePickers(int formNumber, HWND parent, const TakeListControl& take)
{
    ForEachNewChild(formNumber, parent, kDatePickerClass, kListControls, [&](HWND picker) { take(picker, false); });
}

LRESULT PaintDatePicker(HWND control, SkinListControlRecord& record, const SkinFormRecord&, WPARAM, LPARAM lParam)
{
    // When no veiled DC can be made, nothing is drawn.
    if (HDC veiled = MakeVeiledBackgroundDc(control)) {
        PaintItemsOverGround(control, record, veiled, [&](const RECT&) {
            CallRecordedProc(record.previousProc, control, WM_PAINT, reinterpret_cast<WPARAM>(veiled), lParam);
        });
    }
    // DefWindowProcA validates the update region, so WM_PAINT does not come again at once.
    return DefWindowProcA(control, WM_PAINT, 0, lParam);
}

}  // namespace

const ListKind kDatePickers{kDatePickerClass, SkinDatePickers, EraseInTextColour, PaintDatePicker, nullptr, nullptr,
                            true};
