#include "skin/controls/child_paint_messages.h"

#include "skin/controls/control_colour_brushes.h"
#include "skin/controls/draw_item.h"

bool AnswerChildPaintMessage(int formNumber, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_DRAWITEM:
        HandleDrawItemMessage(formNumber, lParam);
        return false;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        if (HBRUSH brush = ControlColourBrush(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
            result = reinterpret_cast<LRESULT>(brush);
            return true;
        }
        return false;
    default:
        return false;
    }
}
