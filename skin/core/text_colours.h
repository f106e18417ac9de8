#pragma once
// The colours of the text the skin draws, worked out from what the text is drawn on, so that it stands
// out on every skin picture and colour: a contrast ratio (WCAG relative luminance) of at least 4.5
// against every part of its ground. Every painter that draws text asks here; so do the painters of
// the frame lines around controls, which must show on every ground too.
#include <windows.h>

#include "skin/core/colour_contrast.h"

inline constexpr double kReadableTextContrast = 4.5;
// A colour moved to stand out goes this far, not to the edge of readable: the screen shows a
// picture's ground a shade off here and there.
inline constexpr double kMovedTextContrast = 5.0;
// A frame line stands apart from its ground at least this much: the theme colour's focus line on white
// (1.6) and the soft black line on white (2.2) or on a dark grey of 64 (1.35) do, a line of the
// ground's own colour does not.
inline constexpr double kVisibleLineContrast = 1.3;

// What text is drawn on: its darkest and its lightest colour. A gradient or a picture spans a range;
// a plain colour is a range of one.
struct TextGround {
    COLORREF darkest = 0xFFFFFF;
    COLORREF lightest = 0xFFFFFF;
};
TextGround PlainGround(COLORREF colour);
// The ground in an area of the 32-bpp DIB selected into a memory context (clipped to the picture),
// or of a whole bitmap: the odd pixel of an edge or a picture (the darkest and lightest twentieth)
// left out. White when nothing can be read.
TextGround GroundOfArea(HDC memoryDc, const RECT& area);
TextGround GroundOf(HDC memoryDc);
TextGround GroundOfBitmap(HBITMAP bitmap);

// The smallest contrast between the colour and any part of the ground.
double ContrastOver(COLORREF colour, const TextGround& ground);

// Text over a ground: the wanted colour while it stands out from all of it; else, for a coloured
// text (a link's blue), the wanted colour moved towards white over a dark ground or black over a light
// one until it stands out, keeping its hue; for grey or black text white or black at once. On a ground
// so wide that nothing stands out from all of it, the better of black and white.
COLORREF ReadableTextColour(COLORREF wanted, const TextGround& ground);
COLORREF ReadableTextColour(COLORREF wanted, COLORREF background);
// A mark that tells a state (a chosen radio's dot) stands apart from what it sits on at least this much
// (the guidelines' contrast for graphical objects).
inline constexpr double kVisibleMarkContrast = 3.0;
// A mark of the wanted colour: as it is while it stands apart from every part of the ground by
// kVisibleMarkContrast, else moved towards black over a light ground or white over a dark one, keeping
// its hue, until it does.
COLORREF MarkColour(COLORREF wanted, const TextGround& ground);

// A frame line of a colour drawn at an opacity over a ground: the wanted one while, blended over every
// part of the ground, it stands apart from it by kVisibleLineContrast; else white over a dark ground or
// black over a light one, at the wanted opacity or as much more as it takes.
struct LineInk {
    COLORREF colour = 0;
    BYTE alpha = 0;
};
LineInk VisibleLineInk(COLORREF wanted, BYTE alpha, const TextGround& ground);

// The halo around text of that colour: white around dark text, black around light text.
COLORREF HaloColourFor(COLORREF text);
