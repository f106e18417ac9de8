#pragma once
// A light card on a skinned window (a month calendar, a calendar board, a clock face): an area drawn
// light as a whole whatever the skin, which keeps its look on a dark skin and shows a one-pixel frame
// of the skin's colour around it, so that it reads as a card laid on the window. The frame lies on the
// control's border (WS_BORDER) or, without one, on the outermost pixels of its client area. UI thread
// only.
#include <windows.h>

// Subclasses the control to draw its frame after each of its paints; false when it cannot be
// subclassed or already has its frame.
bool SkinCardFrame(HWND control);
// The frame's colour: the skin's base colour, or as much of white or black as shows on the card where
// the base colour would not.
COLORREF CardFrameColour(COLORREF card);
