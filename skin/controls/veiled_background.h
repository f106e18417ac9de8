#pragma once
// What lies behind a control's client area under the white veil, as a memory context the control's
// own painting can draw over.
#include <windows.h>

// A new registered memory context of the client area's size (the client area in window coordinates as
// GetEditNonClientOffsets takes it) holding what lies behind it under white at g_veilAlpha, whatever
// g_veilEnabled says. 0 when the control belongs to no skinned form. The caller releases it with
// ReleaseMemoryDC.
HDC MakeVeiledBackgroundDc(HWND control);

// The same for a text box (an Edit's or a list box's client area), where text lies over it line by line:
// a ground with specks and edges (a picture's glints and twigs) shows calm, each row in its middle
// colour, so that no part of the picture stands among the text; a ground of one colour or a gradient
// stays as it is.
HDC MakeTextBoxBackgroundDc(HWND control);
// The same as a bitmap (the pattern brush behind an Edit's text); the caller deletes it.
HBITMAP MakeTextBoxBackgroundBitmap(HWND control);
// Calms a 32-bpp DIB context as MakeTextBoxBackgroundDc does; true when it had specks or edges.
bool CalmBusyGround(HDC dc);
