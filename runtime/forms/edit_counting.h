#pragma once
// How the platform's ANSI edit boxes count: Windows counts the limit (EM_LIMITTEXT) and the caret
// positions (EM_GETSEL) in bytes of the GBK text, a Chinese character taking two; Wine counts both in
// characters. Each is measured once, on a hidden box.
#include <windows.h>

#include <string>

namespace forms {

bool AnsiEditLimitCountsBytes();
bool AnsiEditPositionsCountBytes();

// A caret position of the box's text as a byte offset into that text (its end at most).
size_t ByteOffsetOfPosition(const std::string& text, size_t position);

}  // namespace forms
