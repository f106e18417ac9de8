#pragma once
// Where the skin drew text on each control, and in which colour: the strings a paint draws on a memory
// context are noted (through the GDI+ layer's drawn-text observer, on the painting thread), and when
// the context's picture is copied to its control they become that control's, in place of what its
// last such paint drew. An outside tool asks for them through text_ink_question.h, to check that the
// text stands out from what lies around it.
#include <windows.h>

#include <vector>

#include "skin/core/text_ink_question.h"

// Installs the observer; called once by the engine's start-up.
void StartNotingTextInk();
// The text drawn on `picture` since it was last taken becomes the control's; `offset` moves the
// picture's coordinates to the control's client coordinates. Nothing changes when none was drawn.
void TakeTextInk(HWND control, HDC picture, POINT offset = {0, 0});
// Text the system draws for the skin in a colour the skin gives it (a label's text, in the colour set
// for WM_CTLCOLORSTATIC): it becomes the control's, in place of what was known of it.
void TellTextInk(HWND control, const RECT& box, COLORREF colour);
// A memory context is released: what was drawn on it and never taken is forgotten.
void ForgetTextInk(HDC picture);
// What the control's last paint with text drew; empty when none is known.
std::vector<TextInk> TextInkOf(HWND control);
// Fills the question's answer; the message's result.
LRESULT AnswerTextInk(TextInkQuestion& question);
