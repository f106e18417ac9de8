#pragma once
// The skin's look of a toolbar handed to it (handed_controls.h): rounded state looks, etched separators,
// its image-list icons, greyed when disabled, dropdown arrows and text, drawn over what lies behind
// the toolbar; the picture goes into the form's back buffer and onto the toolbar. UI thread only.
#include <windows.h>

// Draws every button of the toolbar over what lies behind it, into the back buffer and onto the
// toolbar's own DC (children clipped out), and clears its repaint flag. Nothing for a toolbar that is
// no handed control.
void PaintToolbar(HWND toolbar);
// Draws button `index` (from 0) of the toolbar into the memory context.
void PaintToolbarButtons(HWND toolbar, int index, HDC memoryDc, bool hot = false);
// Draws the grey version of the icon at (x, y): every coloured pixel becomes its grey (a reddish grey
// for an indeterminate button, TBSTATE_INDETERMINATE in `state`); black, white and greys are left out.
void DrawIconTinted(HDC dc, int x, int y, HICON icon, int state);
