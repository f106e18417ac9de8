#pragma once
// A parent's answers to what its children ask before they paint: their colours and brush (WM_CTLCOLOR*)
// and the drawing of an owner-drawn item (WM_DRAWITEM). Two procedures of one window may know answers:
// the form runtime's, for the units it colours or draws itself, and a skin's laid over the window, for
// the controls it skinned and its menus. Each hands these messages here, and the first of the two to
// see one gives the answer of both: the skin's where it has one, else the runtime's. So the answer does
// not depend on which procedure was installed over the other. Each side puts its answer here when its
// library is linked in. UI thread only.
#include <windows.h>

// True, with `result` set, when the message is answered (a brush given, an item drawn); false leaves it
// to the window's own default handling.
using ChildPaintAnswer = bool (*)(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

struct ChildPaintAnswers {
    ChildPaintAnswer skin = nullptr;   // the parents the skin skinned (skin/controls/child_paint_messages.cpp)
    ChildPaintAnswer units = nullptr;  // the form runtime's units (runtime/forms/message_routing.cpp)
};
inline ChildPaintAnswers g_childPaintAnswers;

inline bool IsChildPaintMessage(UINT message)
{
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_DRAWITEM:
        return true;
    default:
        return false;
    }
}

// The answer to a child paint message the window `parent` received; false for any other message and
// when neither side answers.
inline bool AnswerChildPaint(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (!IsChildPaintMessage(message))
        return false;
    for (ChildPaintAnswer answer : {g_childPaintAnswers.skin, g_childPaintAnswers.units})
        if (answer && answer(parent, message, wParam, lParam, result))
            return true;
    return false;
}
