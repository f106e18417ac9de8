#pragma once
// How well text stands out on the screen, as the eye reads it off the pixels: the contrast ratio
// (WCAG relative luminance, 1 to 21) between the colour of the text's strokes where they are whole and
// the colour around them. Strokes that never show their own colour count as the shade they show, so
// thin dark strokes blended into a red ground read as dark red, as a person sees them.
#include <windows.h>

#include <string>
#include <vector>

namespace journey {

// Text stands out from what it is drawn on from this ratio on.
inline constexpr double kReadableContrast = 4.5;

// The guidelines' relative luminance, 0 (black) to 1 (white).
double Luminance(COLORREF colour);
// The guidelines' contrast ratio of two colours, 1 to 21.
double ContrastRatio(COLORREF a, COLORREF b);

struct InkReading {
    COLORREF background = 0;  // the commonest colour of the area
    COLORREF ink = 0;         // of the pixels that stand apart from it (contrast 2 or more), the colour
                              // of the third that stands apart most: at least 3 pixels stand apart so much
    int inkPixels = 0;        // how many pixels stand apart at least as much; 0 when fewer than 3 stand apart
    double contrast = 1;      // between the two; 1 when nothing stands apart
};

// Reads the pixels of a screen area that holds text and the ground around it (the ground should
// cover most of the area).
InkReading ReadInk(const RECT& screen);
// The same over pixels already read, row by row, `width` to a row.
InkReading ReadInkOf(const std::vector<COLORREF>& pixels);
// "ink 680000 on FF0000 (3.31)".
std::string DescribeInk(const InkReading& reading);
// Six hexadecimal digits, red first.
std::string HexColour(COLORREF colour);

}  // namespace journey
