#include "runtime/forms/key_groups.h"

#include <climits>
#include <map>
#include <utility>
#include <vector>

#include "runtime/forms/runtime_internal.h"

namespace forms {
namespace {

// (container, group) -> the member focused last; user-interface thread only.
std::map<std::pair<HWND, int>, HWND>& LastFocused()
{
    static std::map<std::pair<HWND, int>, HWND> last;
    return last;
}

// By the member's own style: a window is activated, and given its first focus, as it is shown, before
// the system counts its controls visible.
bool Usable(HWND window)
{
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The usable members of the group in window order.
std::vector<HWND> MembersOf(HWND parent, int group)
{
    std::vector<HWND> members;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (Usable(child) && KeyGroupOf(child) == group)
            members.push_back(child);
    return members;
}

RECT ScreenRect(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
}

// The member nearest to `from` in the key's direction among those in line with it (overlapping its
// rows for Left and Right, its columns for Up and Down); null when none lies that way.
HWND Beside(const std::vector<HWND>& members, HWND from, WPARAM key)
{
    const RECT at = ScreenRect(from);
    const bool across = key == VK_LEFT || key == VK_RIGHT;
    const bool forwards = key == VK_RIGHT || key == VK_DOWN;
    HWND best = nullptr;
    long bestDistance = LONG_MAX;
    for (HWND member : members) {
        if (member == from)
            continue;
        const RECT r = ScreenRect(member);
        const bool inLine = across ? r.top < at.bottom && at.top < r.bottom : r.left < at.right && at.left < r.right;
        const long distance = across ? (forwards ? r.left - at.left : at.left - r.left)
                                     : (forwards ? r.top - at.top : at.top - r.top);
        if (inLine && distance > 0 && distance < bestDistance) {
            best = member;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

int KeyGroupOf(HWND window)
{
    const Unit* unit = UnitOfWindow(window);
    return unit && (UnitAccess::Flags(*unit) & kTabStop) ? UnitAccess::KeyGroup(*unit) : 0;
}

HWND KeyGroupStop(HWND member)
{
    const int group = KeyGroupOf(member);
    HWND parent = GetParent(member);
    if (group == 0 || !parent)
        return nullptr;
    const std::vector<HWND> members = MembersOf(parent, group);
    const auto last = LastFocused().find({parent, group});
    if (last != LastFocused().end())
        for (HWND m : members)
            if (m == last->second)
                return m;
    return members.empty() ? nullptr : members.front();
}

void RememberKeyGroupFocus(HWND member)
{
    if (const int group = KeyGroupOf(member))
        LastFocused()[{GetParent(member), group}] = member;
}

bool MoveInKeyGroup(HWND member, WPARAM key)
{
    const int group = KeyGroupOf(member);
    if (group == 0)
        return false;
    const std::vector<HWND> members = MembersOf(GetParent(member), group);
    if (key == VK_HOME || key == VK_END) {
        if (!members.empty())
            SetFocus(key == VK_HOME ? members.front() : members.back());
        return true;
    }
    HWND next = Beside(members, member, key);
    if (!next && (key == VK_LEFT || key == VK_RIGHT)) {
        // Nothing lies that way: the member before or after in the group's order (the end of the row
        // before, the start of the next; the one above or below in a column).
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i] == member) {
                if (key == VK_RIGHT && i + 1 < members.size())
                    next = members[i + 1];
                else if (key == VK_LEFT && i > 0)
                    next = members[i - 1];
                break;
            }
    }
    if (next)
        SetFocus(next);
    return true;
}

}  // namespace forms
