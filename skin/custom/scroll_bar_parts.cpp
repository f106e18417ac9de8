/*
 * Finds the record that g_scrollBars keeps for a scroll bar's window.
 */
#include "skin/custom/scroll_bar_parts.h"

#include "skin/custom/custom_control_frame.h"
#include "skin/custom/scroll_bar_record.h"

ScrollBarRecord* FindScrollBar(HWND window)
{
    return FindCustomRecord(g_scrollBars, window, kScrollBarKeys);
}
