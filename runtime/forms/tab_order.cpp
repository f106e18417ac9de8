/*
 * Works out Tab order and radio groups from the live window tree on each call, keeping no state
 * between calls. Walk lists each visible, enabled window below a root in child order, going into
 * control parents and marking which entries are stops. NextTabStop finds the starting window in
 * that list and steps round it to the next stop. Radio groups are bounded by WS_GROUP siblings,
 * and key groups take their stop from KeyGroupStop.
 */
#include "runtime/forms/tab_order.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <utility>

#include "runtime/forms/key_groups.h"

namespace forms {
namespace {

LONG_PTR StyleOf(HWND window)
{
    return GetWindowLongPtrA(window, GWL_STYLE);
}

bool Usable(HWND window)
{
    // IsWindowVisible also looks at the ancestors, so a radio inside a hidden parent is not
    // usable.
    return IsWindowVisible(window) && IsWindowEnabled(window);
}

bool HoldsControls(HWND window)
{
    return (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0;
}

bool IsTabControlWithTabs(HWND window)
{
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    return lstrcmpiA(name, WC_TABCONTROLA) == 0 && SendMessageA(window, TCM_GETITEMCOUNT, 0, 0) > 0;
}

struct Walked {
    HWND window;
    bool stop;
};

// The stop of each key group met in a walk, found once.
using GroupStops = std::map<std::pair<HWND, int>, HWND>;

// The map is keyed by parent and group, so KeyGroupStop runs once per group in a walk: with three
// members of group 2 under one parent, the first asks it and the other two compare against the
// kept answer.
bool IsGroupStop(HWND child, int group, GroupStops& stops)
{
    const auto key = std::make_pair(GetParent(child), group);
    auto found = stops.find(key);
    if (found == stops.end())
        found = stops.emplace(key, KeyGroupStop(child)).first;
    return found->second == child;
}

// Appends the usable windows below `parent` in walking order; true when one of them is a stop.
bool Walk(HWND parent, std::vector<Walked>& order, GroupStops& stops)
{
    bool anyStop = false;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG_PTR style = StyleOf(child);
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED))
            continue;
        // This is an index rather than a reference because the nested walk appends after this
        // entry and may reallocate the vector.
        const size_t at = order.size();
        order.push_back({child, false});
        const bool inner = HoldsControls(child) && Walk(child, order, stops);
        bool stop;
        // A radio's stop ignores WS_TABSTOP; a container is a stop only when nothing inside it is
        // one, or when it is a tab control that shows tabs.
        if (IsRadioButton(child))
            stop = RadioGroupStop(child) == child;
        else if (const int group = KeyGroupOf(child))
            stop = (style & WS_TABSTOP) && IsGroupStop(child, group, stops);
        else
            stop = (style & WS_TABSTOP) && (!inner || IsTabControlWithTabs(child));
        order[at].stop = stop;
        // A container that holds a stop counts too, so its own parent learns that a stop lies
        // beneath.
        anyStop = anyStop || stop || inner;
    }
    return anyStop;
}

}  // namespace

bool IsRadioButton(HWND window)
{
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpiA(name, "Button") != 0)
        return false;
    const LONG_PTR type = StyleOf(window) & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

std::vector<HWND> RadioGroupOf(HWND radio)
{
    std::vector<HWND> group;
    if (!radio || !IsRadioButton(radio))
        return group;
    HWND first = radio;
    while (!(StyleOf(first) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous)
            break;
        first = previous;
    }
    for (HWND w = first; w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w != first && (StyleOf(w) & WS_GROUP))
            break;
        if (IsRadioButton(w))
            group.push_back(w);
    }
    return group;
}

HWND RadioGroupStop(HWND radio)
{
    const std::vector<HWND> group = RadioGroupOf(radio);
    for (HWND member : group)
        if (Usable(member) && SendMessageA(member, BM_GETCHECK, 0, 0) == BST_CHECKED)
            return member;
    for (HWND member : group)
        if (Usable(member))
            return member;
    return nullptr;
}

HWND NextTabStop(HWND root, HWND from, bool backwards)
{
    std::vector<Walked> order;
    GroupStops stops;
    Walk(root, order, stops);
    if (order.empty())
        return nullptr;
    const int count = static_cast<int>(order.size());
    // Where `from` stands: itself, or the nearest of its ancestors that was walked (the edit field of a
    // combo box stands where its combo box does). Outside the walk the search starts at an end.
    int at = backwards ? count : -1;
    for (HWND w = from; w && w != root; w = GetParent(w)) {
        auto found = std::find_if(order.begin(), order.end(), [w](const Walked& o) { return o.window == w; });
        if (found != order.end()) {
            at = static_cast<int>(found - order.begin());
            break;
        }
    }
    const int step = backwards ? -1 : 1;
    for (int n = 1; n <= count; ++n) {
        // Adding count before the second modulo keeps the index non-negative going backwards: with
        // count 5 and at 0, (-1 % 5 + 5) % 5 = 4. Starting at -1 or at count makes the first step
        // land on the first or the last entry.
        const int i = ((at + step * n) % count + count) % count;
        if (order[static_cast<size_t>(i)].stop)
            return order[static_cast<size_t>(i)].window == from ? nullptr : order[static_cast<size_t>(i)].window;
    }
    return nullptr;
}

}  // namespace forms
