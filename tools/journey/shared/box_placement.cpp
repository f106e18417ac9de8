/*
 * Checks where a message box opened. It must lie wholly inside the work area of the monitor
 * nearest to it. When it has a visible, non-minimised owner, it must also be centred on that
 * owner, as far as the work area allows, within 1 pixel. On failure the reason gives both
 * rectangles as text.
 */
#include "tools/journey/shared/box_placement.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/journey/shared/program_process.h"

namespace journey {
namespace {

std::string RectText(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

}  // namespace

bool BoxPlacedOnOwner(HWND box, std::string& reason)
{
    RECT placed = {}, owner = {};
    GetWindowRect(box, &placed);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    const int width = placed.right - placed.left, height = placed.bottom - placed.top;
    // Right and bottom are exclusive, so a box whose edge meets the work area's edge exactly still
    // passes.
    if (placed.left < area.left || placed.top < area.top || placed.right > area.right || placed.bottom > area.bottom) {
        reason = "the message box lies at " + RectText(placed) + ", outside the screen's work area " + RectText(area);
        return false;
    }
    HWND ownerWindow = GetWindow(box, GW_OWNER);
    // With no owner, a hidden or minimised one, or no readable owner rectangle, only the work area
    // is checked.
    if (!ownerWindow || !IsWindowVisible(ownerWindow) || IsIconic(ownerWindow) || !GetWindowRect(ownerWindow, &owner))
        return true;
    const auto clamp = [](int v, int low, int high) { return std::max(low, std::min(v, high)); };
    // The owner-centred spot is clamped into the work area: for an owner from x = 0 to 400 and a
    // box 200 wide, left is (0 + 400 - 200) / 2 = 100.
    const int left = clamp((owner.left + owner.right - width) / 2, area.left, area.right - width);
    const int top = clamp((owner.top + owner.bottom - height) / 2, area.top, area.bottom - height);
    // One pixel either way is allowed for the rounding of an odd difference in size.
    if (std::abs(placed.left - left) > 1 || std::abs(placed.top - top) > 1) {
        reason = "the message box lies at " + RectText(placed) + ", not centred on \"" + WindowText(ownerWindow) +
                 "\" at " + RectText(owner);
        return false;
    }
    return true;
}

}  // namespace journey
