/*
 * Looks up a window's tab-strip record, and scans 1-based item numbers for the first selected
 * item.
 */
#include "skin/custom/tab_strip_parts.h"

TabStripRecord* FindTabStrip(HWND window)
{
    return FindCustomRecord(g_tabStrips, window, kTabStripKeys);
}

int FirstSelectedTab(const TabStripRecord& strip)
{
    for (int i = 1; i <= RecordCount(strip.items); ++i) {
        if (RecordAt(strip.items, i)->selected)
            return i;
    }
    return 0;
}
