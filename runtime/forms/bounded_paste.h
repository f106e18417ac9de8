#pragma once
// A paste into an edit box cut to what fits before the box sees it. The platform's box under Wine lays
// out the whole pasted text before it applies its limit, and wraps a line of a multi-line box in time
// that grows with the square of the line's length. Cut here, no paste costs more than the limit, and no
// line a paste leaves in a multi-line box is longer than kLongestPastedLine. Nor does any other edit of
// such a box that can lengthen a line: typing, Delete and Backspace joining two lines, a cut or a
// deletion of a selection that joins what lies around it.
#include <windows.h>

#include <cstddef>

namespace forms {

// The most bytes a paste may leave on one line of a multi-line box.
inline constexpr size_t kLongestPastedLine = 1024;

// Handles WM_PASTE for the edit box of that limit (bytes of GBK text): true when the clipboard's text
// did not fit whole and the part that fits (runtime/paste_fit.h) was put in, which the caller then
// reports as a cut; false when the box is to paste as usual (the text fits, or there is no text).
bool PasteCutToLimit(HWND edit, size_t limit);

enum class LineEdit { Pass, Refuse, RefuseQuietly };
// Looks at a message that edits a multi-line box (a character typed, Delete, a cut or a deletion of the
// selection) before the box sees it: Refuse when it would leave a line longer than kLongestPastedLine
// that was not so long before, which the caller reports as a cut; RefuseQuietly for the second byte of
// a character whose first was refused.
LineEdit CheckLineEdit(HWND edit, UINT message, WPARAM wParam);

}  // namespace forms
