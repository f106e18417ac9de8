#pragma once
// Where a message box opens: centred on the shown window that owns it, as far as the screen's work
// area lets it, and wholly inside that area, so that its caption and buttons never lie over what it
// is about nor off the screen.
#include <windows.h>

#include <string>

namespace journey {

// Whether the box lies where it should; false with a reason.
bool BoxPlacedOnOwner(HWND box, std::string& reason);

}  // namespace journey
