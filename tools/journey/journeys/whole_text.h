#pragma once
// The text a window of the program shows, every letter, as the system keeps it: a path in a folder
// named in letters GBK lacks (José_Ölçü) reads '?' for them through the GBK text any program asks
// for, while the window shows them.
#include <windows.h>

#include <functional>
#include <string>

#include "tools/journey/runner/journey_table.h"

namespace journey {

std::wstring WholeWindowText(HWND window);
// The message of a message box, whole; empty when it has none.
std::wstring WholeMessageText(HWND box);
// GBK text as the system's wide text.
std::wstring WideOfGbk(const std::string& gbk);

// The message box open now shows `part` (worked out when the step runs), every letter; the line
// breaks the box puts into a long path do not count. The box stays open.
Step MessageShowsWhole(std::function<std::wstring(Session&)> part, const std::string& name);

}  // namespace journey
