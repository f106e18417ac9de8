#pragma once
// Key groups: units that share a UnitDef::keyGroup number inside one container (the thumbnails of a page,
// the cells of a colour grid) are one tab stop, as the radios of a group are. Tab reaches the member that
// had the focus last (the first usable one at first); the arrow keys move the focus to the nearest member
// that way on the screen, Left and Right to the one before or after where none lies in the row; Home and
// End to the group's first and last member.
#include <windows.h>

namespace forms {

// The group of a unit window; 0 when it belongs to none.
int KeyGroupOf(HWND window);
// The usable member of the window's group that is its tab stop, or null.
HWND KeyGroupStop(HWND member);
// From a member's WM_SETFOCUS: Tab comes back to it.
void RememberKeyGroupFocus(HWND member);
// An arrow key (VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN), VK_HOME or VK_END on a member: the focus moves; true
// when the key was used (also when no member lies that way).
bool MoveInKeyGroup(HWND member, WPARAM key);

}  // namespace forms
