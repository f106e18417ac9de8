#pragma once
// What the navigation bar's procedure, its item operations and its painting share: the keys of its
// record (a NavBarRecord of g_navBars) and the look-up of a window's record.
#include <windows.h>

#include "skin/custom/custom_control_frame.h"
#include "skin/custom/nav_bar_record.h"

inline constexpr CustomControlKeys kNavBarKeys{kPropListIndex, kPropReplacedProc, RecordNumberFamily::kCustomListed};

// The record of the bar on the window, or nullptr.
NavBarRecord* FindNavBar(HWND window);
