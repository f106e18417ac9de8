#pragma once
// Where a message box opens: centred on the window that owns it, as Windows places a box that has an
// owner (Wine centres every box on the screen, so a box of a window away from the middle lay over that
// window's buttons), and kept inside the work area of the owner's screen so that its caption and
// buttons can be reached.
#include <windows.h>

// The box's rectangle moved so that it is centred on `owner` as far as `area` lets it: where it would
// reach past an edge of the area it lies against that edge, and a box larger than the area lies
// against its left and top edges. The size is kept.
RECT CentredWithin(const RECT& box, const RECT& owner, const RECT& area);

// Moves the box to its place: centred on its owner when the owner is shown and not minimised, else
// where the system put it; in both cases inside the work area of the screen nearest to it. False when
// the box could not be moved.
bool PlaceMessageBox(HWND box);
