#pragma once
// What the records of the controls that carry overlay scroll bars (edit boxes, edit_record.h, and
// list-type controls, list_control_record.h) share with the overlays (scroll_overlays.h): the parts of
// an overlay and the form number its windows carry.
#include <windows.h>

#include <array>

#include "skin/core/window_props.h"

// The parts of an overlay scroll bar in its own coordinates, rewritten by every paint of the overlay
// and read by its hit test.
inline constexpr int kScrollPartFirstArrow = 0;  // up or left
inline constexpr int kScrollPartSecondArrow = 1;  // down or right
inline constexpr int kScrollPartThumb = 2;
using ScrollBarParts = std::array<RECT, 3>;

// The control's window and its overlay scroll bars carry the form's number.
template <class Record>
void SetFormNumberWithOverlays(const Record& record, int formNumber)
{
    SetWindowProp(record.hwnd, kPropFormNumber, formNumber);
    if (record.verticalScrollBar)
        SetWindowProp(record.verticalScrollBar, kPropFormNumber, formNumber);
    if (record.horizontalScrollBar)
        SetWindowProp(record.horizontalScrollBar, kPropFormNumber, formNumber);
}
