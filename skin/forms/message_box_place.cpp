/*
 * Works out where a message box goes and moves it there. CentredWithin is window-free arithmetic,
 * so tests can check it alone; PlaceMessageBox gathers the box, its owner and the nearest
 * monitor's work area, asks CentredWithin for the target and moves the box only when that differs
 * from where it is.
 */
#include "skin/forms/message_box_place.h"

#include <algorithm>

RECT CentredWithin(const RECT& box, const RECT& owner, const RECT& area)
{
    const LONG width = box.right - box.left;
    const LONG height = box.bottom - box.top;
    // The far edge first, then the near one: a box larger than the area keeps its caption in view.
    const auto fit = [](LONG start, LONG size, LONG low, LONG high) { return std::max(low, std::min(start, high - size)); };
    const LONG left = fit((owner.left + owner.right - width) / 2, width, area.left, area.right);
    const LONG top = fit((owner.top + owner.bottom - height) / 2, height, area.top, area.bottom);
    return RECT{left, top, left + width, top + height};
}

bool PlaceMessageBox(HWND box)
{
    RECT placed = {};
    if (!GetWindowRect(box, &placed))
        return false;
    RECT over = placed;
    HWND owner = GetWindow(box, GW_OWNER);
    const bool centred = owner && IsWindowVisible(owner) && !IsIconic(owner) && GetWindowRect(owner, &over);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoA(MonitorFromWindow(centred ? owner : box, MONITOR_DEFAULTTONEAREST), &monitor))
        return false;
    const RECT target = CentredWithin(placed, centred ? over : placed, monitor.rcWork);
    if (EqualRect(&target, &placed))
        return true;
    return SetWindowPos(box, nullptr, target.left, target.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) !=
           FALSE;
}
