#pragma once
// A path as a message box shows it (UTF-8, every letter the system named): broken after a backslash
// where a line would pass 60 columns, so a deep folder's box stays inside the screen.
#include <string>

std::string PathInLines(const std::string& utf8Path);
