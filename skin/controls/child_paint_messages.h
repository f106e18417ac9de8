#pragma once
// What a skinned parent (a form, a dialog or a container) does with the paint messages about its
// children: it answers them through the one answer of the window (runtime/forms/child_paint_answers.h),
// in which the skin's comes first: an owner-drawn child the skin made so is drawn for WM_DRAWITEM, and
// WM_CTLCOLOR* is answered with the brush of what lies behind the child (control_colour_brushes.h).
// UI thread only.
#include <windows.h>

// True, with `result` set, when the message is answered (by the skin, or by the form runtime for the
// units it colours or draws); false when the parent's own procedure is to have it.
bool AnswerChildPaintMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
