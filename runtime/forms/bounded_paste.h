#pragma once
// A paste into an edit box cut to what fits before the box sees it. The platform's box under Wine lays
// out the whole pasted text before it applies its limit, and wraps a line of a multi-line box in time
// that grows with the square of the line's length (a megabyte: minutes; one line of 24,000 letters:
// half a minute, of 4,000: half a second). Cut here, no paste costs more than the limit, and no line a
// paste leaves in a multi-line box is longer than kLongestPastedLine.
#include <windows.h>

#include <cstddef>

namespace forms {

// The most bytes a paste may leave on one line of a multi-line box.
inline constexpr size_t kLongestPastedLine = 1024;

// Handles WM_PASTE for the edit box of that limit (bytes of GBK text): true when the clipboard's text
// did not fit whole and the part that fits (runtime/paste_fit.h) was put in, which the caller then
// reports as a cut; false when the box is to paste as usual (the text fits, or there is no text).
bool PasteCutToLimit(HWND edit, size_t limit);

}  // namespace forms
