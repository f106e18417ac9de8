#pragma once
// Text that enters an edit box, held to the box's limit before the box sees it. The platform's box under
// Wine lays out the whole text it takes before it applies its limit, and wraps a line of a multi-line box
// in time that grows with the square of the line's length. So a paste (however it is asked for: Ctrl+V,
// Shift+Insert, the box's own menu, the middle button) and text another program puts in with
// EM_REPLACESEL are cut to what fits, and in a multi-line box no line they leave is longer than
// kLongestPastedLine. Nor does any other edit of such a box that can lengthen a line: a character typed
// or committed by an input method, Delete and Backspace joining two lines, a cut or a deletion of a
// selection that joins what lies around it. (The box takes no drops.)
#include <windows.h>

#include <cstddef>

namespace forms {

// The most bytes a paste may leave on one line of a multi-line box.
inline constexpr size_t kLongestPastedLine = 1024;

// What the box's procedure does with a message.
struct BoundedEntry {
    bool handled = false;  // true: the box is not to see the message, `result` answers it
    bool cut = false;      // text was cut or refused, which the caller reports
    LRESULT result = 0;
};

// True for the messages that may put text into a box or lengthen a line of it.
bool MayBringText(UINT message);

// Looks at such a message for the edit box whose limit is `limit` bytes of GBK text (not a read-only box)
// before the box sees it; `boxProc` is the box's own procedure, which takes what fits.
BoundedEntry KeepWithinBounds(HWND edit, size_t limit, WNDPROC boxProc, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace forms
