#pragma once
// Whether the text the skin draws stands out from the ground it is drawn on. The skin tells where it
// last drew text on a control and in which colour (skin/core/text_ink_question.h); the screen shows the
// result. Text covers a small part of its place, so the colour of middle brightness among the place's
// pixels is the ground the skin painted there (a colour, a picture), whatever glow it drew around the
// strokes. The contrast is the one of the Web's accessibility guidelines, between the text's colour and
// that ground. Text in the colour of its ground is invisible: its contrast is 1.
#include <windows.h>

#include <string>
#include <vector>

#include "tools/journey/explorer/explore_view.h"
#include "tools/journey/shared/screen_ink.h"

namespace journey {

inline constexpr double kLeastContrast = 4.5;

struct TextContrast {
    COLORREF ink = 0;
    COLORREF ground = 0;  // the pixel of middle brightness in the text's place
    double ratio = 21;
    int textPixels = 0;   // too few: the text does not show there (covered, scrolled, stale)
    bool invisible = false;  // the text has the colour of its ground
};

// The contrast of text in `ink` inside `box` (screen pixels read row by row, `width` wide).
TextContrast MeasureTextContrast(const std::vector<COLORREF>& pixels, int width, COLORREF ink);

struct InkedText {
    const ControlView* control;
    RECT box;  // on the screen, inside what shows of the control
    COLORREF ink;
};
// Where the skin says it drew text on the window's shown, enabled controls, as the program's form
// `asker` answers (it tells of every control of the program, the message boxes' too); `answered` false
// when it does not answer the question.
std::vector<InkedText> InkedTexts(const ProgramView& view, const WindowView& window, HWND asker, bool& answered);

}  // namespace journey
