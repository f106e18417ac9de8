/*
 * Finds the navigation bar record attached to a window in g_navBars.
 */
#include "skin/custom/nav_bar_parts.h"

NavBarRecord* FindNavBar(HWND window)
{
    return FindCustomRecord(g_navBars, window, kNavBarKeys);
}
