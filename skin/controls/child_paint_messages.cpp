#include "skin/controls/child_paint_messages.h"

#include "runtime/forms/child_paint_answers.h"
#include "skin/controls/container_record.h"
#include "skin/controls/control_colour_brushes.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/draw_item.h"

namespace {

// The number of the skinned form whose parent this is: a skinned form or dialog itself, or a container
// of one; 0 for a window the skin did not skin, whose children it leaves alone.
int SkinnedParentNumber(HWND parent)
{
    int formNumber = 0;
    if (SkinFormOfWindow(parent, &formNumber))
        return formNumber;
    const OwnRecord<SkinContainerRecord> container = LookUpOwnRecord(parent, kContainers);
    return container.record ? container.formNumber : 0;
}

bool AnswerSkinnedChildPaint(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    const int formNumber = SkinnedParentNumber(parent);
    if (!formNumber)
        return false;
    if (message == WM_DRAWITEM) {
        if (!lParam || !HandleDrawItem(formNumber, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
            return false;
        result = TRUE;
        return true;
    }
    HBRUSH brush = ControlColourBrush(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    if (!brush)
        return false;
    result = reinterpret_cast<LRESULT>(brush);
    return true;
}

[[maybe_unused]] const bool kSkinPaintAnswerPlaced = (g_childPaintAnswers.skin = AnswerSkinnedChildPaint, true);

}  // namespace

bool AnswerChildPaintMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    return AnswerChildPaint(parent, message, wParam, lParam, result);
}
