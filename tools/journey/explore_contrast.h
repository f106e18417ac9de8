#pragma once
// Whether the text the skin draws stands out from what lies around it. The skin tells where it last
// drew text on a control and in which colour (skin/core/text_ink_question.h); the screen shows the
// result. The text's pixels are its colour, their edges blended into what lies under them: two and
// three pixels away lies its background, whatever the skin drew there (a colour, a picture, a glow).
// The contrast is the one of the Web's accessibility guidelines, between the text's colour and the
// middle brightness of those pixels. A place of text nearly all of the text's colour (nine pixels in
// ten) is invisible text, drawn in the colour of its ground: its contrast is 1.
#include <windows.h>

#include <string>
#include <vector>

#include "tools/journey/explore_view.h"
#include "tools/journey/screen_ink.h"

namespace journey {

inline constexpr double kLeastContrast = 4.5;

struct TextContrast {
    COLORREF ink = 0;
    COLORREF around = 0;  // the background of middle brightness next to the text's pixels
    double ratio = 21;
    int textPixels = 0;   // too few: the text does not show there (covered, scrolled, stale)
    bool invisible = false;  // the place is all but of the text's colour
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
