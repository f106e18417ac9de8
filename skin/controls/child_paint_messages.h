#pragma once
// What a skinned parent (a form or a container) does with the paint messages about its children: an
// owner-drawn child is drawn for WM_DRAWITEM, and WM_CTLCOLOR* is answered with the brush of what lies
// behind the child (control_colour_brushes.h). UI thread only.
#include <windows.h>

// True, with `result` set, when the message is answered here (a WM_CTLCOLOR* given a brush); false when
// the parent's own procedure is to have it, WM_DRAWITEM included once the item is drawn.
bool AnswerChildPaintMessage(int formNumber, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
