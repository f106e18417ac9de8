#pragma once
// A walk over the shown windows below a window, for the tests and the journey runner. Under Wine every
// question about another process's window goes to the server: the walk asks one question for each
// window it passes (its style) and one to go on (the next window), and does not go below a hidden window,
// whose children are not shown whatever their own style says.
#include <windows.h>

enum class ShownWalk { kDone, kStopped, kChanged };

// Calls `visit(window)` for each shown window below `top` (top itself not included), parents before
// their children and children in their order on the screen, until `visit` returns false (kStopped).
// kChanged: a window was destroyed under the walk, which may have missed windows; walk again.
template <typename Visit>
ShownWalk WalkShownChildren(HWND top, Visit&& visit)
{
    for (HWND child = GetWindow(top, GW_CHILD); child;) {
        if (GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) {
            if (!visit(child))
                return ShownWalk::kStopped;
            const ShownWalk below = WalkShownChildren(child, visit);
            if (below != ShownWalk::kDone)
                return below;
        }
        HWND next = GetWindow(child, GW_HWNDNEXT);
        if (!next && !IsWindow(child))
            return ShownWalk::kChanged;
        child = next;
    }
    return ShownWalk::kDone;
}
