#pragma once
// A page window a navigation bar attaches to a form or a container.
#include <windows.h>

// A page window and where it lies: from `left` (or the full width with `fill`) and `top` down to the
// bottom of its holder.
struct AttachedPage {
    HWND page = nullptr;
    int top = 0;
    int left = 0;
    bool fill = false;
};
