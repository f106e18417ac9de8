#pragma once
// What must hold of the program at every moment, checked from outside after every step of a walk. A
// rule that breaks names itself, what broke it (the same words for the same fault, so a fault is told
// once) and what was seen.
#include <windows.h>

#include <vector>

#include "tools/journey/explorer/explore_step_seen.h"

namespace journey {

// Counts of the objects the program holds: all its windows, and its GDI objects (0 when they cannot
// be counted from outside and the program does not tell).
size_t CountWindows(DWORD processId);
size_t CountGdiObjects(HANDLE process, HWND form);

// The rules that hold in every state, checked on the view after the step, and the rules about what
// the step itself must have done. Each finding once per call, the first rule that breaks first.
std::vector<Finding> CheckRules(const StepSeen& step);

}  // namespace journey
