#pragma once
// Whether a shown window or one of its shown children still waits for its paint (an update region
// left): what a screen read waits out, in the tests and in the journey runner alike.
#include <windows.h>

#include "runtime/forms/shown_windows.h"

inline bool WaitsForPaint(HWND window)
{
    if (!IsWindow(window) || !IsWindowVisible(window))
        return false;
    if (GetUpdateRect(window, nullptr, FALSE))
        return true;
    // A tree that changed under the walk is not done painting either.
    return WalkShownChildren(window, [](HWND child) { return !GetUpdateRect(child, nullptr, FALSE); }) !=
           ShownWalk::kDone;
}
